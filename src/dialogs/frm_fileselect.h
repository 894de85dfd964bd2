#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mirelo {

class DirListBox;
class DriveListBox;
class FileListBox;
class ImageBox;
class WorkRunner;

// The dialog in which the user picks the picture to load: folders, the picture files of the
// current folder, and for the selected file its information, a resize notice and a preview.
// "Open" and "Cancel" only hide it; the file list's enabled state tells the caller which.
// The preview and the information are made off the GUI thread: clicking another file, "Open" or
// "Cancel" drops the one being made.
class frm_FileSelect : public QDialog
{
    Q_OBJECT

public:
    explicit frm_FileSelect(QWidget *parent = nullptr);
    ~frm_FileSelect() override;

    DriveListBox *Drive1() const { return m_Drive1; }
    DirListBox *Dir1() const { return m_Dir1; }
    FileListBox *File1() const { return m_File1; }
    ImageBox *ImagXpress_Preview() const { return m_ImagXpress_Preview; }
    QLabel *Label1() const { return m_Label1; }
    QLabel *Label2() const { return m_Label2; }
    QPushButton *btn_fileopen() const { return m_btn_fileopen; }
    QPushButton *bnt_filecancel() const { return m_bnt_filecancel; }

    void Dir1_Change();
    void File1_Click();
    void btn_fileopen_Click();
    void bnt_filecancel_Click();

    void reject() override;

    // Whether the preview of the file last clicked is still being made.
    bool isWorking() const;

private:
    struct Preview;
    void showPreview(const QString &fileName, const Preview &preview);
    void Form_Load();
    void rememberFolder();

    DriveListBox *m_Drive1;
    DirListBox *m_Dir1;
    FileListBox *m_File1;
    ImageBox *m_ImagXpress_Preview;
    QLabel *m_Label1;
    QLabel *m_Label2;
    QPushButton *m_btn_fileopen;
    QPushButton *m_bnt_filecancel;
    // Drawn over the bottom of the preview while a large file is read.
    QProgressBar *m_previewProgress;
    WorkRunner *m_work;
};

} // namespace mirelo
