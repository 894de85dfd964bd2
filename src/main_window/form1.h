#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;

namespace mirelo {

namespace imaging {
class ImageBox;
}
class frm_FileSelect;
class frmSaveImage;

// The main window: the picture on show, the scratch box that holds a tile, and the three
// commands "Load Image", "Save to Directory...." and "Quit".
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

    // The path of the picture last loaded; empty until one is.
    QString strImagePath() const { return m_strImagePath; }

    // The dialogs exist from their first use on; null before it.
    frm_FileSelect *fileSelectDialog() const { return m_fileSelect.get(); }
    frmSaveImage *saveImageDialog() const { return m_saveImage.get(); }

    void cmdSHow_Click();
    void btnSaveImage_Click();
    void cmdQuit_Click();
    bool procSelectFile();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    frm_FileSelect &fileSelect();
    frmSaveImage &saveImage();
    // Whether path is one tile of a whole set beside it that the user wants loaded as one picture.
    bool askLoadWholeBackground(const QString &path);
    void keepArrowPointer();

    imaging::ImageBox *m_Xpress1;
    imaging::ImageBox *m_tempooo;
    QPushButton *m_cmdSHow;
    QPushButton *m_btnSaveImage;
    QPushButton *m_cmdQuit;
    QLabel *m_Label1;
    QLabel *m_Label2;

    QString m_strImagePath;
    // Shown with no owner window, as top-level windows of their own; the main window keeps
    // them alive until the application ends.
    std::unique_ptr<frm_FileSelect> m_fileSelect;
    std::unique_ptr<frmSaveImage> m_saveImage;
    bool m_arrowPointerSet = false;
};

} // namespace mirelo
