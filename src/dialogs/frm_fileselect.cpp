#include "frm_fileselect.h"

#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "imagebox.h"
#include "informationtext.h"
#include "placement.h"
#include "settings/settings.h"
#include "startfolder.h"
#include "workrunner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace mirelo {

namespace {

const Placement kDrive1{"Drive1", 0, 0, 5055, 315};
const Placement kDir1{"Dir1", 0, 480, 5055, 2115};
const Placement kFile1{"File1", 0, 2640, 5055, 2235};
const Placement kPreview{"ImagXpress_Preview", 0, 5040, 5055, 3135};
const Placement kLabel1{"Label1", 5160, 5160, 3135, 2415};
const Placement kLabel2{"Label2", 5160, 7680, 3135, 375};
const Placement kOpen{"btn_fileopen", 0, 8280, 1935, 615};
const Placement kCancel{"bnt_filecancel", 3120, 8280, 1935, 615};

const QString kImagePattern =
        QStringLiteral("*.bmp;*.jpg;*.tga;*.pcx;*.tiff;*.tif;*.rle;*.png;*.jpeg;*.jpe;*.jfif;"
                       "*.webp;*.heic;*.heif;*.avif;*.jxl;*.gif");

// The preview shows the picture scaled down, so it need not decode more than its own area.
const QSize kPreviewDecodeHint = kPreview.pixels().size() * 2;

} // namespace

// What the worker finds out about the file clicked.
struct frm_FileSelect::Preview
{
    std::optional<Result<imaging::FileInformation>> information;
    std::optional<Result<imaging::Picture>> picture;
    QImage pixels;
    qint64 fileSize = 0; // on disk, known even when the header is not
};

frm_FileSelect::frm_FileSelect(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_FileSelect"));
    setWindowTitle(tr("Select a Directory to Save to"));
    setModal(true);
    resize(twipsToPixels(8655, 9120));

    // Created in tab-index order.
    //: Button caption, at most about 16 characters
    m_bnt_filecancel = makeButton(this, kCancel, tr("Cancel"));
    //: Button caption, at most about 16 characters
    m_btn_fileopen = makeButton(this, kOpen, tr("Open"));
    m_ImagXpress_Preview = placed(new ImageBox(this), kPreview);
    m_Dir1 = placed(new DirListBox(this), kDir1);
    m_Drive1 = placed(new DriveListBox(this), kDrive1);
    m_File1 = placed(new FileListBox(this), kFile1);
    m_Label1 = makeLabel(this, kLabel1);
    m_Label2 = makeLabel(this, kLabel2);
    m_Drive1->setAccessibleName(tr("Drive"));
    m_Dir1->setAccessibleName(tr("Folders"));
    m_File1->setAccessibleName(tr("Picture files"));
    m_ImagXpress_Preview->setAccessibleName(tr("Preview"));
    m_Label1->setAccessibleName(tr("Picture information"));
    m_Label2->setAccessibleName(tr("Resize notice"));
    QPalette red = m_Label2->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_Label2->setPalette(red);
    m_previewProgress = new QProgressBar(m_ImagXpress_Preview);
    m_previewProgress->setObjectName(QStringLiteral("previewProgress"));
    m_previewProgress->setAccessibleName(tr("Reading the picture"));
    m_previewProgress->setTextVisible(false);
    m_previewProgress->setGeometry(
            m_ImagXpress_Preview->rect()
                    .adjusted(8, 0, -8, -8)
                    .marginsRemoved(QMargins(0, m_ImagXpress_Preview->height() - 24, 0, 0)));
    m_work = new WorkRunner(this);
    m_work->setIndicators(m_previewProgress, nullptr);

    connect(m_Dir1, &DirListBox::changed, this, &frm_FileSelect::Dir1_Change);
    connect(m_Drive1, &DriveListBox::changed, this, [this](const QString &root) { m_Dir1->setPath(root); });
    connect(m_File1, &FileListBox::fileClicked, this, &frm_FileSelect::File1_Click);
    connect(m_File1, &QListWidget::itemSelectionChanged, this,
            [this] { m_btn_fileopen->setEnabled(!m_File1->fileName().isEmpty()); });
    connect(m_btn_fileopen, &QPushButton::clicked, this, &frm_FileSelect::btn_fileopen_Click);
    connect(m_bnt_filecancel, &QPushButton::clicked, this, &frm_FileSelect::bnt_filecancel_Click);

    Form_Load();
}

frm_FileSelect::~frm_FileSelect() = default;

void frm_FileSelect::Form_Load()
{
    m_btn_fileopen->setEnabled(false);
    m_Dir1->setPath(firstExistingFolder(QStringList{Settings().openFolder()} + pictureFolders()));
    m_Drive1->setDrive(driveOf(m_Dir1->path()));
    m_File1->setFolder(m_Dir1->path());
    m_File1->setPattern(kImagePattern);
    m_File1->refresh();
}

void frm_FileSelect::Dir1_Change()
{
    m_work->cancel();
    m_File1->setFolder(m_Dir1->path());
    m_File1->setPattern(kImagePattern);
    m_File1->refresh();
    m_btn_fileopen->setEnabled(false);
}

void frm_FileSelect::File1_Click()
{
    const QString fileName = m_File1->fileName();
    if (fileName.isEmpty())
        return;
    const QString path = QDir(QDir::fromNativeSeparators(m_Dir1->path())).filePath(fileName);

    m_work->start<Preview>(
            [path](imaging::Progress &) {
                Preview preview;
                preview.fileSize = QFileInfo(path).size();
                preview.information = imaging::readFileInformation(path);
                if (*preview.information) {
                    preview.picture = imaging::Picture::load(path, kPreviewDecodeHint);
                    if (*preview.picture)
                        preview.pixels = preview.picture->value().toImage();
                }
                return preview;
            },
            [this, fileName](Preview preview) { showPreview(fileName, preview); });
}

bool frm_FileSelect::isWorking() const
{
    return m_work->isBusy();
}

void frm_FileSelect::showPreview(const QString &fileName, const Preview &preview)
{
    const auto &info = *preview.information;
    // A file whose header reads well may still fail to decode, so the preview is read before the
    // text is written and its error is the one shown. A file that cannot be read leaves the
    // preview empty rather than showing the last one.
    std::optional<Error> failure;
    if (!info)
        failure = info.error();
    else if (!preview.picture || !*preview.picture)
        failure = preview.picture ? std::optional(preview.picture->error()) : std::nullopt;
    if (info && !failure)
        m_ImagXpress_Preview->takePicture(preview.picture->value(), preview.pixels);
    else
        m_ImagXpress_Preview->clearPicture();
    const auto errorCode = qint16(failure ? failure->number : 0);
    imaging::FileInformation values = info ? info.value() : imaging::FileInformation{};
    // The size on disk is known even when the header is not.
    if (!info)
        values.fileSize = qint32(std::clamp<qint64>(preview.fileSize, 0, std::numeric_limits<qint32>::max()));
    m_Label1->setText(informationText(fileName, values, errorCode));
    fitText(m_Label1);
    QPalette colours = m_Label2->palette();
    if (failure) {
        // A file that cannot be read will not be resized either: the notice says why instead.
        colours.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        m_Label2->setText(errorSummary(failure->number));
        m_Label2->setToolTip(failure->description);
    } else {
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        m_Label2->setText(values.width == 800 && values.height == 600
                                  ? QString()
                                  //: A red notice under the picture's information; its font shrinks to fit
                                  //: about 28 characters
                                  : tr("Image will be Re-sized"));
        m_Label2->setToolTip(QString());
    }
    m_Label2->setPalette(colours);
    fitText(m_Label2);
}

void frm_FileSelect::btn_fileopen_Click()
{
    if (m_File1->fileName().isEmpty())
        return;
    m_work->cancel();
    rememberFolder();
    QDialog::accept();
}

void frm_FileSelect::bnt_filecancel_Click()
{
    m_work->cancel();
    m_File1->setFileName(QString());
    m_btn_fileopen->setEnabled(false);
    m_File1->setEnabled(false);
    rememberFolder();
    QDialog::reject();
}

void frm_FileSelect::rememberFolder()
{
    // Where the user left the dialog, opened or cancelled, is where it starts next time, also
    // after a restart.
    Settings().setOpenFolder(m_Dir1->path());
}

void frm_FileSelect::reject()
{
    // Closing the window by its frame, or Escape, counts as "Cancel".
    bnt_filecancel_Click();
}

} // namespace mirelo
