/*
 * Runs the main window's jobs on the worker: finding the target game, loading and framing a
 * picture, deciding on and making a finer decode, saving and restoring. load decodes only as
 * finely as one frame needs and records the file's own size in whole. needsFiner compares that
 * size with the decoded one to decide whether decodeFiner should run. save reads the source again
 * when the decoded picture is too coarse for what it writes. Failures travel inside the returned
 * values.
 */
#include "windowjobs.h"

#include "background/tileset.h"

#include <QDir>
#include <QFileInfo>

namespace mirelo::jobs {

std::optional<game::Installation> targetGame(const QString &savedFolder, const game::Search &search)
{
    // A folder last saved to that still exists decides the game, even when it lies in no game
    // (nullopt); only without one does the search's first game count.
    if (!savedFolder.isEmpty() && QFileInfo(savedFolder).isDir())
        return game::installationContaining(savedFolder);
    return search.first();
}

namespace {

Result<imaging::Picture> loadForFrames(const Source &source, const std::vector<framing::Frame> &frames,
                                       QSize output)
{
    // A pasted source decodes from its bytes in memory, any other from its path.
    return source.isPasted() ? framing::loadForFrames(source.pasted, frames, output)
                             : framing::loadForFrames(source.path, frames, output);
}

} // namespace

Loaded load(const Source &source, const framing::Frame &frame, QSize display, const gameview::GameView &view,
            const backup::SaveChoice &choice)
{
    Loaded result;
    // A whole set is read as its tiles joined into one picture; a single picture is decoded only
    // as finely as frame needs at the background size.
    auto decoded = source.wholeSet ? background::loadTileSetPicture(QFileInfo(source.path).path())
                                   : loadForFrames(source, {frame}, background::kBackgroundSize);
    // A failed decode goes back as the framed picture's error, with decoded and working left
    // empty.
    if (!decoded) {
        result.framed.picture = decoded.error();
        return result;
    }
    result.framed = makeFramed(decoded.value(), frame, view, choice);
    // Framing can fail too; decoded, working and whole are filled only when it worked.
    if (*result.framed.picture) {
        result.decoded = decoded.value();
        result.working = workingCopy(result.decoded, display);
        // whole starts at the decoded size; for a single picture the size the file reports
        // replaces it, since the decode may be smaller. When the file can't be read, the decoded
        // size stays.
        result.whole = result.decoded.size();
        if (!source.wholeSet) {
            const auto information = source.isPasted() ? imaging::readFileInformation(source.pasted)
                                                       : imaging::readFileInformation(source.path);
            if (information)
                result.whole = information.value().size();
        }
    }
    return result;
}

bool needsFiner(const Source &source, QSize decoded, QSize whole)
{
    // Never for a whole set, nor while the file's size is unknown.
    return !source.wholeSet && !whole.isEmpty() &&
           !framing::decodedFinelyFor(decoded, whole, framing::listedFrames(), background::kBackgroundSize);
}

Result<imaging::Picture> decodeFiner(const Source &source)
{
    return loadForFrames(source, framing::listedFrames(), background::kBackgroundSize);
}

Written save(const imaging::Picture &decoded, QSize whole, const Source &source, const framing::Frame &frame,
             const QString &folder, const backup::SaveChoice &choice)
{
    Written saved;
    imaging::Picture picture = decoded;
    const QSize largest = backup::largestFrame(folder, choice);
    // Fill zoomed past kMinZoom writes only part of the picture, so that part needs more of the
    // picture's pixels.
    const bool zoomed = frame.framing == framing::Framing::Fill && frame.zoom > framing::kMinZoom;
    // A picture decoded for another frame than this one may be too coarse for it.
    const bool coarse =
            !whole.isEmpty() && !framing::decodedFinelyFor(decoded.size(), whole, {frame}, largest);
    // Any of the three reads a single picture again for this frame at largest; if that read fails,
    // the decoded picture is saved as it is.
    if ((largest != background::kBackgroundSize || zoomed || coarse) && !source.wholeSet) {
        if (auto again = loadForFrames(source, {frame}, largest))
            picture = std::move(again).value();
    }
    const auto written = backup::savePicture(picture, frame, folder, choice);
    if (!written) {
        saved.failure = written.error();
        return saved;
    }
    saved.notes = written.value().notes;
    // The display shows the player's screen from the files as written, read back, as the game
    // sees them now.
    saved.framed.frame = frame;
    saved.framed.picture = written.value().frame;
    saved.framed.takeScreen(backup::screenAfterSave(folder, frame.screen, displayScreen(frame)));
    // The scratch box ends up holding the last tile written, as a sign of what was saved.
    const auto tile = imaging::Picture::load(QDir(folder).filePath(background::tiles().back().fileName()));
    if (tile) {
        saved.tile = tile.value();
        saved.tilePixels = saved.tile.toImage();
    }
    return saved;
}

Written restore(const QString &folder, const backup::KeptSet &set)
{
    Written restored;
    // Only a failure is reported; notes, frame and tile stay empty.
    if (auto done = backup::restoreSet(folder, set); !done)
        restored.failure = done.error();
    return restored;
}

} // namespace mirelo::jobs
