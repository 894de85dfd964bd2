#include "framing.h"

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

} // namespace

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
        // The largest area of the screen's shape, then zoom times smaller each way, its shape kept
        // as closely as whole pixels allow.
        qint64 w = wider ? std::min(widthForHeight, width) : width;
        qint64 h = taller ? std::min(heightForWidth, height) : height;
        if (const double zoom = clampedZoom(frame.zoom); zoom > kMinZoom) {
            if (!taller) {
                h = std::max<qint64>(1, std::llround(h / zoom));
                w = std::clamp<qint64>(scaledRounded(h, a, b), 1, w);
            } else {
                w = std::max<qint64>(1, std::llround(w / zoom));
                h = std::clamp<qint64>(scaledRounded(w, b, a), 1, h);
            }
        }
        const qint64 left = std::clamp<qint64>(std::llround(focus.x() * width - w / 2.0), 0, width - w);
        const qint64 top = std::clamp<qint64>(std::llround(focus.y() * height - h / 2.0), 0, height - h);
        return {QRect(int(left), int(top), int(w), int(h)), {}};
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
    const double zoom = clampedZoom(frame.zoom);
    const double halfWidth = std::min(1.0, shape / pictureShape) / 2.0 / zoom;
    const double halfHeight = std::min(1.0, pictureShape / shape) / 2.0 / zoom;
    return QPointF(std::clamp(focus.x(), halfWidth, 1.0 - halfWidth),
                   std::clamp(focus.y(), halfHeight, 1.0 - halfHeight));
}

Frame zoomedAround(QSize picture, const Frame &frame, double zoom, QPointF at)
{
    Frame zoomed = frame;
    zoomed.zoom = clampedZoom(zoom);
    // The area scales about at: its centre keeps its bearing from at, at the new scale.
    const QPointF centre = reachableFocus(picture, frame);
    zoomed.focus = at + (centre - at) * (clampedZoom(frame.zoom) / zoomed.zoom);
    zoomed.focus = reachableFocus(picture, zoomed);
    return zoomed;
}

bool partLooksSoft(QSize picture, const Frame &frame, QSize output, Rule rule)
{
    if (frame.framing != Framing::Fill || picture.isEmpty())
        return false;
    const QRect part = frameArea(picture, frame).source;
    const QRect shown = shownBand(output, rule, QSize(frame.screen.width, frame.screen.height));
    return qint64(part.width()) * part.height() < qint64(shown.width()) * shown.height();
}

QRect shownBand(QSize output, Rule rule, QSize screenShape)
{
    const QRect whole(QPoint(0, 0), output);
    if (rule == Rule::Stretch || output.isEmpty() || screenShape.isEmpty())
        return whole;
    const qint64 w = output.width();
    const qint64 h = output.height();
    const qint64 a = screenShape.width();
    const qint64 b = screenShape.height();
    if (w * b < h * a) { // the screen is wider than the frame: rows are cut
        const int shown = int(std::clamp<qint64>(scaledRounded(w, b, a), 1, h));
        return QRect(0, int((h - shown) / 2), int(w), shown);
    }
    if (w * b > h * a) { // narrower: columns are cut
        const int shown = int(std::clamp<qint64>(scaledRounded(h, a, b), 1, w));
        return QRect(int((w - shown) / 2), 0, shown, int(h));
    }
    return whole;
}

QRectF exactPlaceInFrame(QSize picture, const Frame &frame, QSize output)
{
    const QRectF whole(QPointF(0, 0), QSizeF(output));
    const FramedArea area = frameArea(picture, frame);
    if (area.bars.isNull())
        return whole;
    // From the picture's shape alone, not its bars in pixels, so that a picture decoded at a
    // reduced scale lands on the same place of the frame as the whole one.
    const double ratio =
            double(picture.width()) * frame.screen.height / (double(picture.height()) * frame.screen.width);
    if (area.bars.top() + area.bars.bottom() > 0) {
        const double h = std::clamp(output.height() / ratio, 1.0, double(output.height()));
        return QRectF(0, (output.height() - h) / 2, output.width(), h);
    }
    const double w = std::clamp(output.width() * ratio, 1.0, double(output.width()));
    return QRectF((output.width() - w) / 2, 0, w, output.height());
}

} // namespace mirelo::framing
