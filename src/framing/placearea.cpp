#include "framing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace mirelo::framing {

namespace {

// An edge at frame position edge, moved outwards (direction -1 or +1) by whole source pixels of
// scale frame pixels each, until it lies within a twentieth of a whole frame pixel: how many
// source pixels, and that frame pixel. The nearest of the first few when none comes that close.
std::pair<int, int> wholeEdge(double edge, double scale, int direction)
{
    constexpr int kMostPixels = 32;
    constexpr double kClose = 0.05;
    int best = 0;
    double bestMiss = 1.0;
    for (int k = 0; k <= kMostPixels; ++k) {
        const double at = edge + direction * k * scale;
        const double miss = std::abs(at - std::round(at));
        if (miss < bestMiss - 1e-9) {
            best = k;
            bestMiss = miss;
        }
        if (miss <= kClose)
            break;
    }
    return {best, int(std::lround(edge + direction * best * scale))};
}

} // namespace

Result<Picture> placeArea(const Picture &picture, const QRect &source, const QRectF &exact, QSize output)
{
    const QRect inside = source.intersected(QRect(QPoint(0, 0), picture.size()));
    if (inside != source || source.isEmpty() || exact.width() <= 0 || exact.height() <= 0)
        return picture.copyArea(source); // the error for an area that is not there
    const double scaleX = exact.width() / source.width();
    const double scaleY = exact.height() / source.height();
    const auto [left, placedLeft] = wholeEdge(exact.left(), scaleX, -1);
    const auto [right, placedRight] = wholeEdge(exact.right(), scaleX, +1);
    const auto [top, placedTop] = wholeEdge(exact.top(), scaleY, -1);
    const auto [bottom, placedBottom] = wholeEdge(exact.bottom(), scaleY, +1);
    const QRect widened(QPoint(source.left() - left, source.top() - top),
                        QPoint(source.right() + right, source.bottom() + bottom));
    const QSize placed(std::max(1, placedRight - placedLeft), std::max(1, placedBottom - placedTop));
    const QRect pictureRect(QPoint(0, 0), picture.size());
    // Most often the area lies within the picture and is at most a few times the size placed: it
    // is resampled where it lies, without a copy or a box shrink before the Lanczos filter, which
    // would blur thin strokes.
    constexpr int kDirectFactor = 4;
    const bool direct = pictureRect.contains(widened) && widened.size() != placed &&
                        widened.width() <= kDirectFactor * placed.width() &&
                        widened.height() <= kDirectFactor * placed.height();
    auto shown = direct ? picture.resizedArea(widened, placed) : picture.framedArea(widened);
    // Beyond the picture's own edge the columns (rows) resized along repeat its last one, so that
    // the resize sees no black there; the black comes after it, cut at exact.
    const QRect within = widened.intersected(pictureRect);
    const auto repeat = [&](const QRect &line, const QRect &into) -> Status {
        if (!shown || into.isEmpty())
            return success();
        auto strip = picture.copyArea(line);
        if (strip && strip.value().size() != into.size())
            strip = strip.value().resized(into.size());
        if (!strip)
            return strip.error();
        shown = shown.value().pasted(strip.value(), into.topLeft() - widened.topLeft());
        return success();
    };
    const int outLeft = within.left() - widened.left(), outRight = widened.right() - within.right();
    const int outTop = within.top() - widened.top(), outBottom = widened.bottom() - within.bottom();
    for (const Status &repeated :
         {repeat(QRect(within.left(), within.top(), 1, within.height()),
                 QRect(widened.left(), within.top(), outLeft, within.height())),
          repeat(QRect(within.right(), within.top(), 1, within.height()),
                 QRect(within.right() + 1, within.top(), outRight, within.height())),
          repeat(QRect(within.left(), within.top(), within.width(), 1),
                 QRect(within.left(), widened.top(), within.width(), outTop)),
          repeat(QRect(within.left(), within.bottom(), within.width(), 1),
                 QRect(within.left(), within.bottom() + 1, within.width(), outBottom))}) {
        if (!repeated)
            return repeated.error();
    }
    if (!shown)
        return shown;
    const QSize near = shown.value().size().boundedTo(placed * 2);
    if (near != shown.value().size())
        shown = shown.value().shrunk(near);
    if (shown && shown.value().size() != placed)
        shown = shown.value().resized(placed);
    if (!shown)
        return shown;
    auto framed = shown.value().framedArea(QRect(QPoint(-placedLeft, -placedTop), output));
    if (!framed || (outLeft | outRight | outTop | outBottom) == 0)
        return framed;
    // Where the picture ends, black: the pixel its edge cuts takes the part of it that the
    // picture covers, as a screen shows such an edge.
    QImage frame = framed.value().toImage().convertToFormat(QImage::Format_RGB32);
    const auto coverage = [](int pixel, double from, double to, bool cutFrom, bool cutTo) {
        const double start = cutFrom ? std::max<double>(pixel, from) : pixel;
        const double end = cutTo ? std::min<double>(pixel + 1, to) : pixel + 1;
        return std::clamp(end - start, 0.0, 1.0);
    };
    std::vector<double> across(size_t(frame.width())), down(size_t(frame.height()));
    for (int x = 0; x < frame.width(); ++x)
        across[size_t(x)] = coverage(x, exact.left(), exact.right(), outLeft > 0, outRight > 0);
    for (int y = 0; y < frame.height(); ++y)
        down[size_t(y)] = coverage(y, exact.top(), exact.bottom(), outTop > 0, outBottom > 0);
    for (int y = 0; y < frame.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const double part = across[size_t(x)] * down[size_t(y)];
            if (part >= 1.0)
                continue;
            const QRgb value = line[x];
            line[x] = qRgb(int(std::lround(qRed(value) * part)), int(std::lround(qGreen(value) * part)),
                           int(std::lround(qBlue(value) * part)));
        }
    }
    return Picture::fromImage(frame);
}

} // namespace mirelo::framing
