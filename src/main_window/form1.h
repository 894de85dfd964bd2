#pragma once

#include "backup/backups.h"
#include "framing/framing.h"
#include "game/game.h"
#include "gameview/gameview.h"
#include "gamemenu/gamemenu.h"
#include "imaging/picture.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace mirelo {

namespace backup {
enum class SaveKind;
}
class ImageBox;
class frm_FileSelect;
class frmSaveImage;
class WorkRunner;

// The main window: the picture on show as the game will show it, the scratch box that holds a
// tile, the three commands "Load Image", "Save to Directory...." and "Quit", and the choices of
// framing and screen shape, and whether the display draws the game's menu over the picture.
// Reading, framing and saving run off the GUI thread (see WorkRunner): the window answers
// meanwhile, shows a progress bar and, for a load, Cancel.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    ImageBox *Xpress1() const { return m_Xpress1; }
    ImageBox *tempooo() const { return m_tempooo; }
    QPushButton *cmdSHow() const { return m_cmdSHow; }
    QPushButton *btnSaveImage() const { return m_btnSaveImage; }
    QPushButton *cmdQuit() const { return m_cmdQuit; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QComboBox *cboFraming() const { return m_cboFraming; }
    QComboBox *cboScreen() const { return m_cboScreen; }
    QPushButton *btnKeptBackgrounds() const { return m_btnKeptBackgrounds; }
    QLabel *lblFramingNote() const { return m_lblFramingNote; }
    QLabel *lblStatus() const { return m_lblStatus; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    QProgressBar *prgWork() const { return m_prgWork; }
    QComboBox *cboSize() const { return m_cboSize; }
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
    // The frame a save writes (what the display shows is the player's screen composed from it).
    const imaging::Picture &framedPicture() const { return m_frame; }

    // The dialogs exist from their first use on; null before it.
    frm_FileSelect *fileSelectDialog() const { return m_fileSelect.get(); }
    frmSaveImage *saveImageDialog() const { return m_saveImage.get(); }

    // What a path stands for: its own picture, or the whole background whose tile it is.
    // Starts loading the picture at path into the display, as "Load Image" does once a file is
    // chosen, superseding any load still running: on failure the error is shown when the work
    // ends and the display keeps what it held. The start-up argument and a dropped file come
    // this way too.
    enum class Whole { File, TileSet };
    void openPicture(const QString &path, Whole whole = Whole::File);

    // Whether a load, a frame or a save is still being made.
    bool isWorking() const;

    void cmdSHow_Click();
    void btnSaveImage_Click();
    void cmdQuit_Click();
    // Shows the backgrounds kept for the folder the save dialog would open at, and brings back
    // or opens the one chosen.
    void btnKeptBackgrounds_Click();
    bool procSelectFile();

    // The folder whose kept backgrounds "Kept backgrounds..." shows: where the save dialog would
    // open now.
    QString keptBackgroundsFolder() const;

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
    // The status line after a save or a restore into folder: where, when, and how to go back.
    void showSaveStatus(const QString &folder, backup::SaveKind kind);
    // Whether path is one tile of a whole set beside it that the user wants loaded as one picture.
    bool askLoadWholeBackground(const QString &path);
    void keepArrowPointer();
    void makeFramingChoices();
    void framingChosen();
    void fillSizes();
    void sizeChosen();
    std::optional<QSize> chosenSize() const;
    bool askHdChoice(const QString &folder, backup::SaveChoice &choice);
    void offerHdSave(const game::CheckResult &check);
    // Saves the loaded picture into folder as choice says, on the worker; its continuation shows
    // the result, the notes and the game check.
    void saveDecoded(const QString &folder, const backup::SaveChoice &choice);
    void moveFocus(QPointF byPicturePart);
    void showFrame();
    // The note above the choices: that they do not apply, or that Stretch will distort.
    void showFramingNote();
    // Says, after a load, that part of the picture on show is damaged in its file.
    void showLoadWarnings(const QStringList &warnings);
    // The frame of the chosen framing at once, drawn from the working copy.
    void showDraft();
    // The full-quality frame of the chosen framing, made in the background.
    void makeFrame();
    void workChanged();
    // A save or a restore into folder has ended, written or not: the controls come back, and
    // the game's view is read again.
    void writingEnded(const QString &folder);
    bool showsChosen(const framing::Frame &made) const;
    // The game the save dialog would open at (the folder last saved to, else the game found).
    const gameview::GameView &targetView();
    void makeMenuChoice();
    void showMenuChosen();
    // Lays the game's menu over the display, or takes it away, as the check box says.
    void showGameMenu();

    // Fill's area as a part of the decoded picture: its width and height from 0 to 1.
    QSizeF fillAreaPart() const;

    ImageBox *m_Xpress1;
    ImageBox *m_tempooo;
    QPushButton *m_cmdSHow;
    QPushButton *m_btnSaveImage;
    QPushButton *m_cmdQuit;
    QLabel *m_Label1;
    QLabel *m_Label2;
    QLabel *m_lblFraming;
    QComboBox *m_cboFraming;
    QLabel *m_lblScreen;
    QComboBox *m_cboScreen;
    QPushButton *m_btnKeptBackgrounds;
    QLabel *m_lblFramingNote;
    QLabel *m_lblStatus;
    QPushButton *m_cmdCancel;
    QProgressBar *m_prgWork;
    WorkRunner *m_work;
    QLabel *m_lblSize;
    QComboBox *m_cboSize;
    QCheckBox *m_chkShowMenu;
    QLabel *m_lblMenuNote;

    QString m_strImagePath;
    bool m_tileSetLoaded = false; // m_strImagePath is one tile of the background that was loaded
    // The picture as decoded, kept so that a change of framing, screen or focus shows at once,
    // without reading the file again. Decoded finely enough for every framing and listed shape.
    imaging::Picture m_decoded;
    // The decoded picture brought down to about the display's size in device pixels, from which
    // a drag or a change of choice draws its frame at once; workingScale is its size to the
    // decoded picture's.
    QImage m_working;
    double m_workingScale = 1.0;
    // After a drag or key step the full-quality frame is made once the area has stayed put.
    QTimer m_settle;
    bool m_loading = false;
    bool m_saving = false;
    bool m_quitWhenSaved = false;
    bool m_arrowPointerWanted = false;
    imaging::Picture m_frame;
    std::optional<gameview::GameView> m_view;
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
