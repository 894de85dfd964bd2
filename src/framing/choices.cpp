/*
 * Turns the player's framing choices to and from the text the command line and settings use, and
 * names screen and picture shapes. Each parser returns nullopt on any text it rejects, so callers
 * can tell bad input from a value. Shapes are compared in three ways: by ratio on a logarithmic
 * scale (nearestListedShape), within 1 % (shapeName), or exactly by cross-multiplication
 * (namedShape). listedShapes() is the shared table: its order sets the default shape and decides
 * which name wins. Zooms pass through clampedZoom(), so stepping and parsing stay within kMinZoom
 * to kMaxZoom.
 */
#include "choices.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mirelo::framing {

namespace {

// Only ASCII digits, at most six of them, so toInt() cannot overflow and signs are refused. Spaces
// are refused too: parseScreenShape trims the whole text, but not around the colon, so "16 : 9"
// fails.
bool isWholeNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= 6 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// value is written even when the text is refused. NaN and infinities fail the isfinite check
// before the range is tested.
bool isFraction(const QString &text, double &value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

} // namespace

QString framingName(Framing framing)
{
    // Stretch breaks out to the shared return, so every path yields a name.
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
    // The names are matched case-insensitively against framingName(), so "FIT" gives Fit and every
    // name it writes parses back.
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
    // The order matters. front() (4:3) is the default for an empty size, and shapeName tries these
    // shapes before any other.
    static const std::vector<ScreenShape> shapes{{4, 3}, {5, 4}, {16, 10}, {16, 9}, {21, 9}};
    return shapes;
}

std::optional<ScreenShape> parseScreenShape(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // "16:9" gives 16 and 9. "1:5" passes this check but its ratio, 0.2, is below kMinScreenRatio.
    // "0:3" fails the width check.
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
    // The distance is the absolute logarithm of the ratio of ratios, so a shape twice as wide
    // weighs the same as one half as wide. For 2560 × 1080 (2.37), 21:9 is 0.016 away and 16:9 is
    // 0.288 away, so 21:9 is chosen.
    const double ratio = double(screen.width()) / screen.height();
    const auto distance = [ratio](const ScreenShape &shape) {
        return std::abs(std::log(shape.ratio() / ratio));
    };
    // min_element keeps the first of equally near shapes, so ties go to the earlier listed one.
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
    // The match is within 1 %. 3440 × 1440 (2.389) is 2.3 % off 21:9, so it falls through to
    // "2.39:1".
    for (const ScreenShape &shape : named)
        if (std::abs(shape.ratio() / ratio - 1.0) <= 0.01)
            return shape.toString();
    // Tall pictures are written with 1 first: 1000 × 2370 gives "1:2.37".
    return ratio >= 1.0 ? QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)
                        : QStringLiteral("1:%1").arg(1.0 / ratio, 0, 'f', 2);
}

QString stretchHint(QSize picture, const Frame &frame)
{
    if (picture.isEmpty() || frame.framing != Framing::Stretch)
        return QString();
    const double ratio = double(picture.width()) / picture.height();
    // change is above 1 when the screen is wider than the picture. A 4:3 picture on 16:9 gives
    // 1.78 / 1.33 = 1.33, so the hint says "widens".
    const double change = frame.screen.ratio() / ratio;
    if (std::abs(change - 1.0) <= kStretchTolerance)
        return QString();
    //: %1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices' captions.
    //: A line above the choices, with room for about 80 characters
    const QString widens = QCoreApplication::translate(
            "framing", "This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape");
    //: %1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices' captions.
    //: A line above the choices, with room for about 80 characters
    const QString narrows = QCoreApplication::translate(
            "framing",
            "This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape");
    return (change > 1.0 ? widens : narrows).arg(shapeName(picture), frame.screen.toString());
}

ScreenShape exactShape(QSize screen)
{
    if (screen.isEmpty())
        return nearestListedShape(screen);
    // 3440 × 1440 has divisor 80, giving 43:18.
    const int divisor = std::gcd(screen.width(), screen.height());
    const ScreenShape shape{screen.width() / divisor, screen.height() / divisor};
    if (shape.ratio() < kMinScreenRatio || shape.ratio() > kMaxScreenRatio)
        return nearestListedShape(screen);
    return shape;
}

ScreenShape namedShape(QSize screen)
{
    const ScreenShape exact = exactShape(screen);
    for (const ScreenShape &listed : listedShapes())
        if (qint64(listed.width) * exact.height == qint64(exact.width) * listed.height)
            return listed;
    return exact;
}

std::optional<QPointF> parseFocus(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    double x = 0.0;
    double y = 0.0;
    // isFraction trims each part, so "0.3, 0.7" is accepted.
    if (parts.size() != 2 || !isFraction(parts[0], x) || !isFraction(parts[1], y))
        return std::nullopt;
    return QPointF(x, y);
}

std::optional<double> parseZoom(const QString &text)
{
    bool ok = false;
    const double zoom = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(zoom) || zoom < kMinZoom || zoom > kMaxZoom)
        return std::nullopt;
    return zoom;
}

double clampedZoom(double zoom)
{
    // An infinite zoom, as well as NaN, becomes kMinZoom, not kMaxZoom.
    return std::isfinite(zoom) ? std::clamp(zoom, kMinZoom, kMaxZoom) : kMinZoom;
}

double steppedZoom(double zoom, int steps)
{
    constexpr double kStepsPerDoubling = 4.0;
    // Counted in steps from 1, so that stepping in and out again comes back to the same zoom and
    // reaches 1 and 8 exactly.
    const double at = std::log2(clampedZoom(zoom)) * kStepsPerDoubling;
    const double nearest = std::round(at);
    const double from = std::abs(at - nearest) < 1e-6 ? nearest : at;
    return clampedZoom(std::exp2((from + steps) / kStepsPerDoubling));
}

std::vector<Frame> listedFrames()
{
    // The list holds 11 frames: the default Frame{} (Stretch) first, then Fill and Fit on each of
    // the five shapes.
    std::vector<Frame> frames{Frame{}};
    for (const ScreenShape &shape : listedShapes())
        for (const Framing framing : {Framing::Fill, Framing::Fit})
            frames.push_back(Frame{framing, shape, {0.5, 0.5}});
    return frames;
}

} // namespace mirelo::framing
