#include "framing.h"

#include <algorithm>
#include <cmath>

namespace mirelo::framing {

namespace {

// Positions on a frame this close are one: far finer than a screen shows, far coarser than the
// rounding of the arithmetic that places them.
constexpr double kEpsilon = 1e-3;

// The centred rectangle of that shape (width to height) on an area of that size, as wide as the
// area when fullWidth, else as tall: it lies inside the area or reaches past it, as the shapes
// say.
QRectF centredOfShape(QSize size, double ratio, bool fullWidth)
{
    const double w = size.width(), h = size.height();
    if (fullWidth)
        return QRectF(0, (h - w / ratio) / 2, w, w / ratio);
    return QRectF((w - h * ratio) / 2, 0, h * ratio, h);
}

// shownBand() before it is rounded to whole pixels: where the screen's edges fall on the frame.
QRectF exactBand(QSize output, const ScreenShape &shape)
{
    return centredOfShape(output, shape.ratio(), double(output.width()) / output.height() < shape.ratio());
}

// The part of the picture that the screen shows, bars included, in the picture's pixels. Fit's
// bars come from the shapes alone, not rounded to whole pixels of the picture: a picture decoded
// at a reduced scale lands on the same place of the frame as the whole one.
QRectF shownArea(QSize picture, const Frame &frame)
{
    const FramedArea area = frameArea(picture, frame);
    if (frame.framing != Framing::Fit || area.bars.isNull())
        return QRectF(area.frame());
    return centredOfShape(picture, frame.screen.ratio(), area.bars.top() + area.bars.bottom() > 0);
}

// The screen's edge falls inside a row (or column) of the frame, which the game's filter blends
// with its neighbour: where the picture ends at the screen's edge, that row is all picture, so
// that no dark seam runs along the edge of the screen.
QImage finishEdges(QImage frame, const QRectF &exact, const QRect &placed, const QRectF &band)
{
    // Copies line from onto line to, within placed; lines are whole columns or rows of the frame.
    const auto copyLine = [&](bool vertical, int from, int to) {
        const int size = vertical ? frame.width() : frame.height();
        if (from < 0 || to < 0 || from >= size || to >= size)
            return;
        const QRect across = placed.intersected(QRect(QPoint(0, 0), frame.size()));
        const int first = vertical ? across.top() : across.left();
        const int last = vertical ? across.bottom() : across.right();
        for (int i = first; i <= last; ++i)
            frame.setPixel(vertical ? QPoint(to, i) : QPoint(i, to),
                           frame.pixel(vertical ? QPoint(from, i) : QPoint(i, from)));
    };
    const auto finish = [&](bool vertical, double edge, double bandEdge, int placedFirst, bool start) {
        // The pixel the edge cuts, and how much of it lies on the picture's side.
        const int cut = int(std::floor(edge + (start ? kEpsilon : -kEpsilon)));
        const double coverage = start ? cut + 1 - edge : edge - cut;
        if (coverage >= 1 - kEpsilon || coverage <= kEpsilon || std::abs(edge - bandEdge) >= kEpsilon)
            return;
        copyLine(vertical, placedFirst, cut);
    };
    finish(true, exact.left(), band.left(), placed.left(), true);
    finish(true, exact.right(), band.right(), placed.right(), false);
    finish(false, exact.top(), band.top(), placed.top(), true);
    finish(false, exact.bottom(), band.bottom(), placed.bottom(), false);
    return frame;
}

// The frame under Rule::Cover when the screen shows only a band of it: the framed area fills the
// band, and the same scale carries the rest of the picture around it.
Result<Picture> coverFrame(const Picture &picture, const Frame &frame, QSize output)
{
    const QRectF band = exactBand(output, frame.screen);
    const QRectF area = shownArea(picture.size(), frame);
    const double scaleX = band.width() / area.width();
    const double scaleY = band.height() / area.height();
    const auto toPicture = [&](double frameX, double frameY) {
        return QPointF(area.left() + (frameX - band.left()) / scaleX,
                       area.top() + (frameY - band.top()) / scaleY);
    };
    const QPointF from = toPicture(0, 0);
    const QPointF to = toPicture(output.width(), output.height());
    const QRect source(
            QPoint(int(std::floor(std::max(0.0, from.x()))), int(std::floor(std::max(0.0, from.y())))),
            QPoint(int(std::ceil(std::min<double>(picture.size().width(), to.x()))) - 1,
                   int(std::ceil(std::min<double>(picture.size().height(), to.y()))) - 1));
    if (source.isEmpty()) {
        QImage black(output, QImage::Format_RGB32);
        black.fill(Qt::black);
        return Picture::fromImage(black);
    }
    const auto toFrame = [&](double x, double y) {
        return QPointF(band.left() + (x - area.left()) * scaleX, band.top() + (y - area.top()) * scaleY);
    };
    const QRectF exact(toFrame(source.left(), source.top()),
                       toFrame(source.left() + source.width(), source.top() + source.height()));
    auto framed = placeArea(picture, source, exact, output);
    if (!framed)
        return framed;
    // The pixels the picture covers whole.
    const QRect whole(QPoint(int(std::ceil(exact.left() - kEpsilon)), int(std::ceil(exact.top() - kEpsilon))),
                      QPoint(int(std::floor(exact.right() + kEpsilon)) - 1,
                             int(std::floor(exact.bottom() + kEpsilon)) - 1));
    return Picture::fromImage(
            finishEdges(framed.value().toImage().convertToFormat(QImage::Format_RGB32), exact, whole, band));
}

} // namespace

Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output, Rule rule)
{
    if (picture.isNull())
        return picture.resized(output); // the error for a missing picture
    if (picture.isFinishedFrame() && picture.size() == output)
        return picture;
    const QSize shape(frame.screen.width, frame.screen.height);
    if (rule == Rule::Cover && !output.isEmpty() &&
        shownBand(output, rule, shape) != QRect(QPoint(0, 0), output))
        return coverFrame(picture, frame, output);
    // Under Rule::Stretch the picture lands exactly where the shapes put it, its edge against the
    // bars drawn as a screen draws such an edge (placeArea()); the bars never take memory at its
    // own size.
    return placeArea(picture, frameArea(picture.size(), frame).source,
                     exactPlaceInFrame(picture.size(), frame, output), output);
}

} // namespace mirelo::framing
