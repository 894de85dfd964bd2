#include "picturedisplay.h"

#include "dialogs/imagebox.h"
#include "dialogs/workrunner.h"
#include "errormessage.h"
#include "framingchoices.h"
#include "game/game.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace mirelo {

namespace {

// A drag's full-quality frame is made once the picture has stayed put this long.
constexpr int kSettleMs = 150;

} // namespace

void Framed::takeScreen(QImage composed)
{
    pixels = std::move(composed);
    screen = imaging::Picture::fromImage(pixels);
}

QSize displayScreen(const framing::Frame &frame)
{
    return QSize(std::max(1, int(std::lround(600 * frame.screen.ratio()))), 600);
}

Framed makeFramed(const imaging::Picture &picture, const framing::Frame &frame,
                  const gameview::GameView &view, backup::SaveChoice choice)
{
    // Outside a game, or into one whose engine draws none, the save says that an HD background
    // cannot go there; the display shows what it can write.
    if (!view.inGame() || !view.engine.drawsHd)
        choice.hdScreen.reset();
    Framed made;
    made.frame = frame;
    auto shown = backup::screenOfSave(picture, frame, view, choice, displayScreen(frame));
    if (!shown) {
        made.picture = shown.error();
        return made;
    }
    made.picture = std::move(shown.value().frame);
    made.takeScreen(std::move(shown.value().screen));
    return made;
}

WorkingCopy workingCopy(const imaging::Picture &decoded, QSize display)
{
    const QSize size = decoded.size();
    if (size.isEmpty() || display.isEmpty())
        return {};
    double scale = 0.0;
    for (const framing::Frame &frame : framing::listedFrames()) {
        const QRect source = framing::frameArea(size, frame).source;
        const QSize shown =
                QSize(frame.screen.width, frame.screen.height).scaled(display, Qt::KeepAspectRatio);
        if (!source.isEmpty())
            scale = std::max({scale, double(shown.width()) / source.width(),
                              double(shown.height()) / source.height()});
    }
    scale = std::min(scale, 1.0);
    const QSize target(std::max(1, int(std::ceil(size.width() * scale))),
                       std::max(1, int(std::ceil(size.height() * scale))));
    const auto shrunk = target == size ? Result<imaging::Picture>(decoded) : decoded.shrunk(target);
    if (!shrunk)
        return {};
    return {shrunk.value().toImage(), double(target.width()) / size.width()};
}

PictureDisplay::PictureDisplay(QWidget *window, const Controls &controls, const FramingChoices &choices,
                               WorkRunner *work, const PictureWork &doing)
    : QObject(window), m_window(window), m_controls(controls), m_choices(choices), m_work(work),
      m_doing(doing)
{
    const framing::Frame chosen = m_choices.frame();
    m_controls.display->setShownShape(QSize(chosen.screen.width, chosen.screen.height));
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &PictureDisplay::makeFrame);
    m_controls.chkShowMenu->setChecked(Settings().showGameMenu());
    connect(m_controls.chkShowMenu, &QCheckBox::toggled, this, [this] {
        Settings().setShowGameMenu(m_controls.chkShowMenu->isChecked());
        showGameMenu();
    });
    showGameMenu();
}

PictureDisplay::~PictureDisplay()
{
    cancelRefine();
}

QSize PictureDisplay::movablePicture() const
{
    if (m_decoded.isNull() || m_decoded.isFinishedFrame() || m_doing.loading || m_doing.saving)
        return QSize();
    return m_decoded.size();
}

void PictureDisplay::take(const imaging::Picture &decoded, const WorkingCopy &working, const Framed &framed)
{
    m_decoded = decoded;
    m_working = working;
    m_framedPicture = framed.picture->value();
    m_controls.display->takePicture(framed.screen, framed.pixels);
}

void PictureDisplay::takeSaved(const Framed &framed)
{
    if (m_decoded.isNull() || !framed.picture || !*framed.picture || !showsChosen(framed.frame))
        return;
    m_framedPicture = framed.picture->value();
    m_controls.display->takePicture(framed.screen, framed.pixels);
}

bool PictureDisplay::showsChosen(const framing::Frame &made) const
{
    const framing::Frame chosen = m_choices.frame();
    return made.framing == chosen.framing && made.screen == chosen.screen &&
           framing::frameArea(m_decoded.size(), made) == framing::frameArea(m_decoded.size(), chosen);
}

void PictureDisplay::showChosen()
{
    const framing::Frame chosen = m_choices.frame();
    m_controls.display->setShownShape(QSize(chosen.screen.width, chosen.screen.height));
    showGameMenu();
    // A load on its way frames its picture as the choices say when it ends.
    if (m_decoded.isNull() || m_doing.loading)
        return;
    m_settle.stop();
    showDraft();
    makeFrame();
}

void PictureDisplay::showMoved()
{
    // Each step shows the draft at once; the full frame waits until the picture stays put.
    showDraft();
    m_settle.start();
}

void PictureDisplay::showDraft()
{
    ImageBox *display = m_controls.display;
    const QRect shown = display->shownArea();
    if (m_working.pixels.isNull() || shown.isEmpty())
        return;
    // The frame as the display shows it, straight from the working copy: the area scaled into
    // the screen's shape, black where Fit puts bars.
    const framing::FramedArea area = framing::frameArea(m_decoded.size(), m_choices.frame());
    const QRectF whole = area.frame();
    const qreal ratio = display->devicePixelRatioF();
    QImage draft((QSizeF(shown.size()) * ratio).toSize(), QImage::Format_RGB32);
    draft.fill(Qt::black);
    const double sx = draft.width() / whole.width();
    const double sy = draft.height() / whole.height();
    const QRectF source = area.source;
    const QRectF target((source.x() - whole.x()) * sx, (source.y() - whole.y()) * sy, source.width() * sx,
                        source.height() * sy);
    QPainter painter(&draft);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_working.pixels,
                      QRectF(source.topLeft() * m_working.scale, source.size() * m_working.scale));
    painter.end();
    display->showDraft(draft);
}

void PictureDisplay::makeFrame()
{
    if (m_decoded.isNull() || m_doing.loading || m_doing.saving)
        return;
    const imaging::Picture decoded = m_decoded;
    const framing::Frame chosen = m_choices.frame();
    const gameview::GameView view = targetView();
    const backup::SaveChoice choice{m_choices.hdSize()};
    m_work->start<Framed>([decoded, chosen, view,
                           choice](imaging::Progress &) { return makeFramed(decoded, chosen, view, choice); },
                          [this](Framed made) {
                              if (!*made.picture) {
                                  if (made.picture->error().code() != ErrorCode::Cancelled)
                                      showError(m_window, made.picture->error());
                                  return;
                              }
                              // A frame for choices changed meanwhile is never shown; theirs follows.
                              if (showsChosen(made.frame)) {
                                  m_framedPicture = made.picture->value();
                                  m_controls.display->takePicture(made.screen, made.pixels);
                              }
                          });
}

void PictureDisplay::refine(std::function<Result<imaging::Picture>()> decode, const framing::Frame &loaded)
{
    cancelRefine();
    auto progress = std::make_shared<imaging::Progress>();
    m_refining = progress;
    const quint64 generation = ++m_refineGeneration;
    // The frame on show is made again from the finer picture along with it, so that a save,
    // which frames the picture kept, writes what the display shows.
    struct Refined
    {
        Result<imaging::Picture> decoded;
        Framed framed;
    };
    auto *watcher = new QFutureWatcher<Refined>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, loaded] {
        watcher->deleteLater();
        if (generation != m_refineGeneration)
            return;
        m_refining.reset();
        Refined finer = watcher->future().takeResult();
        // A failure here leaves the picture decoded as it is: it is enough for the frame on show,
        // and a save reads the picture again as finely as its frame needs.
        if (!finer.decoded || m_decoded.isNull())
            return;
        const bool chosenChanged = !showsChosen(loaded);
        m_decoded = finer.decoded.value();
        // The working copy stays; only its scale to the decoded picture changes.
        if (!m_working.pixels.isNull())
            m_working.scale = double(m_working.pixels.width()) / m_decoded.size().width();
        // A frame under way on the worker was made from the coarser picture.
        if (chosenChanged || m_work->isBusy() || !finer.framed.picture || !*finer.framed.picture) {
            makeFrame();
            return;
        }
        m_framedPicture = finer.framed.picture->value();
        m_controls.display->takePicture(finer.framed.screen, finer.framed.pixels);
    });
    const gameview::GameView view = targetView();
    const backup::SaveChoice choice{m_choices.hdSize()};
    watcher->setFuture(QtConcurrent::run([progress, decode = std::move(decode), loaded, view, choice] {
        const imaging::ProgressScope scope(*progress);
        Refined finer{decode(), {}};
        if (finer.decoded)
            finer.framed = makeFramed(finer.decoded.value(), loaded, view, choice);
        return finer;
    }));
}

void PictureDisplay::cancelRefine()
{
    if (!m_refining)
        return;
    m_refining->cancel();
    m_refining.reset();
    ++m_refineGeneration;
}

void PictureDisplay::setTarget(const std::optional<game::Installation> &installation)
{
    m_target = installation;
    m_view.reset();
    m_gameMenu = gamemenu::GameMenu();
    if (m_controls.chkShowMenu->isChecked()) {
        m_controls.display->setOverlay(QImage());
        showGameMenu();
    }
}

const gameview::GameView &PictureDisplay::targetView()
{
    if (!m_view)
        m_view = game::viewOf(m_target);
    return *m_view;
}

const gameview::GameView &PictureDisplay::viewGameOf(const QString &folder)
{
    m_view = game::viewOf(game::installationContaining(folder));
    return *m_view;
}

void PictureDisplay::showGameMenu()
{
    const bool shown = m_controls.chkShowMenu->isChecked();
    m_controls.lblMenuNote->setVisible(shown);
    if (!shown) {
        m_controls.display->setOverlay(QImage());
        return;
    }
    // Read on the first showing only: a player does not edit the game's menu files meanwhile.
    if (m_gameMenu.isNull()) {
        // Until the search for the game ends, the stock menu stands in.
        m_gameMenu = m_target ? gamemenu::playerMenu(m_target) : gamemenu::stockMenu();
        // What was passed over is told where the note is, without a message box in the way.
        const QString passedOver = m_gameMenu.notes.join(QLatin1Char('\n'));
        m_controls.lblMenuNote->setToolTip(passedOver);
        m_controls.lblMenuNote->setAccessibleDescription(passedOver);
    }
    const QSize screen = m_choices.playerScreenSize();
    if (m_controls.display->overlay().size() != screen)
        m_controls.display->setOverlay(gamemenu::menuOverlay(m_gameMenu, screen));
}

} // namespace mirelo
