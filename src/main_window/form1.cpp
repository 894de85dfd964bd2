#include "form1.h"

#include "background/tileset.h"
#include "backup/backups.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/layout.h"
#include "errormessage.h"
#include "game/game.h"
#include "imaging/imagebox.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace mirelo {

namespace {

const Placement kXpress1{"Xpress1", 0, 0, 11895, 7815};
const Placement kCmdSHow{"cmdSHow", 120, 9480, 2175, 735};
const Placement kBtnSaveImage{"btnSaveImage", 2400, 9480, 2175, 735};
const Placement kLabel1{"Label1", 4800, 9480, 2775, 255};
const Placement kLabel2{"Label2", 4800, 9840, 2775, 375};
const Placement kTempooo{"tempooo", 7680, 9240, 1695, 1095};
const Placement kCmdQuit{"cmdQuit", 9720, 9480, 2175, 735};

// The file a drag brings: the first of its URLs when that is a local file, else nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl &first = data->urls().constFirst();
    if (!first.isLocalFile())
        return QString();
    const QString path = first.toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// The framing choices, in the band between the display and the buttons.
const Placement kLblFraming{"lblFraming", 120, 8160, 960, 255};
const Placement kCboFraming{"cboFraming", 1080, 8100, 2175, 375};
const Placement kLblScreen{"lblScreen", 3480, 8160, 840, 255};
const Placement kCboScreen{"cboScreen", 4320, 8100, 2775, 375};
const Placement kChkShowMenu{"chkShowMenu", 120, 8535, 3135, 375};
const Placement kLblMenuNote{"lblMenuNote", 3480, 8595, 3615, 255};

// How far one press of an arrow key moves Fill's area: a twentieth of its own extent.
constexpr double kFocusStep = 0.05;

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    resize(twipsToPixels(12600, 10395));

    // Created in tab-index order, so that the focus chain is btnSaveImage, tempooo, Xpress1,
    // then the choices of the band below the display, cmdQuit, cmdSHow.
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
    m_Xpress1->setAccessibleName(QStringLiteral("Picture"));
    m_tempooo->setAccessibleName(QStringLiteral("Last tile written"));
    m_Label1->setAccessibleName(m_Label1->text());
    m_Label2->setAccessibleName(m_Label2->text());
    makeFramingChoices();
    makeMenuChoice();

    setTabOrder(m_btnSaveImage, m_tempooo);
    setTabOrder(m_tempooo, m_Xpress1);
    setTabOrder(m_Xpress1, m_cboFraming);
    setTabOrder(m_cboFraming, m_cboScreen);
    setTabOrder(m_cboScreen, m_chkShowMenu);
    setTabOrder(m_chkShowMenu, m_cmdQuit);
    setTabOrder(m_cmdQuit, m_cmdSHow);
    m_btnSaveImage->setFocus();

    connect(m_cmdSHow, &QPushButton::clicked, this, &Form1::cmdSHow_Click);
    connect(m_btnSaveImage, &QPushButton::clicked, this, &Form1::btnSaveImage_Click);
    connect(m_cmdQuit, &QPushButton::clicked, this, &Form1::cmdQuit_Click);

    // Shortcuts rather than access keys, so that the captions stay as they are.
    const std::pair<QKeySequence, QPushButton *> shortcuts[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_O), m_cmdSHow},
            {QKeySequence(Qt::CTRL | Qt::Key_S), m_btnSaveImage},
            {QKeySequence(Qt::CTRL | Qt::Key_Q), m_cmdQuit},
    };
    for (const auto &[keys, button] : shortcuts)
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);

    setAcceptDrops(true);
}

Form1::~Form1() = default;

void Form1::makeFramingChoices()
{
    const Settings settings;
    // A combo box reports its current text as its name to assistive tools whatever its
    // accessible name says; the buddy label is what names it for them.
    m_lblFraming = makeLabel(this, kLblFraming, QStringLiteral("Framing"));
    m_cboFraming = placed(new QComboBox(this), kCboFraming);
    m_cboFraming->setAccessibleName(QStringLiteral("Framing"));
    m_lblFraming->setBuddy(m_cboFraming);
    m_lblFraming->setAccessibleName(m_lblFraming->text());
    for (const auto &[caption, framing] :
         {std::pair{"Stretch", framing::Framing::Stretch}, std::pair{"Fill", framing::Framing::Fill},
          std::pair{"Fit", framing::Framing::Fit}}) {
        m_cboFraming->addItem(QLatin1String(caption), framing::framingName(framing));
    }
    m_cboFraming->setCurrentIndex(m_cboFraming->findData(framing::framingName(settings.framing())));

    m_lblScreen = makeLabel(this, kLblScreen, QStringLiteral("Screen"));
    m_cboScreen = placed(new QComboBox(this), kCboScreen);
    m_cboScreen->setAccessibleName(QStringLiteral("Screen"));
    m_lblScreen->setBuddy(m_cboScreen);
    m_lblScreen->setAccessibleName(m_lblScreen->text());
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const framing::ScreenShape thisScreen = framing::nearestListedShape(display ? display->size() : QSize());
    for (const framing::ScreenShape &shape : framing::listedShapes()) {
        const QString caption = shape == thisScreen ? QStringLiteral("%1 (this screen)").arg(shape.toString())
                                                    : shape.toString();
        m_cboScreen->addItem(caption, shape.toString());
    }
    const int remembered = m_cboScreen->findData(settings.screen().value_or(thisScreen).toString());
    m_cboScreen->setCurrentIndex(remembered >= 0 ? remembered : m_cboScreen->findData(thisScreen.toString()));

    connect(m_cboFraming, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
    connect(m_cboScreen, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
    // The display takes the focus when clicked, so that the arrow keys then move Fill's area.
    m_Xpress1->setFocusPolicy(Qt::StrongFocus);
    m_Xpress1->installEventFilter(this);
    m_Xpress1->setShownShape(QSize(frame().screen.width, frame().screen.height));
}

void Form1::makeMenuChoice()
{
    m_chkShowMenu = placed(new QCheckBox(QStringLiteral("Show the game's menu"), this), kChkShowMenu);
    m_chkShowMenu->setAccessibleName(m_chkShowMenu->text());
    m_lblMenuNote = makeLabel(this, kLblMenuNote, QStringLiteral("The menu is drawn approximately."));
    m_lblMenuNote->setAccessibleName(m_lblMenuNote->text());
    m_chkShowMenu->setChecked(Settings().showGameMenu());
    connect(m_chkShowMenu, &QCheckBox::toggled, this, &Form1::showMenuChosen);
    showGameMenu();
}

void Form1::showMenuChosen()
{
    Settings().setShowGameMenu(m_chkShowMenu->isChecked());
    showGameMenu();
}

QSize Form1::playerScreenSize() const
{
    return gamemenu::screenSize(frame().screen);
}

void Form1::showGameMenu()
{
    const bool shown = m_chkShowMenu->isChecked();
    m_lblMenuNote->setVisible(shown);
    if (!shown) {
        m_Xpress1->setOverlay(QImage());
        return;
    }
    // Read on the first showing only: a player does not edit the game's menu files meanwhile.
    if (m_gameMenu.isNull()) {
        m_gameMenu = gamemenu::playerMenu();
        // What was passed over is told where the note is, without a message box in the way.
        const QString passedOver = m_gameMenu.notes.join(QLatin1Char('\n'));
        m_lblMenuNote->setToolTip(passedOver);
        m_lblMenuNote->setAccessibleDescription(passedOver);
    }
    const QSize screen = playerScreenSize();
    if (m_Xpress1->overlay().size() != screen)
        m_Xpress1->setOverlay(gamemenu::menuOverlay(m_gameMenu, screen));
}

framing::Frame Form1::frame() const
{
    framing::Frame chosen;
    chosen.framing =
            framing::parseFraming(m_cboFraming->currentData().toString()).value_or(framing::Framing::Stretch);
    chosen.screen =
            framing::parseScreenShape(m_cboScreen->currentData().toString()).value_or(framing::ScreenShape{});
    chosen.focus = m_focus;
    return chosen;
}

void Form1::framingChosen()
{
    Settings settings;
    settings.setFraming(frame().framing);
    settings.setScreen(frame().screen);
    showFrame();
}

void Form1::showFrame()
{
    const framing::Frame chosen = frame();
    m_Xpress1->setShownShape(QSize(chosen.screen.width, chosen.screen.height));
    showGameMenu();
    if (m_decoded.isNull())
        return;
    // No busy pointer: framing a decoded picture takes a moment, and a drag calls this often.
    const auto framed = framing::framePicture(m_decoded, chosen, background::kBackgroundSize);
    if (framed)
        m_Xpress1->takePicture(framed.value());
    else
        showError(this, framed.error());
}

QSizeF Form1::fillAreaPart() const
{
    const QSize size = m_decoded.size();
    const QRect area = framing::frameArea(size, frame()).source;
    if (size.isEmpty())
        return QSizeF(1.0, 1.0);
    return QSizeF(double(area.width()) / size.width(), double(area.height()) / size.height());
}

void Form1::moveFocus(QPointF byPicturePart)
{
    framing::Frame moved = frame();
    moved.focus = framing::reachableFocus(m_decoded.size(), frame()) + byPicturePart;
    const QPointF reachable = framing::reachableFocus(m_decoded.size(), moved);
    const QRect before = framing::frameArea(m_decoded.size(), frame()).source;
    m_focus = reachable;
    if (framing::frameArea(m_decoded.size(), moved).source != before)
        showFrame();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const bool movable =
            watched == m_Xpress1 && !m_decoded.isNull() && frame().framing == framing::Framing::Fill;
    if (!movable)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_Xpress1->shownArea().contains(mouse->position().toPoint()))
            m_dragFrom = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QRect shown = m_Xpress1->shownArea();
        if (!m_dragFrom || shown.isEmpty())
            break;
        // The picture follows the pointer, so the area moves the other way.
        const QPoint moved = mouse->position().toPoint() - *m_dragFrom;
        m_dragFrom = mouse->position().toPoint();
        const QSizeF part = fillAreaPart();
        moveFocus(QPointF(-moved.x() * part.width() / shown.width(),
                          -moved.y() * part.height() / shown.height()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragFrom.reset();
        break;
    case QEvent::KeyPress: {
        const QSizeF step = fillAreaPart() * kFocusStep;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
            moveFocus(QPointF(-step.width(), 0));
            return true;
        case Qt::Key_Right:
            moveFocus(QPointF(step.width(), 0));
            return true;
        case Qt::Key_Up:
            moveFocus(QPointF(0, -step.height()));
            return true;
        case Qt::Key_Down:
            moveFocus(QPointF(0, step.height()));
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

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

bool Form1::openPicture(const QString &path, Whole whole)
{
    framing::Frame chosen = frame();
    chosen.focus = QPointF(0.5, 0.5);
    std::optional<imaging::ImagingError> failure;
    {
        BusyPointer busy;
        // Decoded once, finely enough for any framing the choices offer.
        auto loaded = whole == Whole::TileSet ? background::loadTileSetPicture(QFileInfo(path).path())
                                              : framing::loadForFrames(path, framing::listedFrames(), background::kBackgroundSize);
        auto framed = loaded ? framing::framePicture(loaded.value(), chosen, background::kBackgroundSize) : loaded;
        if (framed) {
            m_strImagePath = path;
            m_decoded = loaded.value();
            m_focus = chosen.focus;
            m_Xpress1->takePicture(framed.value());
        } else {
            failure = framed.error();
        }
    }
    if (failure) {
        showError(this, *failure);
        return false;
    }
    return true;
}

void Form1::cmdSHow_Click()
{
    if (procSelectFile()) {
        const frm_FileSelect &dialog = *m_fileSelect;
        const QString path = QDir(dialog.Dir1()->path()).filePath(dialog.File1()->fileName());
        openPicture(path, askLoadWholeBackground(path) ? Whole::TileSet : Whole::File);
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
    reportGameCheck(folder);
}

void Form1::reportGameCheck(const QString &folder)
{
    const game::CheckResult check = game::checkBackground(folder);
    if (check.warnings.isEmpty())
        return;
    QString text = QStringLiteral("The tiles were saved, but the game may not show them:\n\n%1")
                           .arg(check.warnings.join(QStringLiteral("\n\n")));
    if (check.canRepair())
        text += QStringLiteral("\n\n") + game::repairQuestion(check);
    QMessageBox box(QMessageBox::Warning, QStringLiteral(MIRELO_PRODUCT_NAME), text,
                    check.canRepair() ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("gameCheckMessage"));
    if (check.canRepair())
        box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    const QString failure = game::repairLayouts(check);
    if (!failure.isEmpty())
        showError(this, imaging::ImagingError::make(imaging::ErrorCode::CannotWrite, failure));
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

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepting only what a drop would load makes the pointer tell the user before they let go.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Loaded once the drop has ended, so that the program the file came from is not held up
    // by a long load or by an error message waiting for an answer.
    QMetaObject::invokeMethod(
            this, [this, path] { openPicture(path); }, Qt::QueuedConnection);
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
