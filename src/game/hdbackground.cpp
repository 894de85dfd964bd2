/*
 * Builds, recognizes and takes out Mirelo's HD background for one installation. hdLayout writes
 * the layout text for a resolution. hdSaveFiles and hdRemovalFiles combine that text, the HD tiles
 * already in the background folder and liblist.gam into a FileSet, where std::nullopt marks a file
 * to remove. hdInForce reads back whether such a layout is active, and isMireloLayout is the test
 * throughout: every entry must name an HD tile under kTilePrefix. composeHdScreen rebuilds the
 * player's screen in memory from a frame, without reading or writing any file.
 */
#include "hdbackground.h"

#include "background/hdtiles.h"
#include "gameview/gameview.h"
#include "gameview/liblist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mirelo::game {

namespace {

// The path prefix of a tile in a layout. hdLayout and composeHdScreen prepend it to tile names, so
// writing a layout and recognizing one use the same form.
const QString kTilePrefix = QStringLiteral("resource/background/");

// cleanPath collapses any ".." parts. Paths such as the HD layouts', which lie in cstrike/resource
// above the background folder, therefore become plain paths.
QString placeOf(const Installation &installation, const QString &path)
{
    return QDir::cleanPath(QDir(installation.backgroundFolder()).filePath(path));
}

// A layout is Mirelo's when every tile it draws is one of Mirelo's HD tiles.
bool isMireloLayout(const gameview::Layout &layout)
{
    // The isEmpty check is needed because all_of is true for no entries, which would make an empty
    // layout count as Mirelo's.
    return !layout.entries.isEmpty() &&
           std::all_of(layout.entries.begin(), layout.entries.end(), [](const gameview::LayoutEntry &entry) {
               const QString path = gameview::canonicalLayoutPath(entry.path);
               return path.startsWith(kTilePrefix) &&
                      background::isHdTileFileName(path.mid(kTilePrefix.size()));
           });
}

// Gives nothing when path is not a regular file or cannot be opened. At most 1 MiB is read, so a
// larger file is parsed truncated.
std::optional<gameview::Layout> readLayout(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return gameview::parseLayout(file.read(1024 * 1024));
}

// Mirelo's HD tiles now in the background folder.
QStringList hdTilesPresent(const Installation &installation)
{
    QStringList present;
    // QDir::System also lists entries such as broken symlinks, so a dangling tile link is still
    // found and removed.
    const QStringList names = QDir(installation.backgroundFolder()).entryList(QDir::Files | QDir::System);
    for (const QString &name : names)
        if (background::isHdTileFileName(name))
            present.append(name);
    return present;
}

// Turns an unusable liblist.gam into a CannotOpen error whose message starts with the liblist's
// own note. Both save and removal report through this.
Result<gameview::Liblist> usableLiblist(const Installation &installation)
{
    gameview::Liblist liblist = gameview::readLiblist(installation.gameFolder);
    if (!liblist.usable) {
        return Error::make(
                ErrorCode::CannotOpen,
                //: %1 says why liblist.gam cannot be read or changed
                QCoreApplication::translate("game", "%1 The HD background needs it changed, so nothing was "
                                                    "written.")
                        .arg(liblist.note));
    }
    return liblist;
}

} // namespace

bool isMireloHdLayout(const QString &path)
{
    const auto layout = readLayout(path);
    return layout && isMireloLayout(*layout);
}

HdResolution hdResolutionFor(QSize screen)
{
    // A screen within kHdLimit is used as it is, with no note. For 5120 × 2160 the gcd is 80,
    // giving shape 64:27 and times min(60, 59) = 59, so the result is 3776 × 1593.
    if (screen.width() <= kHdLimit.width() && screen.height() <= kHdLimit.height())
        return {screen, QString()};
    const int divisor = std::gcd(screen.width(), screen.height());
    const int shapeWidth = screen.width() / divisor;
    const int shapeHeight = screen.height() / divisor;
    const int times = std::min(kHdLimit.width() / shapeWidth, kHdLimit.height() / shapeHeight);
    QSize size;
    if (times >= 1 && shapeWidth * times >= kHdSmallest.width() &&
        shapeHeight * times >= kHdSmallest.height()) {
        size = QSize(shapeWidth * times, shapeHeight * times);
    } else {
        // Taken when the reduced shape is too large for a whole multiple that fits, or when that
        // multiple falls below kHdSmallest. For 3841 × 2160 the gcd is 1 and times is 0, so the
        // factor 1600/2160 gives about 2845 × 1600; the shape is only nearly kept.
        const double factor = std::min(double(kHdLimit.width()) / screen.width(),
                                       double(kHdLimit.height()) / screen.height());
        size = QSize(std::max(1, int(std::floor(screen.width() * factor))),
                     std::max(1, int(std::floor(screen.height() * factor))));
    }
    return {size,
            QCoreApplication::translate(
                    "game", "The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background "
                            "is made at %3 × %4 for the %5 × %6 screen; the game scales it up.")
                    .arg(kHdLimit.width())
                    .arg(kHdLimit.height())
                    .arg(size.width())
                    .arg(size.height())
                    .arg(screen.width())
                    .arg(screen.height())};
}

QString hdSizeKey(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString hdSizeCaption(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

std::optional<QSize> parseHdSize(const QString &text)
{
    // Five digits at most per side, so toInt cannot overflow. The W:H ratio must then also pass
    // parseScreenShape.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < kHdSmallest.width() || size.height() < kHdSmallest.height() ||
        !framing::parseScreenShape(QStringLiteral("%1:%2").arg(size.width()).arg(size.height())))
        return std::nullopt;
    return size;
}

QList<QSize> hdSizesFor(const framing::ScreenShape &shape, QSize thisScreen)
{
    QList<QSize> sizes;
    // A degenerate shape gives an empty list, which also keeps the division below from seeing
    // zero.
    if (shape.width <= 0 || shape.height <= 0)
        return sizes;
    const auto ofShape = [&](QSize size) {
        // The cross-multiplication is done in qint64 so that large sides times the shape's terms
        // cannot overflow int.
        return qint64(size.width()) * shape.height == qint64(size.height()) * shape.width;
    };
    if (!thisScreen.isEmpty() && ofShape(thisScreen))
        sizes.append(thisScreen);
    for (const int height : {720, 768, 900, 1050, 1080, 1200, 1440, 1600, 2160}) {
        const qint64 width = qint64(height) * shape.width;
        // Heights with no whole width are skipped. At 16:9, 1050 gives 16800/9, which is skipped;
        // 1080 gives 1920 × 1080, which is kept.
        if (width % shape.height != 0)
            continue;
        const QSize size(int(width / shape.height), height);
        // The contains check stops thisScreen from being listed twice when it is also a common
        // size.
        if (size.width() < kHdSmallest.width() || size.height() < kHdSmallest.height() ||
            size.width() > 3840 || sizes.contains(size))
            continue;
        sizes.append(size);
    }
    return sizes;
}

QByteArray hdLayout(QSize resolution)
{
    // Tabs and CRLF line ends, as in the game's own layout files.
    QByteArray text = QStringLiteral("resolution\t%1\t%2\r\n\r\n")
                              .arg(resolution.width())
                              .arg(resolution.height())
                              .toUtf8();
    // One line per tile, in hdTiles' order, naming the tile's file and the top-left corner of its
    // area in the frame.
    for (const background::HdTile &tile : background::hdTiles(resolution)) {
        text += QStringLiteral("%1%2\tfit\t%3\t%4\r\n")
                        .arg(kTilePrefix, tile.fileName())
                        .arg(tile.area.left())
                        .arg(tile.area.top())
                        .toUtf8();
    }
    return text;
}

namespace {

// The resolution of a layout of Mirelo's HD background that a save can make again.
std::optional<QSize> mireloHdResolution(const std::optional<gameview::Layout> &layout)
{
    // A layout qualifies only when it is Mirelo's and its first resolution lies between
    // kHdSmallest and kHdLimit, the range of sizes a save produces.
    if (!layout || !isMireloLayout(*layout) || layout->resolutions.isEmpty())
        return std::nullopt;
    const QSize size = layout->resolutions.first();
    if (size.width() < kHdSmallest.width() || size.height() < kHdSmallest.height() ||
        size.width() > kHdLimit.width() || size.height() > kHdLimit.height())
        return std::nullopt;
    return size;
}

} // namespace

std::optional<QSize> hdInForce(const Installation &installation)
{
    // Both gates must hold: liblist.gam must turn HD on, and cstrike's HD main menu layout must be
    // Mirelo's.
    if (!gameview::hdBackgroundOn(installation.gameFolder))
        return std::nullopt;
    return mireloHdResolution(readLayout(placeOf(installation, background::kHdLayoutPath)));
}

std::optional<QSize> hdInForce(const gameview::GameView &view)
{
    // Views outside a game, views with HD off, a stock menu and valve's layout are all rejected,
    // since Mirelo writes only into cstrike.
    if (!view.inGame() || !view.hdBackground || view.mainMenu.isStock() || view.mainMenu.fromValve)
        return std::nullopt;
    return mireloHdResolution(view.mainMenu.layout);
}

QImage composeHdScreen(const Picture &frame, QSize screen)
{
    const QImage pixels = frame.toImage();
    gameview::TileSource tiles;
    // Tiles are cut from the frame by the same hdTiles grid that hdLayout names, under the same
    // paths, so composeScreen finds every tile the layout draws.
    for (const background::HdTile &tile : background::hdTiles(frame.size()))
        tiles.overlay(kTilePrefix + tile.fileName(), pixels.copy(tile.area));
    gameview::LayoutInForce layout;
    layout.name = gameview::layoutFileName(gameview::Scene::MainMenu, true);
    layout.layout = gameview::parseLayout(hdLayout(frame.size()));
    layout.resolution = frame.size();
    layout.rule = gameview::Rule::Cover;
    return gameview::composeScreen(layout, screen, tiles);
}

Result<FileSet> hdSaveFiles(const Installation &installation, const Picture &frame)
{
    // liblist.gam is checked first, so an unreadable one returns the error before any tile is
    // encoded.
    const auto liblist = usableLiblist(installation);
    if (!liblist)
        return liblist.error();
    auto tiles = background::encodeHdTiles(frame);
    if (!tiles)
        return tiles;
    FileSet files = std::move(tiles).value();
    // Tiles of an earlier size that this one does not cover go, so that no stale tile is left.
    for (const QString &name : hdTilesPresent(installation))
        if (!files.contains(name))
            files.insert(name, std::nullopt);
    // The main menu and loading HD layouts get identical text.
    const QByteArray layout = hdLayout(frame.size());
    files.insert(background::kHdLayoutPath, layout);
    files.insert(background::kHdLoadingLayoutPath, layout);
    files.insert(background::kLiblistPath, gameview::withHdBackground(liblist.value().text));
    return files;
}

Result<FileSet> hdRemovalFiles(const Installation &installation)
{
    FileSet files;
    for (const QString &name : hdTilesPresent(installation))
        files.insert(name, std::nullopt);
    // Only HD layouts that are Mirelo's are removed; a foreign layout at the same path stays.
    for (const QString &path : {background::kHdLayoutPath, background::kHdLoadingLayoutPath}) {
        const auto layout = readLayout(placeOf(installation, path));
        if (layout && isMireloLayout(*layout))
            files.insert(path, std::nullopt);
    }
    const gameview::Liblist liblist = gameview::readLiblist(installation.gameFolder);
    if (liblist.usable) {
        const QByteArray without = gameview::withoutHdBackground(liblist.text);
        // liblist.gam is added only when removing the flag changes its text, so a set with nothing
        // to take out stays empty.
        if (without != liblist.text)
            files.insert(background::kLiblistPath, without);
    } else if (!files.isEmpty()) {
        // An unreadable liblist.gam is an error only when something else would be removed;
        // usableLiblist reads it again to word that error.
        return usableLiblist(installation).error();
    }
    return files;
}

} // namespace mirelo::game
