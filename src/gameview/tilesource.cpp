#include "tilesource.h"
#include "gameview.h"
#include "gameview_p.h"

#include "background/tileset.h"
#include "imaging/picture.h"

#include <QFileInfo>
#include <QPainter>

namespace mirelo::gameview {

using imaging::Picture;

namespace {

// A tile larger than this is not drawn: the game's own are at most 256 pixels a side.
constexpr int kMaxTileSide = 4096;

// An image with alpha is painted onto a black RGB32 canvas, so its transparent pixels come out
// black; an image without alpha is only converted.
QImage flattened(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    return opaque;
}

// The header is read before the whole picture is decoded, so a tile wider or taller than
// kMaxTileSide is never loaded in full. A missing file, an unreadable file or an oversized one
// gives a null image.
QImage readTile(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return QImage();
    const auto information = imaging::readFileInformation(file);
    if (!information || information.value().width > kMaxTileSide || information.value().height > kMaxTileSide)
        return QImage();
    const auto picture = Picture::load(file);
    return picture ? flattened(picture.value().toImage()) : QImage();
}

} // namespace

TileSource::TileSource(const QStringList &modFolders) : m_modFolders(modFolders)
{}

TileSource TileSource::forGame(const QString &gameFolder, const StandIns &standIns)
{
    if (gameFolder.isEmpty())
        return TileSource();
    QStringList folders{gameFolder};
    const QString valve = valveFolderOf(gameFolder);
    if (!valve.isEmpty())
        folders.append(valve);
    TileSource source(folders);
    source.m_standIns = standIns;
    return source;
}

TileSource TileSource::forView(const GameView &view)
{
    if (!view.inGame())
        return TileSource();
    TileSource source(view.engine.folders);
    source.m_standIns = view.standIns;
    return source;
}

void TileSource::overlay(const QString &layoutPath, const QImage &image)
{
    m_overlay.insert(canonicalLayoutPath(layoutPath), image.isNull() ? QImage() : flattened(image));
}

void TileSource::overlayClassicFrame(const QImage &frame)
{
    // The frame is stretched to kBackgroundSize regardless of its aspect, so every tile.area
    // copied below lies inside it.
    const QImage whole = frame.size() == background::kBackgroundSize
                                 ? frame
                                 : frame.scaled(background::kBackgroundSize, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    for (const background::Tile &tile : background::tiles())
        overlay(layoutPathOf(tile), whole.copy(tile.area));
}

void TileSource::overlayClassicFolder(const QString &backgroundFolder)
{
    for (const background::Tile &tile : background::tiles()) {
        const QString file = findCaseBlind(backgroundFolder, tile.fileName());
        QImage image;
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            const auto picture = Picture::load(file);
            if (picture && picture.value().size() == tile.area.size())
                image = picture.value().toImage();
        }
        // A missing file or one of the wrong size is still overlaid, as a null image. That entry
        // hides the game folders' files, so tile() returns null rather than a game's own tile.
        overlay(layoutPathOf(tile), image);
    }
}

QImage TileSource::tile(const QString &layoutPath) const
{
    const QString key = canonicalLayoutPath(layoutPath);
    const auto overlaid = m_overlay.constFind(key);
    if (overlaid != m_overlay.constEnd())
        return overlaid.value();
    qsizetype first = 0;
    const auto standIn = m_standIns.constFind(key);
    if (standIn != m_standIns.constEnd()) {
        if (!standIn.value().isEmpty())
            return readTile(standIn.value());
        first = 1;
    }
    for (qsizetype i = first; i < m_modFolders.size(); ++i) {
        // The first folder that has the name decides the result; if its file cannot be read, later
        // folders are not tried.
        const QString file = findCaseBlind(m_modFolders.at(i), layoutPath);
        if (!file.isEmpty())
            return readTile(file);
    }
    return QImage();
}

} // namespace mirelo::gameview
