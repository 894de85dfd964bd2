/*
 * Parses framing choices and turns a picture into a finished frame of the output size. frameArea()
 * picks the part of the picture a frame uses (Fill) or the bars around it (Fit), with
 * reachableFocus() keeping Fill's area inside the picture. exactPlaceInFrame() gives where that
 * part lands on the output in fractional pixels, and placeArea() resizes it there and darkens the
 * partly covered edge pixels. loadForFrames() reads only the file's header to size the decode, so
 * one decoded picture serves every frame asked for; loadFramedPicture() chains loading with
 * framePicture().
 */
#include "framing.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace mirelo::framing {

namespace {

// a × b / c rounded to the nearest whole number, without floating-point surprises on sizes
// that divide exactly.
qint64 scaledRounded(qint64 a, qint64 b, qint64 c)
{
    // Equals floor(a·b/c + 1/2). For 1080 × 16 / 9: (34560 + 9) / 18 = 1920.
    return (2 * a * b + c) / (2 * c);
}

// Digits only, at most six, so toInt() cannot overflow.
bool isWholeNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// value is set even when false is returned.
bool isFraction(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

} // namespace

QString framingName(Framing framing)
{
    switch (framing) {
    case Framing::Fill:
        return QStringLiteral("fill");
    case Framing::Fit:
        return QStringLiteral("fit");
    case Framing::Stretch:
        break;
    }
    return QStringLiteral("stretch");
}

std::optional<Framing> parseFraming(const QString &name)
{
    // The match is case-insensitive against framingName(), so each written name parses back.
    for (const Framing framing : {Framing::Stretch, Framing::Fill, Framing::Fit})
        if (name.compare(framingName(framing), Qt::CaseInsensitive) == 0)
            return framing;
    return std::nullopt;
}

QString ScreenShape::toString() const
{
    return QStringLiteral("%1:%2").arg(width).arg(height);
}

const std::vector<ScreenShape> &listedShapes()
{
    static const std::vector<ScreenShape> shapes{{4, 3}, {5, 4}, {16, 10}, {16, 9}, {21, 9}};
    return shapes;
}

std::optional<ScreenShape> parseScreenShape(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2 || !isWholeNumber(parts[0]) || !isWholeNumber(parts[1]))
        return std::nullopt;
    // Width and height are at most six digits, so the ratio below is always defined once both are
    // positive.
    const ScreenShape shape{parts[0].toInt(), parts[1].toInt()};
    if (shape.width <= 0 || shape.height <= 0 || shape.ratio() < kMinScreenRatio ||
        shape.ratio() > kMaxScreenRatio)
        return std::nullopt;
    return shape;
}

ScreenShape nearestListedShape(QSize screen)
{
    if (screen.isEmpty())
        return listedShapes().front();
    const double ratio = double(screen.width()) / screen.height();
    const auto distance = [ratio](const ScreenShape &shape) {
        // Ratios are compared on a log scale, so twice as wide and half as wide weigh alike; ties
        // keep the earlier listed shape.
        return std::abs(std::log(shape.ratio() / ratio));
    };
    return *std::min_element(
            listedShapes().begin(), listedShapes().end(),
            [&](const ScreenShape &a, const ScreenShape &b) { return distance(a) < distance(b); });
}

QString shapeName(QSize picture)
{
    if (picture.isEmpty())
        return QString();
    const double ratio = double(picture.width()) / picture.height();
    // The shapes of screens first, so that 1920 × 1200 is 16:10 and not 8:5; then the common
    // shapes of photos, upright or turned.
    std::vector<ScreenShape> named = listedShapes();
    for (const ScreenShape &shape : listedShapes())
        named.push_back(ScreenShape{shape.height, shape.width});
    for (const ScreenShape &shape :
         {ScreenShape{1, 1}, ScreenShape{3, 2}, ScreenShape{2, 3}, ScreenShape{2, 1}, ScreenShape{1, 2},
          ScreenShape{3, 1}, ScreenShape{1, 3}})
        named.push_back(shape);
    for (const ScreenShape &shape : named)
        if (std::abs(shape.ratio() / ratio - 1.0) <= 0.01)
            return shape.toString();
    // No shape within 1 % gives a ratio with two decimals, the longer side first as 1: 1000 × 2370
    // is "1:2.37".
    return ratio >= 1.0 ? QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)
                        : QStringLiteral("1:%1").arg(1.0 / ratio, 0, 'f', 2);
}

QString stretchHint(QSize picture, const Frame &frame)
{
    if (picture.isEmpty() || frame.framing != Framing::Stretch)
        return QString();
    const double ratio = double(picture.width()) / picture.height();
    const double change = frame.screen.ratio() / ratio;
    if (std::abs(change - 1.0) <= kStretchTolerance)
        return QString();
    // This line is not passed through translation; %3 is "widens" when the screen is wider than
    // the picture.
    return QStringLiteral("This picture is %1 and the screen %2: Stretch %3 it; Fill or Fit keep its shape")
            .arg(shapeName(picture), frame.screen.toString(),
                 change > 1.0 ? QStringLiteral("widens") : QStringLiteral("narrows"));
}

ScreenShape exactShape(QSize screen)
{
    if (screen.isEmpty())
        return nearestListedShape(screen);
    // Reduced by the greatest common divisor: 3440 × 1440 gives 43:18. Out-of-range ratios fall
    // back to the nearest listed shape.
    const int divisor = std::gcd(screen.width(), screen.height());
    const ScreenShape shape{screen.width() / divisor, screen.height() / divisor};
    if (shape.ratio() < kMinScreenRatio || shape.ratio() > kMaxScreenRatio)
        return nearestListedShape(screen);
    return shape;
}

std::optional<QPointF> parseFocus(const QString &text)
{
    // Each part is trimmed by isFraction, and both must lie from 0 to 1.
    const QStringList parts = text.split(QLatin1Char(','));
    double x = 0.0;
    double y = 0.0;
    if (parts.size() != 2 || !isFraction(parts[0], x) || !isFraction(parts[1], y))
        return std::nullopt;
    return QPointF(x, y);
}

FramedArea frameArea(QSize picture, const Frame &frame)
{
    const QRect whole(QPoint(0, 0), picture);
    // Stretch uses the whole picture with no bars, and an empty picture has nothing to frame.
    if (picture.isEmpty() || frame.framing == Framing::Stretch)
        return {whole, {}};
    const qint64 width = picture.width();
    const qint64 height = picture.height();
    // A zero in the screen's shape is raised to 1, so nothing below divides by zero.
    const qint64 a = std::max(1, frame.screen.width);
    const qint64 b = std::max(1, frame.screen.height);
    // The picture's width at the screen's shape for its height, and its height for its width.
    const qint64 widthForHeight = std::max<qint64>(1, scaledRounded(height, a, b));
    // For a 1920 × 1200 picture on 16:9, widthForHeight = 2133 and heightForWidth = 1080.
    const qint64 heightForWidth = std::max<qint64>(1, scaledRounded(width, b, a));
    // Cross-multiplying compares the shapes exactly. 1920 × 9 < 1200 × 16, so that picture is
    // taller than the screen.
    const bool wider = width * b > height * a;
    const bool taller = width * b < height * a;

    if (frame.framing == Framing::Fill) {
        const QPointF focus = reachableFocus(picture, frame);
        // Fill cuts columns from a wider picture and rows from a taller one. In the 1920 × 1200
        // example, rows 1080 tall are kept and, with focus 0.5, the top is 600 − 540 = 60.
        if (wider && widthForHeight < width) {
            const int w = int(widthForHeight);
            const int left = std::clamp(int(std::lround(focus.x() * width - w / 2.0)), 0, int(width) - w);
            return {QRect(left, 0, w, int(height)), {}};
        }
        if (taller && heightForWidth < height) {
            const int h = int(heightForWidth);
            const int top = std::clamp(int(std::lround(focus.y() * height - h / 2.0)), 0, int(height) - h);
            return {QRect(0, top, int(width), h), {}};
        }
        // Shapes that are equal, or that differ by less than rounding shows, take the whole
        // picture.
        return {whole, {}};
    }

    // Fit adds bars instead. The 1920 × 1200 picture on 16:9 gets 2133 − 1920 = 213 columns: 106
    // on the left and 107 on the right, the odd one going right (or to the bottom).
    if (wider && heightForWidth > height) {
        // The bar is capped at INT_MAX / 2, so both halves and their sum fit an int.
        const int extra = int(std::min<qint64>(heightForWidth - height, INT_MAX / 2));
        return {whole, QMargins(0, extra / 2, 0, extra - extra / 2)};
    }
    if (taller && widthForHeight > width) {
        const int extra = int(std::min<qint64>(widthForHeight - width, INT_MAX / 2));
        return {whole, QMargins(extra / 2, 0, extra - extra / 2, 0)};
    }
    return {whole, {}};
}

QPointF reachableFocus(QSize picture, const Frame &frame)
{
    const QPointF focus(std::clamp(frame.focus.x(), 0.0, 1.0), std::clamp(frame.focus.y(), 0.0, 1.0));
    if (picture.isEmpty() || frame.framing != Framing::Fill)
        return focus;
    // The area's own extent, in fractions of the picture, bounds where its centre can go.
    const double shape = frame.screen.ratio();
    const double pictureShape = double(picture.width()) / picture.height();
    // The area's half-extent as a fraction of the picture. For 1920 × 1200 on 16:9, halfHeight =
    // (1.6 / 1.78) / 2 = 0.45, so y is held from 0.45 to 0.55 and x stays free.
    const double halfWidth = std::min(1.0, shape / pictureShape) / 2.0;
    const double halfHeight = std::min(1.0, pictureShape / shape) / 2.0;
    return QPointF(std::clamp(focus.x(), halfWidth, 1.0 - halfWidth),
                   std::clamp(focus.y(), halfHeight, 1.0 - halfHeight));
}

QSize decodeSizeFor(QSize picture, const Frame &frame, QSize output)
{
    // The frame fills the output, so the picture's pixels must stand at least 1.6 times as dense.
    const QRect area = frameArea(picture, frame).frame();
    // An empty area asks for 1.6 times the output each way: 1920 × 1080 gives 3072 × 1728.
    if (area.isEmpty())
        return output * 8 / 5;
    const auto needed = [](int target, int pictureSide, int frameSide) {
        // Scaled by how much of the picture the frame uses. Filling 1920 × 1080 from rows 1080
        // tall of a 1920 × 1200 picture gives ceil(1920 × 1.6) = 3072 by ceil(1080 × 1.6 × 1200 /
        // 1080) = 1920.
        return int(std::ceil(target * 1.6 * pictureSide / frameSide));
    };
    return QSize(needed(output.width(), picture.width(), area.width()),
                 needed(output.height(), picture.height(), area.height()));
}

QRectF exactPlaceInFrame(QSize picture, const Frame &frame, QSize output)
{
    const QRectF whole(QPointF(0, 0), QSizeF(output));
    const FramedArea area = frameArea(picture, frame);
    // With no bars, the picture's part covers the whole output.
    if (area.bars.isNull())
        return whole;
    // From the picture's shape alone, not its bars in pixels, so that a picture decoded at a
    // reduced scale lands on the same place of the frame as the whole one.
    const double ratio = double(picture.width()) * frame.screen.height / (double(picture.height()) * frame.screen.width);
    // ratio is the picture's shape over the screen's. Bars above and below mean the picture is
    // wider (ratio above 1), so its height on the output is height / ratio.
    if (area.bars.top() + area.bars.bottom() > 0) {
        const double h = std::clamp(output.height() / ratio, 1.0, double(output.height()));
        return QRectF(0, (output.height() - h) / 2, output.width(), h);
    }
    // 1920 × 1200 on 16:9 gives ratio 0.9, so on a 1920 × 1080 output the picture is 1728 wide,
    // starting at 96.
    const double w = std::clamp(output.width() * ratio, 1.0, double(output.width()));
    return QRectF((output.width() - w) / 2, 0, w, output.height());
}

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
    // Example: edge 96.4 with scale 1.2 moving left misses by 0.4 at k = 0, 0.2 at k = 1, and 0 at
    // k = 2, giving {2, 94}.
    for (int k = 0; k <= kMostPixels; ++k) {
        const double at = edge + direction * k * scale;
        const double miss = std::abs(at - std::round(at));
        // Only a clearly smaller miss replaces the best, so the fewest pixels win near-ties.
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

// Widens the source outward by whole source pixels until each edge falls on, or near, a whole
// frame pixel. It resizes that widened area to whole frame pixels, places it on the output, then
// shades the pixels where the picture ends against the bars.
Result<Picture> placeArea(const Picture &picture, const QRect &source, const QRectF &exact, QSize output)
{
    const QRect inside = source.intersected(QRect(QPoint(0, 0), picture.size()));
    if (inside != source || source.isEmpty() || exact.width() <= 0 || exact.height() <= 0)
        return picture.copyArea(source); // the error for an area that is not there
    // Frame pixels per source pixel, each way.
    const double scaleX = exact.width() / source.width();
    const double scaleY = exact.height() / source.height();
    const auto [left, placedLeft] = wholeEdge(exact.left(), scaleX, -1);
    const auto [right, placedRight] = wholeEdge(exact.right(), scaleX, +1);
    const auto [top, placedTop] = wholeEdge(exact.top(), scaleY, -1);
    const auto [bottom, placedBottom] = wholeEdge(exact.bottom(), scaleY, +1);
    // The widened area may reach past the picture's edges; those parts are filled by repeat below.
    const QRect widened(QPoint(source.left() - left, source.top() - top),
                        QPoint(source.right() + right, source.bottom() + bottom));
    // The placed size is at least 1 each way, even when the edges round together.
    const QSize placed(std::max(1, placedRight - placedLeft), std::max(1, placedBottom - placedTop));
    const QRect pictureRect(QPoint(0, 0), picture.size());
    auto shown = picture.framedArea(widened);
    // Beyond the picture's own edge the columns (rows) resized along repeat its last one, so that
    // the resize sees no black there; the black comes after it, cut at exact.
    const QRect within = widened.intersected(pictureRect);
    // Stretches a one-pixel line of the picture over into, a strip past its edge, and pastes it at
    // into's place within shown. An empty strip, or an earlier failure in shown, leaves shown as
    // it is.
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
    // How many columns or rows the widened area reaches past the picture on each side; 0 where it
    // stays inside.
    const int outLeft = within.left() - widened.left(), outRight = widened.right() - within.right();
    const int outTop = within.top() - widened.top(), outBottom = widened.bottom() - within.bottom();
    // All four strips are pasted before any result is read; the first failure found is returned.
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
    // A reduction to at most twice the placed size each way comes first, then a resize to the
    // placed size exactly.
    const QSize near = shown.value().size().boundedTo(placed * 2);
    if (near != shown.value().size())
        shown = shown.value().shrunk(near);
    if (shown && shown.value().size() != placed)
        shown = shown.value().resized(placed);
    if (!shown)
        return shown;
    // Placing the output-sized rectangle at minus the placed corner puts shown's top-left at
    // (placedLeft, placedTop).
    auto framed = shown.value().framedArea(QRect(QPoint(-placedLeft, -placedTop), output));
    // If the widened area stayed inside the picture, no edge meets a bar, so there is nothing to
    // shade.
    if (!framed || (outLeft | outRight | outTop | outBottom) == 0)
        return framed;
    // Where the picture ends, black: the pixel its edge cuts takes the part of it that the
    // picture covers, as a screen shows such an edge.
    QImage frame = framed.value().toImage().convertToFormat(QImage::Format_RGB32);
    // The fraction of a pixel inside from to to, cut only on sides where the picture ended. With
    // exact.left() = 96.4, pixel 96 gets 0.6.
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
            // A pixel's cover is the product of its column's and row's cover. Whole pixels are
            // kept; others fade toward black by that fraction.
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

Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output)
{
    if (picture.isNull())
        return picture.resized(output); // the error for a missing picture
    // A finished frame already at the output size is returned as it is.
    if (picture.isFinishedFrame() && picture.size() == output)
        return picture;
    // The picture lands exactly where the shapes put it, its edge against the bars drawn as a
    // screen draws such an edge (placeArea()); the bars never take memory at its own size.
    return placeArea(picture, frameArea(picture.size(), frame).source, exactPlaceInFrame(picture.size(), frame, output),
                     output);
}

std::vector<Frame> listedFrames()
{
    std::vector<Frame> frames{Frame{}};
    for (const ScreenShape &shape : listedShapes())
        for (const Framing framing : {Framing::Fill, Framing::Fit})
            frames.push_back(Frame{framing, shape, {0.5, 0.5}});
    return frames;
}

Result<Picture> loadForFrames(const QString &path, const std::vector<Frame> &frames, QSize output)
{
    // An empty list also counts as only Stretch.
    const bool onlyStretch = std::all_of(frames.begin(), frames.end(), [](const Frame &frame) {
        return frame.framing == Framing::Stretch;
    });
    if (onlyStretch)
        return Picture::load(path, decodeSizeFor(QSize(), Frame{}, output));
    // Which part of the picture a frame uses depends on the picture's size, which its header
    // gives without decoding a pixel.
    const auto information = imaging::readFileInformation(path);
    if (!information)
        return information.error();
    QSize hint;
    // The hint is the largest need of any frame each way, so one decode serves them all.
    for (const Frame &frame : frames)
        hint = hint.expandedTo(decodeSizeFor(information.value().size(), frame, output));
    return Picture::load(path, hint);
}

Result<Picture> loadFramedPicture(const QString &path, const Frame &frame, QSize output)
{
    // Loads sized for this one frame, then frames it; a load error is returned as it is.
    auto loaded = loadForFrames(path, {frame}, output);
    if (!loaded)
        return loaded;
    return framePicture(loaded.value(), frame, output);
}

} // namespace mirelo::framing
