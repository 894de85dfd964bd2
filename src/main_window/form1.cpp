#include "form1.h"

#include "background/tileset.h"
#include "backup/backups.h"
#include "dialogs/dirlistbox.h"
#include "dialogs/filelistbox.h"
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "dialogs/layout.h"
#include "dialogs/startfolder.h"
#include "dialogs/workrunner.h"
#include "errormessage.h"
#include "game/game.h"
#include "game/hdbackground.h"
#include "dialogs/imagebox.h"
#include "settings/settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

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
const Placement kBtnKeptBackgrounds{"btnKeptBackgrounds", 7320, 8535, 2175, 375};
// One line above the choices about them (a picture Stretch distorts, a background that is a frame
// already), and one below them saying what the last save or restore did.
const Placement kLblFramingNote{"lblFramingNote", 120, 7830, 11655, 255};
const Placement kLblStatus{"lblStatus", 120, 8970, 11655, 255};

// Shows text on one line of the label, cut short in the middle when too long (all of it in the
// tooltip and for screen readers); an empty text hides the label.
void showLine(QLabel *label, const QString &text)
{
    label->setToolTip(text);
    label->setAccessibleDescription(text);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    label->setVisible(!text.isEmpty());
}

// The message as rich text in which nothing quoted (a path) is ever broken across lines: Qt
// would otherwise wrap a long path after any '/', and the player could not read it back.
QString withQuotedNamesWhole(const QString &plain)
{
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\n]*\""));
    QString html;
    qsizetype from = 0;
    for (auto it = quoted.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        html += plain.mid(from, match.capturedStart() - from).toHtmlEscaped();
        html += QStringLiteral("<nobr>%1</nobr>").arg(match.captured().toHtmlEscaped());
        from = match.capturedEnd();
    }
    html += plain.mid(from).toHtmlEscaped();
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Shown only while work runs: Cancel for a load, the progress for any work.
const Placement kCmdCancel{"cmdCancel", 9720, 8535, 2175, 375};
const Placement kPrgWork{"prgWork", 7320, 8970, 4575, 255};

// The widest screen composed for the display before it is brought down to the display's size.
constexpr int kMaxComposed = 8192;

// A drag's full-quality frame is made once the picture has stayed put this long.
constexpr int kSettleMs = 150;

// What the worker hands back: a frame and the player's screen it makes (as a picture and its
// pixels, for the display), or the error.
struct Framed
{
    std::optional<Result<imaging::Picture>> picture;
    imaging::Picture screen;
    QImage pixels;
    framing::Frame frame;
};

struct Loaded
{
    Framed framed;
    imaging::Picture decoded;
    QImage working;
    double workingScale = 1.0;
};

struct Saved
{
    std::optional<Error> failure;
    QStringList notes; // what the save says besides
    Framed framed;     // the frame saved, and the player's screen from the files written
    imaging::Picture tile;
    QImage tilePixels;
};

// The display composes the player's screen 600 rows high, its own scale, as many columns as the
// screen's shape asks.
QSize displayScreen(const framing::Frame &frame)
{
    return QSize(std::max(1, int(std::lround(600 * frame.screen.ratio()))), 600);
}

void takeScreen(Framed &made, QImage screen)
{
    made.pixels = std::move(screen);
    made.screen = imaging::Picture::fromImage(made.pixels);
}

// The frame of picture that a save into the view's game under choice writes, and the player's
// screen that save makes there (with its HD background when it writes one).
Framed makeFramed(const imaging::Picture &picture, const framing::Frame &frame, const gameview::GameView &view,
                  backup::SaveChoice choice)
{
    // Outside a game the save says that an HD background cannot go there; the display shows
    // what it can write.
    if (!view.inGame())
        choice.hdScreen.reset();
    Framed made;
    made.frame = frame;
    auto shown = backup::screenOfSave(picture, frame, view, choice, displayScreen(frame));
    if (!shown) {
        made.picture = shown.error();
        return made;
    }
    made.picture = std::move(shown.value().frame);
    takeScreen(made, std::move(shown.value().screen));
    return made;
}

// The working copy: large enough that every listed frame's area covers the display (in device
// pixels), never larger than the picture.
std::pair<QImage, double> workingCopy(const imaging::Picture &decoded, QSize display)
{
    const QSize size = decoded.size();
    if (size.isEmpty() || display.isEmpty())
        return {};
    double scale = 0.0;
    for (const framing::Frame &frame : framing::listedFrames()) {
        const QRect source = framing::frameArea(size, frame).source;
        const QSize shown = QSize(frame.screen.width, frame.screen.height).scaled(display, Qt::KeepAspectRatio);
        if (!source.isEmpty())
            scale = std::max({scale, double(shown.width()) / source.width(), double(shown.height()) / source.height()});
    }
    scale = std::min(scale, 1.0);
    const QSize target(std::max(1, int(std::ceil(size.width() * scale))), std::max(1, int(std::ceil(size.height() * scale))));
    const auto shrunk = target == size ? Result<imaging::Picture>(decoded) : decoded.shrunk(target);
    if (!shrunk)
        return {};
    return {shrunk.value().toImage(), double(target.width()) / size.width()};
}

bool isCancelled(const Error &error)
{
    return error.code() == ErrorCode::Cancelled;
}

// The size of the background to save: the classic 800 × 600, or an HD size of the screen's shape.
const Placement kLblSize{"lblSize", 7320, 8160, 480, 255};
const Placement kCboSize{"cboSize", 7800, 8100, 3255, 375};

// Whether the display draws the game's menu over the picture, and the note that it is approximate.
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
    m_btnKeptBackgrounds = makeButton(this, kBtnKeptBackgrounds, QStringLiteral("Kept backgrounds..."));
    m_cmdCancel = makeButton(this, kCmdCancel, QStringLiteral("Cancel"));
    m_prgWork = placed(new QProgressBar(this), kPrgWork);
    m_prgWork->setAccessibleName(QStringLiteral("Progress"));
    m_prgWork->setTextVisible(false);
    m_work = new WorkRunner(this);
    m_work->setIndicators(m_prgWork, m_cmdCancel);
    connect(m_work, &WorkRunner::busyChanged, this, &Form1::workChanged);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &Form1::makeFrame);
    makeMenuChoice();

    setTabOrder(m_btnSaveImage, m_tempooo);
    setTabOrder(m_tempooo, m_Xpress1);
    setTabOrder(m_Xpress1, m_cboFraming);
    setTabOrder(m_cboFraming, m_cboScreen);
    setTabOrder(m_cboScreen, m_cboSize);
    setTabOrder(m_cboSize, m_chkShowMenu);
    setTabOrder(m_chkShowMenu, m_btnKeptBackgrounds);
    setTabOrder(m_btnKeptBackgrounds, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_cmdQuit);
    setTabOrder(m_cmdQuit, m_cmdSHow);
    m_btnSaveImage->setFocus();

    connect(m_cmdSHow, &QPushButton::clicked, this, &Form1::cmdSHow_Click);
    connect(m_btnSaveImage, &QPushButton::clicked, this, &Form1::btnSaveImage_Click);
    connect(m_cmdQuit, &QPushButton::clicked, this, &Form1::cmdQuit_Click);
    connect(m_btnKeptBackgrounds, &QPushButton::clicked, this, &Form1::btnKeptBackgrounds_Click);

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
    // The list that opens is a window of its own to a screen reader, which would announce it
    // unnamed.
    m_cboFraming->view()->setAccessibleName(QStringLiteral("Framing"));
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
    m_cboScreen->view()->setAccessibleName(QStringLiteral("Screen"));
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

    m_cboFraming->setToolTip(QStringLiteral("How the picture meets the player's screen"));
    const char *const framingTips[] = {
            "Stretch: the whole picture, stretched to the screen's shape; a picture of another shape "
            "looks wider or narrower",
            "Fill: the largest part of the picture that has the screen's shape; drag the picture to "
            "choose the part",
            "Fit: the whole picture in its own shape, with black bars to the screen's shape",
    };
    for (int i = 0; i < m_cboFraming->count(); ++i)
        m_cboFraming->setItemData(i, QLatin1String(framingTips[i]), Qt::ToolTipRole);
    m_cboScreen->setToolTip(QStringLiteral("The shape of the player's screen: the game stretches its menu "
                                           "background over all of it"));

    m_lblFramingNote = makeLabel(this, kLblFramingNote);
    m_lblFramingNote->setWordWrap(false);
    m_lblFramingNote->setAccessibleName(QStringLiteral("Framing note"));
    m_lblFramingNote->hide();
    m_lblStatus = makeLabel(this, kLblStatus);
    m_lblStatus->setWordWrap(false);
    m_lblStatus->setAccessibleName(QStringLiteral("Save status"));
    m_lblStatus->hide();

    m_lblSize = makeLabel(this, kLblSize, QStringLiteral("Size"));
    m_cboSize = placed(new QComboBox(this), kCboSize);
    m_cboSize->setAccessibleName(QStringLiteral("Size"));
    m_lblSize->setBuddy(m_cboSize);
    m_lblSize->setAccessibleName(m_lblSize->text());
    fillSizes();

    connect(m_cboFraming, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
    // The sizes of the new shape first: the frame made for it is that of the size then chosen.
    connect(m_cboScreen, &QComboBox::currentIndexChanged, this, &Form1::fillSizes);
    connect(m_cboScreen, &QComboBox::currentIndexChanged, this, &Form1::framingChosen);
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
        QString caption = game::hdSizeCaption(size);
        if (size == thisScreen)
            caption += QStringLiteral(" (this screen)");
        m_cboSize->addItem(caption, game::hdSizeKey(size));
    }
    const int index = remembered ? m_cboSize->findData(game::hdSizeKey(*remembered)) : 0;
    m_cboSize->setCurrentIndex(std::max(0, index));
}

void Form1::sizeChosen()
{
    Settings().setBackgroundSize(chosenSize());
    // The display shows what a save of this size would write, the menu as drawn on that screen.
    showFrame();
}

std::optional<QSize> Form1::chosenSize() const
{
    return game::parseHdSize(m_cboSize->currentData().toString());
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
    // The HD size chosen is the screen the menu is drawn on; else the classic screen of that shape.
    return chosenSize().value_or(gamemenu::screenSize(frame().screen));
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

void Form1::showFramingNote()
{
    // A background put together from its tiles is the frame already: the choices do not apply.
    const bool finished = m_decoded.isFinishedFrame();
    for (QWidget *choice : {static_cast<QWidget *>(m_lblFraming), static_cast<QWidget *>(m_cboFraming),
                            static_cast<QWidget *>(m_lblScreen), static_cast<QWidget *>(m_cboScreen)})
        choice->setEnabled(!finished);
    showLine(m_lblFramingNote,
             finished
                     ? QStringLiteral(
                               "This background is put together from its tiles, the game's frame already: it "
                               "is saved as it is, whatever Framing and Screen say.")
                     : framing::stretchHint(m_decoded.size(), frame()));
}

void Form1::showFrame()
{
    const framing::Frame chosen = frame();
    m_Xpress1->setShownShape(QSize(chosen.screen.width, chosen.screen.height));
    showFramingNote();
    showGameMenu();
    // A load on its way frames its picture as the choices say when it ends.
    if (m_decoded.isNull() || m_loading)
        return;
    m_settle.stop();
    showDraft();
    makeFrame();
}

bool Form1::showsChosen(const framing::Frame &made) const
{
    const framing::Frame chosen = frame();
    return made.framing == chosen.framing && made.screen == chosen.screen &&
           framing::frameArea(m_decoded.size(), made) == framing::frameArea(m_decoded.size(), chosen);
}

void Form1::showDraft()
{
    const QRect shown = m_Xpress1->shownArea();
    if (m_working.isNull() || shown.isEmpty())
        return;
    // The frame as the display shows it, straight from the working copy: the area scaled into
    // the screen's shape, black where Fit puts bars.
    const framing::FramedArea area = framing::frameArea(m_decoded.size(), frame());
    const QRectF whole = area.frame();
    const qreal ratio = m_Xpress1->devicePixelRatioF();
    QImage draft((QSizeF(shown.size()) * ratio).toSize(), QImage::Format_RGB32);
    draft.fill(Qt::black);
    const double sx = draft.width() / whole.width();
    const double sy = draft.height() / whole.height();
    const QRectF source = area.source;
    const QRectF target((source.x() - whole.x()) * sx, (source.y() - whole.y()) * sy, source.width() * sx,
                        source.height() * sy);
    QPainter painter(&draft);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_working,
                      QRectF(source.topLeft() * m_workingScale, source.size() * m_workingScale));
    painter.end();
    m_Xpress1->showDraft(draft);
}

void Form1::makeFrame()
{
    if (m_decoded.isNull() || m_loading || m_saving)
        return;
    const imaging::Picture decoded = m_decoded;
    const framing::Frame chosen = frame();
    const gameview::GameView view = targetView();
    const backup::SaveChoice choice{chosenSize()};
    m_work->start<Framed>([decoded, chosen, view, choice](imaging::Progress &) {
                              return makeFramed(decoded, chosen, view, choice);
                          },
                          [this](Framed made) {
                              if (!*made.picture) {
                                  if (!isCancelled(made.picture->error()))
                                      showError(this, made.picture->error());
                                  return;
                              }
                              // A frame for choices changed meanwhile is never shown; theirs follows.
                              if (showsChosen(made.frame)) {
                                  m_frame = made.picture->value();
                                  m_Xpress1->takePicture(made.screen, made.pixels);
                              }
                          });
}

void Form1::writingEnded(const QString &folder)
{
    m_saving = false;
    // What was written may have turned the HD background on or off.
    m_view = game::viewOf(game::installationContaining(folder));
    workChanged();
}

bool Form1::isWorking() const
{
    return m_work->isBusy() || m_settle.isActive() || (m_fileSelect && m_fileSelect->isWorking());
}

void Form1::workChanged()
{
    // Work cancelled ends here, without its continuation.
    if (!m_work->isBusy()) {
        m_loading = false;
        m_saving = false;
    }
    // While a picture is written nothing may start that would change what is written; while one
    // is read, there is nothing to save yet.
    const bool saving = m_saving && m_work->isBusy();
    m_cmdSHow->setEnabled(!saving);
    m_btnSaveImage->setEnabled(!m_work->isBusy() || (!m_loading && !m_saving));
    // A background made of tiles keeps the choices off whatever the work does.
    const bool choices = !saving && !m_decoded.isFinishedFrame();
    m_cboFraming->setEnabled(choices);
    m_cboScreen->setEnabled(choices);
    m_cboSize->setEnabled(!saving);
    m_btnKeptBackgrounds->setEnabled(!m_work->isBusy());
    if (!m_work->isBusy() && m_arrowPointerWanted)
        keepArrowPointer();
}

const gameview::GameView &Form1::targetView()
{
    if (!m_view) {
        const QString saved = Settings().saveFolder();
        std::optional<game::Installation> target;
        if (!saved.isEmpty() && QFileInfo(saved).isDir()) {
            target = game::installationContaining(saved);
        } else {
            target = game::findInstallations().first();
        }
        m_view = game::viewOf(target);
    }
    return *m_view;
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
    if (framing::frameArea(m_decoded.size(), moved).source != before) {
        // Each step shows the draft at once; the full frame waits until the picture stays put.
        showDraft();
        m_settle.start();
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const bool movable = watched == m_Xpress1 && !m_decoded.isNull() && !m_decoded.isFinishedFrame() &&
                         !m_loading && !m_saving &&
                         frame().framing == framing::Framing::Fill;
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
        // An arrow key moves the picture as a drag in its direction does: the area goes the
        // other way.
        const QSizeF step = fillAreaPart() * kFocusStep;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Left:
            moveFocus(QPointF(step.width(), 0));
            return true;
        case Qt::Key_Right:
            moveFocus(QPointF(-step.width(), 0));
            return true;
        case Qt::Key_Up:
            moveFocus(QPointF(0, step.height()));
            return true;
        case Qt::Key_Down:
            moveFocus(QPointF(0, -step.height()));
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

void Form1::openPicture(const QString &path, Whole whole)
{
    framing::Frame chosen = frame();
    chosen.focus = QPointF(0.5, 0.5);
    const QSize display = m_Xpress1->contentsRect().size() * m_Xpress1->devicePixelRatioF();
    m_view.reset(); // the game may have changed since
    const gameview::GameView view = targetView();
    const backup::SaveChoice choice{chosenSize()};
    const bool started = m_work->start<Loaded>(
            [path, whole, chosen, display, view, choice](imaging::Progress &) {
                Loaded result;
                // Decoded once, finely enough for any framing the choices offer.
                auto decoded = whole == Whole::TileSet ? background::loadTileSetPicture(QFileInfo(path).path())
                                                       : framing::loadForFrames(path, framing::listedFrames(),
                                                                                background::kBackgroundSize);
                if (!decoded) {
                    result.framed.picture = decoded.error();
                    return result;
                }
                result.framed = makeFramed(decoded.value(), chosen, view, choice);
                if (*result.framed.picture) {
                    result.decoded = decoded.value();
                    std::tie(result.working, result.workingScale) = workingCopy(result.decoded, display);
                }
                return result;
            },
            [this, path, whole](Loaded loaded) {
                m_loading = false;
                const auto &framed = *loaded.framed.picture;
                if (!framed) {
                    workChanged();
                    if (!isCancelled(framed.error()))
                        showError(this, framed.error());
                    return;
                }
                m_strImagePath = path;
                m_decoded = loaded.decoded;
                m_working = loaded.working;
                m_workingScale = loaded.workingScale;
                m_focus = loaded.framed.frame.focus;
                m_frame = framed.value();
                m_tileSetLoaded = whole == Whole::TileSet;
                m_Xpress1->takePicture(loaded.framed.screen, loaded.framed.pixels);
                // Choices changed while the picture was read are framed now.
                if (!showsChosen(loaded.framed.frame))
                    showFrame();
                workChanged();
                showFramingNote();
                showLoadWarnings(m_decoded.warnings());
            });
    if (!started)
        return;
    m_loading = true;
    m_settle.stop();
    workChanged();
}

void Form1::cmdSHow_Click()
{
    if (procSelectFile()) {
        const frm_FileSelect &dialog = *m_fileSelect;
        const QString path = QDir(dialog.Dir1()->path()).filePath(dialog.File1()->fileName());
        const Whole whole = askLoadWholeBackground(path) ? Whole::TileSet : Whole::File;
        keepArrowPointer();
        openPicture(path, whole);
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
        showError(this, Error::make(ErrorCode::NoPicture,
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
    m_view = game::viewOf(game::installationContaining(folder));
    backup::SaveChoice choice;
    choice.hdScreen = chosenSize();
    if (askHdChoice(folder, choice))
        saveDecoded(folder, choice);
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
                                .arg(QDir::toNativeSeparators(
                                        QDir(installation->gameFolder).filePath(QStringLiteral("liblist.gam")))),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("hdQuestion"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
        settings.setHdAllowed(installation->gameFolder);
        return true;
    }
    const auto inForce = game::hdInForce(*installation);
    if (!inForce ||
        !installation->isBackgroundFolder(folder))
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

void Form1::saveDecoded(const QString &folder, const backup::SaveChoice &choice)
{
    // Saved is always the full-quality frame of the choices shown, whatever draft is on show.
    const imaging::Picture decoded = m_decoded;
    const framing::Frame chosen = frame();
    // The picture was decoded finely enough for 800 × 600; a larger frame reads it again.
    const QString path = m_tileSetLoaded ? QString() : m_strImagePath;
    m_settle.stop();
    const bool started = m_work->start<Saved>(
            [decoded, chosen, folder, choice, path](imaging::Progress &) {
                Saved saved;
                imaging::Picture picture = decoded;
                const QSize largest = backup::largestFrame(folder, choice);
                if (largest != background::kBackgroundSize && !path.isEmpty()) {
                    if (auto again = framing::loadForFrames(path, {chosen}, largest))
                        picture = std::move(again).value();
                }
                const auto written = backup::savePicture(picture, chosen, folder, choice);
                if (!written) {
                    saved.failure = written.error();
                    return saved;
                }
                saved.notes = written.value().notes;
                // The display shows the player's screen from the files as written, read back,
                // as the game sees them now.
                saved.framed.frame = chosen;
                saved.framed.picture = written.value().frame;
                const auto installation = game::installationContaining(folder);
                const gameview::GameView after = game::viewOf(installation);
                gameview::TileSource tiles = gameview::TileSource::forGame(after.gameFolder);
                if (!installation || !installation->isBackgroundFolder(folder))
                    tiles.overlayClassicFolder(folder);
                // A layout finer than the display is drawn at its own scale, then brought down
                // smoothly: the game's filtering, made for screens of its size, would alias here.
                const QSize shown = displayScreen(chosen);
                const QSize drawn = after.mainMenu.resolution.height() > shown.height()
                                            ? gameview::screenSizeFor(chosen.screen)
                                                      .scaled(QSize(kMaxComposed, after.mainMenu.resolution.height()),
                                                              Qt::KeepAspectRatio)
                                            : shown;
                QImage screen = gameview::composeScreen(after.mainMenu, drawn, tiles);
                if (drawn != shown)
                    screen = screen.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                takeScreen(saved.framed, std::move(screen));
                // The scratch box ends up holding the last tile written, as a sign of what was saved.
                const auto tile = imaging::Picture::load(
                        QDir(folder).filePath(background::tiles().back().fileName()));
                if (tile) {
                    saved.tile = tile.value();
                    saved.tilePixels = saved.tile.toImage();
                }
                return saved;
            },
            [this, folder](Saved saved) {
                writingEnded(folder);
                if (saved.failure) {
                    showError(this, *saved.failure);
                } else {
                    if (!m_decoded.isNull() && showsChosen(saved.framed.frame) && *saved.framed.picture) {
                        m_frame = saved.framed.picture->value();
                        m_Xpress1->takePicture(saved.framed.screen, saved.framed.pixels);
                    }
                    if (!saved.tile.isNull())
                        m_tempooo->takePicture(saved.tile, saved.tilePixels);
                    showSaveStatus(folder, backup::SaveKind::Saved);
                    if (!saved.notes.isEmpty()) {
                        QMessageBox box(QMessageBox::Information, QStringLiteral(MIRELO_PRODUCT_NAME),
                                        saved.notes.join(QStringLiteral("\n\n")), QMessageBox::Ok, this);
                        box.setObjectName(QStringLiteral("saveNotes"));
                        box.exec();
                    }
                    reportGameCheck(folder);
                }
                if (m_quitWhenSaved)
                    cmdQuit_Click();
            },
            WorkRunner::Cancel::NotAllowed);
    if (!started)
        return;
    m_saving = true;
    workChanged();
}

void Form1::showLoadWarnings(const QStringList &warnings)
{
    if (warnings.isEmpty())
        return;
    // The picture is on show; the player should know that what looks odd in it is in the file.
    const QString text = QStringLiteral("The picture was loaded, but part of it is damaged:\n\n%1")
                                 .arg(warnings.join(QStringLiteral("\n\n")));
    QMessageBox box(QMessageBox::Warning, QStringLiteral(MIRELO_PRODUCT_NAME), withQuotedNamesWhole(text),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("loadWarning"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void Form1::showSaveStatus(const QString &folder, backup::SaveKind kind)
{
    showLine(m_lblStatus, backup::describeSave(folder, kind, QDateTime::currentDateTime(), backup::Front::Window));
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
    QMessageBox box(QMessageBox::Warning, QStringLiteral(MIRELO_PRODUCT_NAME), withQuotedNamesWhole(text),
                    check.canRepair() ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("gameCheckMessage"));
    box.setTextFormat(Qt::RichText);
    if (check.canRepair())
        box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return offerHdSave(check);
    const QString failure = game::repairLayouts(check);
    if (!failure.isEmpty())
        showError(this, Error::make(ErrorCode::CannotWrite, failure));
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
    // The save checks the game again when it ends.
    saveDecoded(check.installation->backgroundFolder(), choice);
}

QString Form1::keptBackgroundsFolder() const
{
    return m_saveImage ? m_saveImage->Dir1()->path() : saveStartFolder();
}

void Form1::btnKeptBackgrounds_Click()
{
    const QString folder = QDir::fromNativeSeparators(keptBackgroundsFolder());
    frmKeptBackgrounds dialog(folder, this);
    dialog.exec();
    const auto chosen = dialog.chosen();
    switch (dialog.choice()) {
    case frmKeptBackgrounds::Choice::Nothing:
        break;
    case frmKeptBackgrounds::Choice::BringBack: {
        // A restore is a save: on the worker, never cut short, Quit waiting for it.
        const backup::KeptSet set = *chosen->set;
        m_settle.stop();
        const bool started = m_work->start<std::optional<Error>>(
                [folder, set](imaging::Progress &) -> std::optional<Error> {
                    if (auto restored = backup::restoreSet(folder, set); !restored)
                        return restored.error();
                    return std::nullopt;
                },
                [this, folder](std::optional<Error> failure) {
                    writingEnded(folder);
                    if (failure) {
                        showError(this, *failure);
                    } else {
                        showSaveStatus(folder, backup::SaveKind::Restored);
                        reportGameCheck(folder);
                    }
                    if (m_quitWhenSaved)
                        cmdQuit_Click();
                },
                WorkRunner::Cancel::NotAllowed);
        if (started) {
            m_saving = true;
            workChanged();
        }
        break;
    }
    case frmKeptBackgrounds::Choice::Open:
        openPicture(QDir(chosen->tileFolder).filePath(background::tiles().front().fileName()),
                    Whole::TileSet);
        break;
    }
}

void Form1::cmdQuit_Click()
{
    // A save is never cut short: the application ends once the tiles are written.
    if (m_saving) {
        m_quitWhenSaved = true;
        return;
    }
    m_work->cancel();
    // Every window closes with the application, the hidden dialogs included.
    if (m_fileSelect)
        m_fileSelect->close();
    if (m_saveImage)
        m_saveImage->close();
    QApplication::quit();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (m_saving) {
        event->ignore();
        m_quitWhenSaved = true;
        return;
    }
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
    // ordinary arrow. Set beneath the busy pointer of work that runs, once it has ended.
    m_arrowPointerWanted = true;
    if (m_work->isBusy())
        return;
    if (!m_arrowPointerSet) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_arrowPointerSet = true;
    }
}

} // namespace mirelo
