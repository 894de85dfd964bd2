#include "frmsaveimage.h"

#include "dirlistbox.h"
#include "drivelistbox.h"
#include "placement.h"
#include "settings/settings.h"
#include "startfolder.h"

#include <QLabel>
#include <QPushButton>

namespace mirelo {

namespace {

const Placement kDir1{"Dir1", 360, 720, 4095, 4140};
const Placement kDrive1{"Drive1", 360, 240, 4095, 315};
const Placement kSave{"btnSaveImage", 240, 7680, 1575, 615};
const Placement kCancel{"btn_SaveCancel", 3000, 7680, 1575, 615};
const Placement kLabel1{"Label1", 360, 5040, 4095, 2415};

//: The save dialog's instructions, shown in a box of about 30 characters by 10 lines
const char kInstruction[] = QT_TRANSLATE_NOOP(
        "frmSaveImage",
        "Select a dir to output your background file to. For the background to be displayed it must "
        "be saved to (or copied to) the CS sub dir resource\\background. eg "
        "c:\\Program Files\\steam\\steamApp\\<your_email>\\counter-strike "
        "\\cstrike\\resource\\background  NOTE: The current background file WILL be overwritten "
        "without wanring.");

} // namespace

frmSaveImage::frmSaveImage(QWidget *parent, const std::optional<game::Installation> &firstGame)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveImage"));
    //: The save dialog's window title
    setWindowTitle(tr("Form2"));
    setModal(true);
    resize(twipsToPixels(4680, 8445));

    // Created in tab-index order.
    m_Dir1 = placed(new DirListBox(this), kDir1);
    m_Drive1 = placed(new DriveListBox(this), kDrive1);
    //: Button caption, at most about 13 characters
    m_btnSaveImage = makeButton(this, kSave, tr("Save"));
    //: Button caption, at most about 13 characters
    m_btn_SaveCancel = makeButton(this, kCancel, tr("Cancel"));
    m_Label1 = makeLabel(this, kLabel1, tr("Note: Save to your CS Dir"));
    m_Dir1->setAccessibleName(tr("Folders"));
    m_Drive1->setAccessibleName(tr("Drive"));
    m_Label1->setAccessibleName(tr("Instructions"));

    connect(m_Drive1, &DriveListBox::changed, this, &frmSaveImage::Drive1_Change);
    connect(m_btnSaveImage, &QPushButton::clicked, this, &frmSaveImage::btnSaveImage_Click);
    connect(m_btn_SaveCancel, &QPushButton::clicked, this, &frmSaveImage::btn_SaveCancel_Click);

    Form_Load(firstGame);
}

frmSaveImage::~frmSaveImage() = default;

void frmSaveImage::Form_Load(const std::optional<game::Installation> &firstGame)
{
    // The folder the user last saved to comes first, then the game's background folder.
    m_Dir1->setPath(saveStartFolder(firstGame));
    m_Drive1->setDrive(driveOf(m_Dir1->path()));
    m_Dir1->refresh();
    m_Label1->setText(tr(kInstruction));
    fitText(m_Label1);
}

void frmSaveImage::Drive1_Change()
{
    m_Dir1->setPath(m_Drive1->drive());
}

void frmSaveImage::btnSaveImage_Click()
{
    rememberFolder();
    QDialog::accept();
}

void frmSaveImage::btn_SaveCancel_Click()
{
    // The folder list keeps showing its folder, so that the next use starts there and reports
    // it, rather than an empty path.
    m_Dir1->setEnabled(false);
    QDialog::reject();
}

void frmSaveImage::rememberFolder()
{
    // Only a save counts: a cancelled dialog says nothing about where the tiles belong, and the
    // dialog keeps showing its folder for the rest of the run anyway.
    Settings().setSaveFolder(m_Dir1->path());
}

void frmSaveImage::reject()
{
    // Closing the window by its frame, or Escape, counts as "Cancel".
    btn_SaveCancel_Click();
}

} // namespace mirelo
