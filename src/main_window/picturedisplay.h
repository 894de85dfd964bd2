#pragma once

#include "backup/backups.h"
#include "base/error.h"
#include "framing/framing.h"
#include "game/game.h"
#include "gamemenu/gamemenu.h"
#include "gameview/gameview.h"
#include "imaging/picture.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QWidget;

namespace mirelo {

class FramingChoices;
class ImageBox;
class WorkRunner;

// A frame made on the worker and the player's screen it makes (as a picture and its pixels, for
// the display); or the error.
struct Framed
{
    std::optional<Result<imaging::Picture>> picture;
    imaging::Picture screen;
    QImage pixels;
    framing::Frame frame;

    void takeScreen(QImage composed);
};

// The decoded picture brought down to about the display's size in device pixels, from which a
// drag or a change of choice draws its frame at once; scale is its size to the decoded picture's.
struct WorkingCopy
{
    QImage pixels;
    double scale = 1.0;
};

// Made on the worker: the frame of picture that a save into the view's game under choice writes,
// and the player's screen that save makes there (with its HD background when it writes one).
Framed makeFramed(const imaging::Picture &picture, const framing::Frame &frame,
                  const gameview::GameView &view, backup::SaveChoice choice);
// Made on the worker: large enough that every listed frame's area covers the display (in device
// pixels), never larger than the picture.
WorkingCopy workingCopy(const imaging::Picture &decoded, QSize display);
// The display composes the player's screen 600 rows high, its own scale, as many columns as the
// screen's shape asks.
QSize displayScreen(const framing::Frame &frame);

// What the window's worker is doing with the picture: while it reads one or writes one, no frame
// is made and Fill's area stays put.
struct PictureWork
{
    bool loading = false;
    bool saving = false;
};

// The display (Xpress1) and what it shows: the player's screen composed from the frame that the
// choices make of the picture loaded, at once as a draft drawn from the working copy, then at
// full quality from the worker; and the game's menu over it when the player asks.
class PictureDisplay : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        ImageBox *display;
        QCheckBox *chkShowMenu;
        QLabel *lblMenuNote;
    };
    // Frames on work, the window's worker, and asks doing, which the window keeps up to date,
    // whether it may.
    PictureDisplay(QWidget *window, const Controls &controls, const FramingChoices &choices, WorkRunner *work,
                   const PictureWork &doing);
    ~PictureDisplay() override;

    // The picture as decoded, kept so that a change of framing, screen or focus shows at once,
    // without reading the file again; decoded finely enough for every framing and listed shape
    // once the finer decode that may follow a load (refine()) has arrived.
    const imaging::Picture &decoded() const { return m_decoded; }
    // Reads the picture again with decode on a worker of its own, without the busy pointer or
    // holding up other work, and keeps it as the decoded picture when it arrives, with the frame
    // on show made again from it: quietly, on the same worker, while the choices still ask for
    // loaded, the frame on show then; as any change of choice is made otherwise. A newer call or
    // cancelRefine() drops the decode under way, and its result is never kept.
    void refine(std::function<Result<imaging::Picture>()> decode, const framing::Frame &loaded);
    void cancelRefine();
    bool refining() const { return m_refining != nullptr; }
    // The frame a save writes (what the display shows is the player's screen composed from it).
    const imaging::Picture &framedPicture() const { return m_framedPicture; }
    // The game's menu as the display draws it; read from the game on its first showing.
    const gamemenu::GameMenu &gameMenu() const { return m_gameMenu; }
    // The size of the decoded picture while Fill's area may move on it; empty while there is
    // none, it is a background of tiles, or the worker reads or writes a picture.
    QSize movablePicture() const;

    // A picture loaded, and its frame, on show.
    void take(const imaging::Picture &decoded, const WorkingCopy &working, const Framed &framed);
    // The frame a save wrote, on show while it is still the choices' (a restore brings none).
    void takeSaved(const Framed &framed);
    // Whether a frame made for made is the one the choices ask for now.
    bool showsChosen(const framing::Frame &made) const;

    // The frame of the choices: a draft at once, then the full-quality frame.
    void showChosen();
    // After a step of a drag: the draft at once, the full frame once the picture stays put.
    void showMoved();
    bool framePending() const { return m_settle.isActive(); }
    void cancelPendingFrame() { m_settle.stop(); }

    // The game the save dialog would open at (the folder last saved to, else the first game
    // found), once known (see jobs::targetGame()): its view is read anew, and its menu.
    void setTarget(const std::optional<game::Installation> &installation);
    // The view of that game; of no game while it is not known yet.
    const gameview::GameView &targetView();
    // The game may have changed: its view is read again at the next targetView().
    void forgetView() { m_view.reset(); }
    // The game that folder lies in (or none) is the target from now on; its view.
    const gameview::GameView &viewGameOf(const QString &folder);

private:
    void showDraft();
    void makeFrame();
    // Lays the game's menu over the display, or takes it away, as the check box says.
    void showGameMenu();

    QWidget *m_window;
    Controls m_controls;
    const FramingChoices &m_choices;
    WorkRunner *m_work;
    const PictureWork &m_doing;

    imaging::Picture m_decoded;
    WorkingCopy m_working;
    imaging::Picture m_framedPicture;
    std::optional<gameview::GameView> m_view;
    std::optional<game::Installation> m_target;
    gamemenu::GameMenu m_gameMenu;
    // The finer decode under way, and which one it is (an older one's result is dropped).
    std::shared_ptr<imaging::Progress> m_refining;
    quint64 m_refineGeneration = 0;
    // After a drag or key step the full-quality frame is made once the area has stayed put.
    QTimer m_settle;
};

} // namespace mirelo
