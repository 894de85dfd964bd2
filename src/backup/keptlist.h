#pragma once

#include "base/error.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a player chooses from for a folder: the background in it now and each kept set, each put
// together to be shown.
namespace mirelo::backup {

// One set of files as a save found them.
struct KeptSet
{
    QString name;           // its sub-folder's name
    QString path;           // its sub-folder
    QDateTime keptAt;       // UTC
    int fileCount = 0;      // of the twelve tiles, those that held a file; the others were missing
    int otherFileCount = 0; // files of the HD background that held a file
    bool original = false;
};

// The backgrounds a player can choose from for a folder: the one in it now, then each kept set.
struct ListedBackground
{
    QString name;               // "Now in the game", or the local date and time the set was kept
    QString tileFolder;         // where its twelve files are: the folder itself, or the set's
    std::optional<KeptSet> set; // nothing for the background in the folder now
};

// The name of the background a folder holds now, beside the kept ones.
QString nowInTheGameName();

// The background in folder now, then the original (the first set kept for it), then the other
// sets kept for it, newest first.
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

} // namespace mirelo::backup
