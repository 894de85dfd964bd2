#pragma once

#include "background/tileset.h"
#include "imaging/imagingerror.h"
#include "imaging/picture.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Mirelo never loses a background: every save first keeps the twelve files it replaces, byte for
// byte, in the application's data folder, and any kept set can be put back.
//
// Layout: <data folder>/backups/<target>/ for each folder saved into (the game's name, or the
// folder's name, plus a short hash of its full path; a "folder.txt" in it names the path), then
// one sub-folder per kept set named by its UTC time (20261213T021500Z, "-2" and so on when two
// fall in one second). A set holds the files that were there and a "manifest.txt" that lists
// every name as kept or missing, so that putting it back removes what was missing.
namespace mirelo::backup {

using background::TileFiles;
using imaging::Picture;
using imaging::Result;
using imaging::Status;

// Besides the first set ever kept for a folder, which is kept for good, this many of the newest.
inline constexpr int kNewestKept = 10;

// One set of the twelve files as a save found them.
struct KeptSet
{
    QString name;      // its sub-folder's name
    QString path;      // its sub-folder
    QDateTime keptAt;  // UTC
    int fileCount = 0; // names that held a file; the others were missing
    bool original = false;
};

// The folder under the data folder that keeps the sets of folder.
QString keptFolderOf(const QString &folder);

// The sets kept for folder, newest first; none when nothing was kept yet.
Result<QList<KeptSet>> keptSets(const QString &folder);

// The files of a kept set, as they were.
Result<TileFiles> readKeptSet(const KeptSet &set);

// Every save goes through these: the twelve names in folder are kept as they are, then replaced
// by files (or the tiles of picture). All or nothing: when either step fails, the folder and the
// kept sets stay as they were. A save that changes nothing, or that would keep a copy of the
// newest kept set, keeps nothing.
Status saveTileFiles(const TileFiles &files, const QString &folder);
Status saveBackground(const Picture &picture, const QString &folder);

// Puts back the set, kept for folder, as a save: what it replaces is kept in turn, so that
// restoring twice returns to where it began. All or nothing, byte for byte. A damaged set (see
// BackgroundPicture) is refused and the folder left as it is.
Status restoreSet(const QString &folder, const KeptSet &set);

// Puts back the newest kept set, or the first one ever kept, as restoreSet() does. An error when
// nothing is kept.
Status restoreLast(const QString &folder);
Status restoreOriginal(const QString &folder);

// The backgrounds a player can choose from for a folder: the one in it now, then each kept set.
struct ListedBackground
{
    QString name;               // "Now in the game", or the local date and time the set was kept
    QString tileFolder;         // where its twelve files are: the folder itself, or the set's
    std::optional<KeptSet> set; // nothing for the background in the folder now
};

// The background in folder now, then the sets kept for it, newest first (the last one is the
// original).
Result<QList<ListedBackground>> listedBackgrounds(const QString &folder);

// The local date and time of a kept set, as the list names it.
QString keptAtText(const QDateTime &keptAt);

// How one of the twelve files of a background reads.
enum class TileState {
    Whole,      // a picture of its tile's size
    Missing,    // no file of that name was there
    Unreadable, // a file that is not a picture of its tile's size, as it was found
    Damaged,    // a file that is gone, empty or unreadable, or starts as a tile and ends early
};

// The twelve files of a background put together, to be shown.
struct BackgroundPicture
{
    QImage image; // 800 × 600; black where a tile is not whole
    std::array<TileState, 12> tiles{};
    QStringList problems; // a sentence for each file that is not whole, naming it

    int count(TileState state) const;
    // A damaged set is not what was kept, and cannot be put back.
    bool damaged() const;
};

// Reads the twelve files of a listed background. Made to run off the GUI thread: it touches
// nothing but the files it reads, and any number may run at once.
BackgroundPicture backgroundPicture(const ListedBackground &background);
// What a save or a restore into folder did, in one sentence for the player: where it went, when
// (for the window, which stays open), and whether the background it replaced is kept, with how
// to bring that back, as the front-end that shows the sentence offers it. Reads the kept sets,
// so it is asked right after the save.
enum class SaveKind { Saved, Restored };
enum class Front { Window, CommandLine };
QString saveReport(const QString &folder, SaveKind kind, const QDateTime &when, Front front);

} // namespace mirelo::backup
