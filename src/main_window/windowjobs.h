#pragma once

#include "backup/backups.h"
#include "base/error.h"
#include "framing/framing.h"
#include "game/game.h"
#include "gameview/gameview.h"
#include "imaging/picture.h"
#include "picturedisplay.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The main window's work on the worker thread: each job takes what it needs by value, touches
// nothing of the window, and hands back what the window then shows.
namespace mirelo::jobs {

// The game the window frames for, the one the save dialog opens at: the game of the folder last
// saved to (savedFolder), else the first game the search found.
std::optional<game::Installation> targetGame(const QString &savedFolder, const game::Search &search);

// Where the window's picture comes from: a file, the background whose tile that file is, or a
// picture pasted or dropped, held in memory.
struct Source
{
    QString path;
    bool wholeSet = false;
    imaging::PictureBytes pasted; // its bytes empty unless the picture was pasted or dropped

    bool isPasted() const { return path.isEmpty() && !pasted.bytes.isEmpty(); }
};

// A picture loaded: its frame, the picture as decoded and its working copy, the size of the
// picture that its file holds (the decoded one may be smaller), and the game framed for.
struct Loaded
{
    Framed framed;
    imaging::Picture decoded;
    WorkingCopy working;
    QSize whole;
    std::optional<game::Installation> target;
};

// Reads the picture of source (for a whole set, the tiles in the folder of its path as one
// picture), decoded as coarsely as frame allows, as the exporter decodes it; then frames it for the view's
// game under choice, with a working copy for a display of that size in device pixels.
Loaded load(const Source &source, const framing::Frame &frame, QSize display, const gameview::GameView &view,
            const backup::SaveChoice &choice);

// Whether the picture of source, of the size whole in its file and decoded at the size decoded,
// is decoded less finely than some framing the choices offer at the whole picture needs.
bool needsFiner(const Source &source, QSize decoded, QSize whole);
// Reads the picture of source again, finely enough for any framing the choices offer at the
// whole picture, so that a change of framing or screen needs no new decode.
Result<imaging::Picture> decodeFiner(const Source &source);

// What a save or a restore wrote, or why it wrote nothing.
struct Written
{
    std::optional<Error> failure;
    QStringList notes;     // what the save says besides
    Framed framed;         // the frame saved, and the player's screen from the files written
    imaging::Picture tile; // the last tile written
    QImage tilePixels;
};

// Saves the decoded picture (of the size whole in its file), framed as frame says, into folder
// under choice. A frame larger than 800 × 600, a part zoomed into, or a picture decoded more
// coarsely than frame needs, reads the picture of source again, as finely as its part needs (not
// a background of tiles, which is its frame already).
Written save(const imaging::Picture &decoded, QSize whole, const Source &source, const framing::Frame &frame,
             const QString &folder, const backup::SaveChoice &choice);

// Brings back the set kept for folder.
Written restore(const QString &folder, const backup::KeptSet &set);

} // namespace mirelo::jobs
