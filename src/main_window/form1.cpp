#include "form1.h"

#include "background/tileset.h"
#include "backup/backups.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/layout.h"
#include "errormessage.h"
#include "imaging/imagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace mirelo {

namespace {

const Placement kXpress1{"Xpress1", 0, 0, 11895, 7815};
const Placement kCmdSHow{"cmdSHow", 120, 9480, 2175, 735};
const Placement kBtnSaveImage{"btnSaveImage", 2400, 9480, 2175, 735};
const Placement kLabel1{"Label1", 4800, 9480, 2775, 255};
const Placement kLabel2{"Label2", 4800, 9840, 2775, 375};
const Placement kTempooo{"tempooo", 7680, 9240, 1695, 1095};
const Placement kCmdQuit{"cmdQuit", 9720, 9480, 2175, 735};

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    resize(twipsToPixels(12600, 10395));

    // Created in tab-index order, so that the focus chain is btnSaveImage, tempooo, Xpress1,
    // cmdQuit, cmdSHow.
    m_btnSaveImage = makeButton(this, kBtnSaveImage, QStringLiteral("Save to Directory...."));
    m_tempooo = new imaging::ImageBox(this);
    place(m_tempooo, kTempooo);
    m_Xpress1 = new imaging::ImageBox(this);
    place(m_Xpress1, kXpress1);
    m_cmdQuit = makeButton(this, kCmdQuit, QStringLiteral("Quit"));
    m_cmdSHow = makeButton(this, kCmdSHow, QStringLiteral("Load Image"));
    m_Label1 = makeLabel(this, kLabel1, QStringLiteral("Mirelo - CS Background Changer"));
    m_Label2 = makeLabel(this, kLabel2, QStringLiteral("Play on cs.mirelo.example"));
    // The two caption lines read as one block, in the size that fits the longer of them.
    fitText(m_Label1);
    fitText(m_Label2);
    const QFont caption = m_Label1->font().pointSizeF() <= m_Label2->font().pointSizeF() ? m_Label1->font()
                                                                                         : m_Label2->font();
    m_Label1->setFont(caption);
    m_Label2->setFont(caption);

    setTabOrder(m_btnSaveImage, m_tempooo);
    setTabOrder(m_tempooo, m_Xpress1);
    setTabOrder(m_Xpress1, m_cmdQuit);
    setTabOrder(m_cmdQuit, m_cmdSHow);
    m_btnSaveImage->setFocus();

    connect(m_cmdSHow, &QPushButton::clicked, this, &Form1::cmdSHow_Click);
    connect(m_btnSaveImage, &QPushButton::clicked, this, &Form1::btnSaveImage_Click);
    connect(m_cmdQuit, &QPushButton::clicked, this, &Form1::cmdQuit_Click);
}

Form1::~Form1() = default;

frm_FileSelect &Form1::fileSelect()
{
    if (!m_fileSelect)
        m_fileSelect = std::make_unique<frm_FileSelect>();
    return *m_fileSelect;
}

frmSaveImage &Form1::saveImage()
{
    if (!m_saveImage)
        m_saveImage = std::make_unique<frmSaveImage>();
    return *m_saveImage;
}

bool Form1::procSelectFile()
{
    frm_FileSelect &dialog = fileSelect();
    dialog.File1()->setEnabled(true);
    dialog.exec();
    return dialog.File1()->isEnabled();
}

void Form1::cmdSHow_Click()
{
    if (procSelectFile()) {
        const frm_FileSelect &dialog = *m_fileSelect;
        const QString path = QDir(dialog.Dir1()->path()).filePath(dialog.File1()->fileName());
        const bool whole = askLoadWholeBackground(path);
        auto loaded = [&] {
            BusyPointer busy;
            return whole ? background::loadTileSetPicture(QFileInfo(path).path())
                         : background::loadBackgroundPicture(path);
        }();
        if (loaded) {
            m_strImagePath = path;
            m_Xpress1->takePicture(loaded.value());
        } else {
            showError(this, loaded.error());
        }
    }
    keepArrowPointer();
}

bool Form1::askLoadWholeBackground(const QString &path)
{
    const QFileInfo file(path);
    if (!background::isTileFileName(file.fileName()) || !background::holdsTileSet(file.path()))
        return false;
    QMessageBox box(QMessageBox::Question, QStringLiteral(MIRELO_PRODUCT_NAME),
                    QStringLiteral("This file is one tile of a menu background. Load the whole background?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("wholeBackgroundQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void Form1::btnSaveImage_Click()
{
    if (m_Xpress1->picture().isNull()) {
        showError(this, imaging::ImagingError::make(imaging::ErrorCode::NoPicture,
                                                    QStringLiteral("There is no picture to save yet. "
                                                                   "Load a picture first with \"Load "
                                                                   "Image\".")));
        return;
    }
    frmSaveImage &dialog = saveImage();
    dialog.Dir1()->setEnabled(true);
    dialog.exec();
    if (!dialog.Dir1()->isEnabled())
        return;
    const QString folder = dialog.Dir1()->path();

    const imaging::Picture picture = m_Xpress1->picture();
    const background::Tile &last = background::tiles().back();
    auto written = [&] {
        BusyPointer busy;
        return backup::saveBackground(picture, folder);
    }();
    if (!written) {
        showError(this, written.error());
        return;
    }
    // The scratch box ends up holding the last tile written, as a sign of what was saved.
    m_Xpress1->selectArea(last.area);
    if (auto tile = m_Xpress1->copySelection())
        m_tempooo->takePicture(tile.value());
}

void Form1::cmdQuit_Click()
{
    // Every window closes with the application, the hidden dialogs included.
    if (m_fileSelect)
        m_fileSelect->close();
    if (m_saveImage)
        m_saveImage->close();
    QApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    cmdQuit_Click();
}

void Form1::keepArrowPointer()
{
    // From the first "Load Image" on, the pointer over every window of the application is the
    // ordinary arrow.
    if (!m_arrowPointerSet) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_arrowPointerSet = true;
    }
}

} // namespace mirelo
