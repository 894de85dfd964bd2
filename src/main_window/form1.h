#pragma once

#include "framing/framing.h"
#include "gamemenu/gamemenu.h"
#include "imaging/picture.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace mirelo {

namespace imaging {
class ImageBox;
}
class frm_FileSelect;
class frmSaveImage;

// The main window: the picture on show as the game will show it, the scratch box that holds a
// tile, the three commands "Load Image", "Save to Directory...." and "Quit", and the choices of
// framing and screen shape, and whether the display draws the game's menu over the picture.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    imaging::ImageBox *Xpress1() const { return m_Xpress1; }
    imaging::ImageBox *tempooo() const { return m_tempooo; }
    QPushButton *cmdSHow() const { return m_cmdSHow; }
    QPushButton *btnSaveImage() const { return m_btnSaveImage; }
    QPushButton *cmdQuit() const { return m_cmdQuit; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QComboBox *cboFraming() const { return m_cboFraming; }
    QComboBox *cboScreen() const { return m_cboScreen; }
    QCheckBox *chkShowMenu() const { return m_chkShowMenu; }
    QLabel *lblMenuNote() const { return m_lblMenuNote; }

    // The frame chosen now: framing, screen shape and, for Fill, the focus point.
    framing::Frame frame() const;

    // The player's screen the display stands for, in pixels: the chosen shape 1920 pixels wide.
    QSize playerScreenSize() const;
    // The game's menu as the display draws it; read from the game on its first showing, null
    // before.
    const gamemenu::GameMenu &gameMenu() const { return m_gameMenu; }

    // The path of the picture last loaded; empty until one is.
    QString strImagePath() const { return m_strImagePath; }

    // The dialogs exist from their first use on; null before it.
    frm_FileSelect *fileSelectDialog() const { return m_fileSelect.get(); }
    frmSaveImage *saveImageDialog() const { return m_saveImage.get(); }

    // What a path stands for: its own picture, or the whole background whose tile it is.
    enum class Whole { File, TileSet };
    // Loads the picture at path into the display, as "Load Image" does once a file is chosen:
    // on failure the error is shown and the display keeps what it held. The start-up argument
    // and a dropped file come this way too.
    bool openPicture(const QString &path, Whole whole = Whole::File);

    void cmdSHow_Click();
    void btnSaveImage_Click();
    void cmdQuit_Click();
    bool procSelectFile();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frm_FileSelect &fileSelect();
    frmSaveImage &saveImage();
    // Tells the user what would stop the game from showing the tiles just saved into folder,
    // and offers the one repair Mirelo can make.
    void reportGameCheck(const QString &folder);
    // Whether path is one tile of a whole set beside it that the user wants loaded as one picture.
    bool askLoadWholeBackground(const QString &path);
    void keepArrowPointer();
    void makeFramingChoices();
    void framingChosen();
    void moveFocus(QPointF byPicturePart);
    void showFrame();
    void makeMenuChoice();
    void showMenuChosen();
    // Lays the game's menu over the display, or takes it away, as the check box says.
    void showGameMenu();

    // Fill's area as a part of the decoded picture: its width and height from 0 to 1.
    QSizeF fillAreaPart() const;

    imaging::ImageBox *m_Xpress1;
    imaging::ImageBox *m_tempooo;
    QPushButton *m_cmdSHow;
    QPushButton *m_btnSaveImage;
    QPushButton *m_cmdQuit;
    QLabel *m_Label1;
    QLabel *m_Label2;
    QLabel *m_lblFraming;
    QComboBox *m_cboFraming;
    QLabel *m_lblScreen;
    QComboBox *m_cboScreen;
    QCheckBox *m_chkShowMenu;
    QLabel *m_lblMenuNote;

    QString m_strImagePath;
    // The picture as decoded, kept so that a change of framing, screen or focus shows at once,
    // without reading the file again. Decoded finely enough for every framing and listed shape.
    imaging::Picture m_decoded;
    QPointF m_focus{0.5, 0.5};
    gamemenu::GameMenu m_gameMenu;
    std::optional<QPoint> m_dragFrom;
    // Shown with no owner window, as top-level windows of their own; the main window keeps
    // them alive until the application ends.
    std::unique_ptr<frm_FileSelect> m_fileSelect;
    std::unique_ptr<frmSaveImage> m_saveImage;
    bool m_arrowPointerSet = false;
};

} // namespace mirelo
