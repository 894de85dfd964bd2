#pragma once

#include "background/tileset.h"
#include "backup/keptlist.h"
#include "base/error.h"
#include "framing/framing.h"
#include "gameview/gameview.h"
#include "imaging/picture.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The kept backgrounds and the save. Mirelo never loses a background: every save first keeps the
// files it replaces (the twelve tiles, and for the HD background its tiles, layouts and
// liblist.gam), byte for byte, in the application's data folder, and any kept set can be put
// back. Both front-ends save, restore and list through here (the list to choose from and each
// background's picture: keptlist.h), and word what a save did with it.
namespace mirelo::backup {

using background::FileSet;
using imaging::Picture;

// Besides the first set ever kept for a folder, which is kept for good, this many of the newest.
inline constexpr int kNewestKept = 10;

// The folder under the data folder that keeps the sets of folder.
QString keptFolderOf(const QString &folder);

// The sets kept for folder, newest first; none when nothing was kept yet.
Result<QList<KeptSet>> keptSets(const QString &folder);

// The files of a kept set, as they were.
Result<FileSet> readKeptFiles(const KeptSet &set);

// Every save goes through this: the paths of files under folder are kept as they are, then
// replaced by files. All or nothing: when either step fails, the folder and the kept sets stay as
// they were. A save that changes nothing, or would keep a copy of the newest set, keeps nothing.
Status saveFiles(const FileSet &files, const QString &folder);

// Every save and restore into folder holds this lock file (in the data folder, named after the
// folder's full path) from start to end: a second one waits a few seconds for it, then fails
// with a message that another save is under way, and writes nothing. A lock left by a process
// that crashed does not hold. Empty where there is no data folder.
QString saveLockFile(const QString &folder);

// Puts back the set, kept for folder, as a save: what it replaces is kept in turn, so that
// restoring twice returns to where it began. All or nothing, byte for byte. A damaged set (see
// BackgroundPicture) is refused and the folder left as it is.
Status restoreSet(const QString &folder, const KeptSet &set);
// Puts back the newest kept set, or the first one ever kept, as restoreSet() does. An error when
// nothing is kept.
Status restoreLast(const QString &folder);
Status restoreOriginal(const QString &folder);

// What a save of a picture makes besides the twelve tiles.
struct SaveChoice
{
    // The HD background for a screen of this size (the command line's --hd, the window's Size),
    // which turns it on in the game; nothing keeps the HD background as the game has it: made
    // again at its resolution while Mirelo's is in force, absent otherwise.
    std::optional<QSize> hdScreen;
    // Mirelo's HD background taken out in the same save (the window's "800 × 600" save).
    bool hdOff = false;
};

// What a save of a picture wrote.
struct SaveReport
{
    Picture frame;                     // the 800 × 600 frame of the twelve tiles written
    std::optional<QSize> hdResolution; // the HD background's, when one was written
    QStringList notes;                 // plain sentences the user should read
};

// Saves a decoded picture, framed as frame says, into folder: the twelve tiles framed by the
// rule of the classic layout in force, and, into a game's background folder, Mirelo's HD
// background as choice says, framed for its "fit" layout. One save, all or nothing, keeping
// what it replaces. An HD screen asked for outside a game, or into another folder than the
// game's background folder, is an error and nothing is written.
Result<SaveReport> savePicture(const Picture &decoded, const framing::Frame &frame, const QString &folder,
                               const SaveChoice &choice = {});

// What a save would put in front of the player, made without writing anything.
struct ScreenOfSave
{
    Picture frame; // the 800 × 600 frame of the twelve tiles
    QImage screen; // the player's main menu screen, composed from what the save writes
};

// The frame that savePicture() would write into the background folder of the game seen in view
// (a view of no game: a folder in no game) under choice, and the player's main menu screen of
// that size composed from it, and from Mirelo's HD background when the save writes one, as the
// game draws them with its other files as they are. The HD frame is made only as large as the
// screen shows it. An HD screen asked for without a game is the error savePicture() gives.
Result<ScreenOfSave> screenOfSave(const Picture &decoded, const framing::Frame &frame,
                                  const gameview::GameView &view, const SaveChoice &choice, QSize screen);

// The player's main menu screen of the size screen (of the shape shape) as the game draws it
// from the files in folder now, right after a save or a restore there: the game's view read
// again, with folder's twelve tiles in place of the game's own when folder is not its background
// folder. A layout finer than screen is drawn at its own scale, then brought down smoothly: the
// game's filtering, made for screens of its size, would alias at the smaller one.
QImage screenAfterSave(const QString &folder, const framing::ScreenShape &shape, QSize screen);

// A background of the list as the player's screen would show it.
struct BackgroundScreen
{
    QImage screen;
    // Where each of the twelve tiles lands on it, in its pixels: nowhere while the layout in
    // force does not draw it (the HD background), twice where it draws it twice.
    std::array<QList<QRectF>, 12> tilePlaces;
};

// The player's main menu screen, the largest of the shape within bound, as the game would draw
// it with background, listed for folder, in place: the folder now as screenAfterSave() shows
// it; a kept set as it would be right after bringing it back, its files (the twelve tiles, and
// where it kept them the HD tiles, the HD layouts and liblist.gam) standing in for those in the
// folder and the game, the game's other files as they are. A folder in no game has no screen
// of a player: its background is the stock layout stretched on 4:3, whatever shape says. Made
// to run off the GUI thread, as backgroundPicture() is.
BackgroundScreen backgroundScreen(const QString &folder, const ListedBackground &background,
                                  const framing::ScreenShape &shape, QSize bound);

// The largest frame savePicture() makes for folder: the size the picture must be decoded for.
QSize largestFrame(const QString &folder, const SaveChoice &choice = {});

// Takes Mirelo's HD background out of the game whose background folder is folder again (its
// tiles, its HD layouts, the flag line in liblist.gam), keeping what it removes. An error
// naming the folder when it lies in no game; success with nothing to take out changes nothing.
// True when it took something out.
Result<bool> removeHdBackground(const QString &folder);

enum class SaveKind { Saved, Restored, HdTakenOut };
enum class Front { Window, CommandLine };
// What a save or a restore into folder did, in one sentence for the player: where it went, when
// (for the window, which stays open), and whether the background it replaced is kept, with how
// to bring that back, as the front-end that shows the sentence offers it. Reads the kept sets,
// so it is asked right after the save.
QString describeSave(const QString &folder, SaveKind kind, const QDateTime &when, Front front);

} // namespace mirelo::backup
