/*
 * Maps a background layout's own pixel grid onto a screen of any size and paints the layout's
 * tiles there. placingOf turns the layout's resolution and rule into one scale per axis plus an
 * offset; placeOnScreen applies that to one rectangle, and composeScreen paints each entry's tile,
 * fetched from a TileSource, onto a black RGB32 image. Under Cover both axes take the larger scale
 * and the overflow is centred; any other rule stretches each axis on its own with no offset.
 */
#include "gameview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mirelo::gameview {

namespace {

// How a drawable layout's pixels map onto the screen under its rule.
struct Placing
{
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
};

// The layout must be drawable, since its width and height are divisors here. Example: 800×600 on
// 1920×1080 gives scales 2.4 and 1.8; Cover makes both 2.4, so offsetX is 0 and offsetY is (1080 −
// 1440) / 2 = −180, cutting 180 pixels off the top and the bottom.
Placing placingOf(const LayoutInForce &layout, QSize screen)
{
    const double width = layout.resolution.width();
    const double height = layout.resolution.height();
    Placing placing{screen.width() / width, screen.height() / height};
    if (layout.rule == Rule::Cover) {
        placing.scaleX = placing.scaleY = std::max(placing.scaleX, placing.scaleY);
        placing.offsetX = (screen.width() - width * placing.scaleX) / 2.0;
        placing.offsetY = (screen.height() - height * placing.scaleY) / 2.0;
    }
    return placing;
}

} // namespace

QRectF placeOnScreen(const LayoutInForce &layout, QSize screen, const QRectF &area)
{
    // Checking drawable() first also keeps placingOf from dividing by zero.
    if (screen.isEmpty() || !layout.drawable())
        return QRectF();
    const Placing placing = placingOf(layout, screen);
    return QRectF(placing.offsetX + area.left() * placing.scaleX,
                  placing.offsetY + area.top() * placing.scaleY, area.width() * placing.scaleX,
                  area.height() * placing.scaleY);
}

QImage composeScreen(const LayoutInForce &layout, QSize screen, const TileSource &tiles)
{
    if (screen.isEmpty())
        return QImage();
    QImage composed(screen, QImage::Format_RGB32);
    composed.fill(Qt::black);
    // An undrawable layout still yields a full black screen, not a null image.
    if (!layout.drawable())
        return composed;
    const auto [scaleX, scaleY, offsetX, offsetY] = placingOf(layout, screen);
    // Both edges of a tile are rounded up the same way, so that neighbours meet without a gap.
    const auto edge = [](double offset, double scale, qint64 at) {
        // The small epsilon keeps an edge that should land exactly on a whole pixel, but comes out
        // a hair above it after the multiply, from being pushed to the next pixel.
        return qint64(std::ceil(offset + at * scale - 1e-9));
    };
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const LayoutEntry &entry : layout.layout.entries) {
        const qint64 left = edge(offsetX, scaleX, entry.at.x());
        const qint64 top = edge(offsetY, scaleY, entry.at.y());
        // Only the far edges are tested here; a tile lying wholly left of or above the screen is
        // dropped further down, by its right or bottom edge.
        const bool offScreen = left >= screen.width() || top >= screen.height();
        // When the engine needs every tile, off-screen tiles are still fetched, so that a missing
        // one can blank the screen.
        if (offScreen && !layout.needsEveryTile)
            continue;
        const QImage image = tiles.tile(entry.path);
        // One missing tile blacks out the whole screen. The painter is ended before the fill
        // because a QImage should not be changed while a QPainter is active on it.
        if (image.isNull() && layout.needsEveryTile) {
            painter.end();
            composed.fill(Qt::black);
            return composed;
        }
        if (image.isNull() || offScreen)
            continue;
        // The sum is taken in qint64 so that a position near the int limit plus the tile's width
        // cannot overflow.
        const qint64 right = edge(offsetX, scaleX, qint64(entry.at.x()) + image.width());
        const qint64 bottom = edge(offsetY, scaleY, qint64(entry.at.y()) + image.height());
        if (right <= 0 || bottom <= 0 || right <= left || bottom <= top)
            continue;
        // Coordinates far off the screen are brought in along the tile, so that no size overflows.
        const double toSourceX = image.width() / double(right - left);
        const double toSourceY = image.height() / double(bottom - top);
        // Clipping to one pixel beyond each screen edge. Example: a 400-pixel tile spanning −300
        // to 500 gives toSourceX 0.5, a clipped left of −1, and a source x of (−1 + 300) × 0.5 =
        // 149.5.
        const qint64 clippedLeft = std::max<qint64>(left, -1);
        const qint64 clippedTop = std::max<qint64>(top, -1);
        const qint64 clippedRight = std::min<qint64>(right, screen.width() + 1);
        const qint64 clippedBottom = std::min<qint64>(bottom, screen.height() + 1);
        const QRectF target(clippedLeft, clippedTop, clippedRight - clippedLeft, clippedBottom - clippedTop);
        const QRectF source((clippedLeft - left) * toSourceX, (clippedTop - top) * toSourceY,
                            target.width() * toSourceX, target.height() * toSourceY);
        // A ratio above 1 means more source pixels than screen pixels.
        if (toSourceX > 1.0 || toSourceY > 1.0) {
            // Drawn smaller than it is: averaged first, as the game's filtered texture is.
            const QImage part = image.copy(source.toAlignedRect());
            // The target is at least 1×1, so a sliver never scales to an empty size.
            painter.drawImage(target, part.scaled(target.size().toSize().expandedTo(QSize(1, 1)),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            painter.drawImage(target, image, source);
        }
    }
    painter.end();
    return composed;
}

QSize composedScreenSize(const framing::ScreenShape &shape)
{
    // The height is fixed at 1080 and the width follows the ratio, at least 1; a 16:9 shape gives
    // 1920×1080.
    const int height = 1080;
    const int width = int(std::lround(height * shape.ratio()));
    return QSize(std::max(1, width), height);
}

} // namespace mirelo::gameview
