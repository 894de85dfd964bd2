#include "framing.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace mirelo::framing {

namespace {

// a × b / c rounded to the nearest whole number, without floating-point surprises on sizes
// that divide exactly.
qint64 scaledRounded(qint64 a, qint64 b, qint64 c)
{
    return (2 * a * b + c) / (2 * c);
}

bool isWholeNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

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
        return std::abs(std::log(shape.ratio() / ratio));
    };
    return *std::min_element(
            listedShapes().begin(), listedShapes().end(),
            [&](const ScreenShape &a, const ScreenShape &b) { return distance(a) < distance(b); });
}

std::optional<QPointF> parseFocus(const QString &text)
{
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
    if (picture.isEmpty() || frame.framing == Framing::Stretch)
        return {whole, {}};
    const qint64 width = picture.width();
    const qint64 height = picture.height();
    const qint64 a = std::max(1, frame.screen.width);
    const qint64 b = std::max(1, frame.screen.height);
    // The picture's width at the screen's shape for its height, and its height for its width.
    const qint64 widthForHeight = std::max<qint64>(1, scaledRounded(height, a, b));
    const qint64 heightForWidth = std::max<qint64>(1, scaledRounded(width, b, a));
    const bool wider = width * b > height * a;
    const bool taller = width * b < height * a;

    if (frame.framing == Framing::Fill) {
        const QPointF focus = reachableFocus(picture, frame);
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
        return {whole, {}};
    }

    if (wider && heightForWidth > height) {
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
    const double halfWidth = std::min(1.0, shape / pictureShape) / 2.0;
    const double halfHeight = std::min(1.0, pictureShape / shape) / 2.0;
    return QPointF(std::clamp(focus.x(), halfWidth, 1.0 - halfWidth),
                   std::clamp(focus.y(), halfHeight, 1.0 - halfHeight));
}

QSize decodeSizeFor(QSize picture, const Frame &frame, QSize output)
{
    // The frame fills the output, so the picture's pixels must stand at least 1.6 times as dense.
    const QRect area = frameArea(picture, frame).frame();
    if (area.isEmpty())
        return output * 8 / 5;
    const auto needed = [](int target, int pictureSide, int frameSide) {
        return int(std::ceil(target * 1.6 * pictureSide / frameSide));
    };
    return QSize(needed(output.width(), picture.width(), area.width()),
                 needed(output.height(), picture.height(), area.height()));
}

QRect placedInFrame(QSize picture, const Frame &frame, QSize output)
{
    const QRect whole(QPoint(0, 0), output);
    const FramedArea area = frameArea(picture, frame);
    if (area.bars.isNull())
        return whole;
    // From the picture's shape alone, not its bars in pixels, so that a picture decoded at a
    // reduced scale lands on the same pixels of the frame as the whole one.
    const qint64 width = picture.width();
    const qint64 height = picture.height();
    const qint64 a = frame.screen.width;
    const qint64 b = frame.screen.height;
    QRect placed = whole;
    if (area.bars.top() + area.bars.bottom() > 0) {
        const int h = int(std::clamp<qint64>(scaledRounded(output.height(), height * a, width * b),
                                             1, output.height()));
        placed.setTop((output.height() - h) / 2);
        placed.setHeight(h);
    } else {
        const int w = int(std::clamp<qint64>(scaledRounded(output.width(), width * b, height * a), 1,
                                             output.width()));
        placed.setLeft((output.width() - w) / 2);
        placed.setWidth(w);
    }
    return placed;
}

Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output)
{
    if (picture.isNull())
        return picture.resized(output); // the error for a missing picture
    const FramedArea area = frameArea(picture.size(), frame);
    const QRect placed = placedInFrame(picture.size(), frame, output);
    auto shown = picture.framedArea(area.source);
    if (!shown)
        return shown;
    const QSize near = shown.value().size().boundedTo(placed.size() * 2);
    if (near != shown.value().size())
        shown = shown.value().shrunk(near);
    if (shown && shown.value().size() != placed.size())
        shown = shown.value().resized(placed.size());
    // The bars go around the resized picture, not through the resize: their edge stays sharp,
    // with no ringing of the filter, and bars never take memory at the picture's own size.
    if (!shown || placed.size() == output)
        return shown;
    return shown.value().framedArea(QRect(-placed.topLeft(), output));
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
    for (const Frame &frame : frames)
        hint = hint.expandedTo(decodeSizeFor(information.value().size(), frame, output));
    return Picture::load(path, hint);
}

Result<Picture> loadFramedPicture(const QString &path, const Frame &frame, QSize output)
{
    auto loaded = loadForFrames(path, {frame}, output);
    if (!loaded)
        return loaded;
    return framePicture(loaded.value(), frame, output);
}

} // namespace mirelo::framing
