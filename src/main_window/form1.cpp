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
#include "game/hdbackground.h"
#include "imaging/imagebox.h"
#include "settings/settings.h"

#include <QApplication>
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
#include <QSignalBlocker>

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
const Placement kLblSize{"lblSize", 7320, 8160, 480, 255};
const Placement kCboSize{"cboSize", 7800, 8100, 3255, 375};

// How far one press of an arrow key moves Fill's area: a twentieth of its own extent.
constexpr double kFocusStep = 0.05;

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Mirelo v0.1 Beta - CS Background Changer"));
    resize(twipsToPixels(12600, 10395));

    // Created in tab-index order, so that the focus chain is btnSaveImage, tempooo, Xpress1,
    // then the framing choices, cmdQuit, cmdSHow.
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

    setTabOrder(m_btnSaveImage, m_tempooo);
    setTabOrder(m_tempooo, m_Xpress1);
    setTabOrder(m_Xpress1, m_cboFraming);
    setTabOrder(m_cboFraming, m_cboScreen);
    setTabOrder(m_cboScreen, m_cboSize);
    setTabOrder(m_cboSize, m_cmdQuit);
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
    // The exact shape of this screen (3440 × 1440 is 43:18, not 21:9), listed too when it is not
    // one of the usual ones.
    const framing::ScreenShape thisScreen = framing::exactShape(display ? display->size() : QSize());
    std::vector<framing::ScreenShape> shapes = framing::listedShapes();
    if (std::find(shapes.begin(), shapes.end(), thisScreen) == shapes.end())
        shapes.push_back(thisScreen);
    for (const framing::ScreenShape &shape : shapes) {
        const QString caption = shape == thisScreen ? QStringLiteral("%1 (this screen)").arg(shape.toString())
                                                    : shape.toString();
        m_cboScreen->addItem(caption, shape.toString());
    }
    const int remembered = m_cboScreen->findData(settings.screen().value_or(thisScreen).toString());
    m_cboScreen->setCurrentIndex(remembered >= 0 ? remembered : m_cboScreen->findData(thisScreen.toString()));

    m_lblSize = makeLabel(this, kLblSize, QStringLiteral("Size"));
    m_cboSize = placed(new QComboBox(this), kCboSize);
    m_cboSize->setAccessibleName(QStringLiteral("Size"));
    m_lblSize->setBuddy(m_cboSize);
    m_lblSize->setAccessibleName(m_lblSize->text());
    fillSizes();

    connect(m_cboFraming, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
    connect(m_cboScreen, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
    connect(m_cboScreen, &QComboBox::currentIndexChanged, this, &Form1::fillSizes);
    connect(m_cboSize, &QComboBox::activated, this, &Form1::sizeChosen);
    // The display takes the focus when clicked, so that the arrow keys then move Fill's area.
    m_Xpress1->setFocusPolicy(Qt::StrongFocus);
    m_Xpress1->installEventFilter(this);
    m_Xpress1->setShownShape(QSize(frame().screen.width, frame().screen.height));
}

// "800 × 600", then the HD sizes of the chosen screen shape, the screen's own first when it has
// that shape; the remembered size chosen when it is offered.
void Form1::fillSizes()
{
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize thisScreen = display ? display->size() * display->devicePixelRatio() : QSize();
    const std::optional<QSize> remembered = Settings().backgroundSize();
    const QSignalBlocker quiet(m_cboSize);
    m_cboSize->clear();
    m_cboSize->addItem(QStringLiteral("800 × 600"), QString());
    for (const QSize size : game::hdSizesFor(frame().screen, thisScreen)) {
        QString caption = QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
        if (size == thisScreen)
            caption += QStringLiteral(" (this screen)");
        m_cboSize->addItem(caption, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    const int index = remembered ? m_cboSize->findData(QStringLiteral("%1x%2").arg(remembered->width()).arg(remembered->height()))
                                 : 0;
    m_cboSize->setCurrentIndex(std::max(0, index));
}

void Form1::sizeChosen()
{
    Settings().setBackgroundSize(chosenSize());
}

std::optional<QSize> Form1::chosenSize() const
{
    const QStringList parts = m_cboSize->currentData().toString().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    return QSize(parts[0].toInt(), parts[1].toInt());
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
    if (m_decoded.isNull())
        return;
    // No busy pointer: framing a decoded picture takes a moment, and a drag calls this often.
    makeFrame(chosen);
}

const gameview::GameView &Form1::targetView()
{
    if (!m_view) {
        const QString saved = Settings().saveFolder();
        std::optional<game::Installation> target;
        if (!saved.isEmpty() && QFileInfo(saved).isDir()) {
            target = game::installationContaining(saved);
        } else {
            const game::Search search = game::findInstallations();
            if (!search.installations.isEmpty())
                target = search.installations.first();
        }
        m_view = game::viewOf(target);
    }
    return *m_view;
}

bool Form1::makeFrame(const framing::Frame &chosen)
{
    const gameview::GameView &view = targetView();
    const auto framed = gameview::frameFor(m_decoded, chosen, background::kBackgroundSize, gameview::classicRule(view));
    if (!framed) {
        showError(this, framed.error());
        return false;
    }
    m_frame = framed.value();
    gameview::TileSource tiles = gameview::TileSource::forGame(view.gameFolder);
    tiles.overlayClassicFrame(m_frame.toImage());
    showScreen(tiles);
    return true;
}

void Form1::showScreen(const gameview::TileSource &tiles)
{
    // Composed at the display's own scale: 600 rows, as many columns as the screen's shape asks.
    const framing::ScreenShape shape = frame().screen;
    const QSize size(std::max(1, int(std::lround(600 * shape.ratio()))), 600);
    m_Xpress1->takePicture(imaging::Picture::fromImage(composeScreen(targetView().mainMenu, size, tiles)));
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
        m_view.reset(); // the game may have changed since
        auto framed = loaded ? gameview::frameFor(loaded.value(), chosen, background::kBackgroundSize,
                                                  gameview::classicRule(targetView()))
                             : loaded;
        if (framed) {
            m_strImagePath = path;
            m_tileSetLoaded = whole == Whole::TileSet;
            m_decoded = loaded.value();
            m_focus = chosen.focus;
            makeFrame(chosen);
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
    if (m_frame.isNull()) {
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

    // The folder chosen may lie in another game than the one the frame was made for, or in none:
    // its rule decides the frame written.
    const gameview::GameView view = game::viewOf(game::installationContaining(folder));
    if (!m_decoded.isNull() && gameview::classicRule(view) != gameview::classicRule(targetView())) {
        m_view = view;
        if (!makeFrame(frame()))
            return;
    }
    m_view = view;
    backup::SaveChoice choice;
    choice.hdScreen = chosenSize();
    if (!askHdChoice(folder, choice) || !saveDecoded(folder, choice))
        return;
    reportGameCheck(folder);
}

// Asks what a save into folder does with the HD background: liblist.gam is changed only after
// a yes, the first time for each game; an "800 × 600" save while Mirelo's HD background is in
// force asks whether to take it out. False when the save is called off.
bool Form1::askHdChoice(const QString &folder, backup::SaveChoice &choice)
{
    const auto installation = game::installationContaining(folder);
    if (!installation)
        return true; // outside a game the save itself says that an HD background cannot go there
    Settings settings;
    if (choice.hdScreen) {
        if (settings.hdAllowed(installation->gameFolder))
            return true;
        QMessageBox box(QMessageBox::Question, QStringLiteral(MIRELO_PRODUCT_NAME),
                        QStringLiteral("An HD background of %1 × %2 is drawn only when the game's \"%3\" says "
                                       "hd_background \"1\". Mirelo adds that line (and keeps the file as it "
                                       "was first, so that it can be put back). Change it?")
                                .arg(choice.hdScreen->width())
                                .arg(choice.hdScreen->height())
                                .arg(QDir::toNativeSeparators(QDir(installation->gameFolder).filePath(QStringLiteral("liblist.gam")))),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("hdQuestion"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
        settings.setHdAllowed(installation->gameFolder);
        return true;
    }
    const auto inForce = game::hdInForce(*installation);
    if (!inForce || QFileInfo(folder).canonicalFilePath() != QFileInfo(installation->backgroundFolder()).canonicalFilePath())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral(MIRELO_PRODUCT_NAME),
                    QStringLiteral("Mirelo's HD background of %1 × %2 is in force in this game. Take it out "
                                   "again (its tiles, its layouts and the hd_background line of liblist.gam, "
                                   "all kept first), so that the game shows the 800 × 600 background? With "
                                   "No, the HD background is saved again too.")
                            .arg(inForce->width())
                            .arg(inForce->height()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("hdOffQuestion"));
    box.setDefaultButton(QMessageBox::No);
    choice.hdOff = box.exec() == QMessageBox::Yes;
    return true;
}

// Saves the loaded picture into folder as choice says; false after an error, which it shows.
bool Form1::saveDecoded(const QString &folder, const backup::SaveChoice &choice)
{
    const background::Tile &last = background::tiles().back();
    std::optional<imaging::ImagingError> failure;
    QStringList notes;
    {
        BusyPointer busy;
        // The picture was decoded finely enough for 800 × 600; a larger frame reads it again.
        imaging::Picture decoded = m_decoded;
        const QSize largest = backup::largestFrame(folder, choice);
        if (largest != background::kBackgroundSize && !m_tileSetLoaded) {
            auto again = framing::loadForFrames(m_strImagePath, {frame()}, largest);
            if (again)
                decoded = std::move(again).value();
        }
        const auto written = backup::savePicture(decoded, frame(), folder, choice);
        if (written)
            notes = written.value().notes;
        else
            failure = written.error();
    }
    if (failure) {
        showError(this, *failure);
        return false;
    }
    // The display shows the player's screen from the files as written, read back.
    const auto installation = game::installationContaining(folder);
    m_view = game::viewOf(installation);
    gameview::TileSource tiles = gameview::TileSource::forGame(m_view->gameFolder);
    if (!installation || QFileInfo(folder).canonicalFilePath() !=
                                 QFileInfo(installation->backgroundFolder()).canonicalFilePath())
        tiles.overlayClassicFolder(folder);
    showScreen(tiles);
    // The scratch box ends up holding the last tile written, as a sign of what was saved.
    if (auto tile = m_frame.copyArea(last.area))
        m_tempooo->takePicture(tile.value());
    if (!notes.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral(MIRELO_PRODUCT_NAME),
                        notes.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("saveNotes"));
        box.exec();
    }
    return true;
}

void Form1::reportGameCheck(const QString &folder)
{
    const game::CheckResult check = game::checkBackground(folder);
    if (check.warnings.isEmpty())
        return offerHdSave(check);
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
        return offerHdSave(check);
    const QString failure = game::repairLayouts(check);
    if (!failure.isEmpty())
        showError(this, imaging::ImagingError::make(imaging::ErrorCode::CannotWrite, failure));
    offerHdSave(check);
}

// With valve's HD layouts in force (Half-Life's own picture), the saved tiles are not what the
// game shows: the HD save of the same picture would be.
void Form1::offerHdSave(const game::CheckResult &check)
{
    if (!check.hdFromValve || !check.installation)
        return;
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    backup::SaveChoice choice;
    choice.hdScreen = chosenSize();
    if (!choice.hdScreen) {
        const QList<QSize> sizes = game::hdSizesFor(frame().screen, display ? display->size() * display->devicePixelRatio() : QSize());
        if (sizes.isEmpty())
            return;
        choice.hdScreen = sizes.first();
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral(MIRELO_PRODUCT_NAME),
                    QStringLiteral("The game shows Half-Life's HD background, not these tiles. Save the picture "
                                   "as Mirelo's HD background of %1 × %2 too? Mirelo then writes its own HD "
                                   "layouts into cstrike and sets hd_background \"1\" in its liblist.gam, "
                                   "keeping every file it replaces.")
                            .arg(choice.hdScreen->width())
                            .arg(choice.hdScreen->height()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("hdOffer"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    // The yes is the player's say for liblist.gam.
    Settings().setHdAllowed(check.installation->gameFolder);
    if (saveDecoded(check.installation->backgroundFolder(), choice))
        reportGameCheck(check.installation->backgroundFolder());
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
