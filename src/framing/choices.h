#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What a player chooses about a frame, in the words the command line, the settings and the
// window share.
namespace mirelo::framing {

enum class Framing {
    Stretch, // the whole picture stretched, its aspect ratio not kept
    Fill,    // the largest area of the screen's shape, around the focus point
    Fit,     // the whole picture, centred, with black bars to the screen's shape
};

// "stretch", "fill", "fit": the names the command line and the settings use.
QString framingName(Framing framing);
std::optional<Framing> parseFraming(const QString &name);

// A screen's shape, width to height, as a player names it: 16:9, not 1.78.
struct ScreenShape
{
    int width = 4;
    int height = 3;

    double ratio() const { return double(width) / height; }
    QString toString() const; // "16:9"
    friend bool operator==(const ScreenShape &, const ScreenShape &) = default;
};

// Shapes from 1:4 to 4:1 are accepted; wider or taller screens do not exist.
inline constexpr double kMinScreenRatio = 0.25;
inline constexpr double kMaxScreenRatio = 4.0;

// The shapes of screens players have: 4:3, 5:4, 16:10, 16:9, 21:9.
const std::vector<ScreenShape> &listedShapes();
// "W:H" with whole numbers, the ratio within the accepted range.
std::optional<ScreenShape> parseScreenShape(const QString &text);
// The listed shape closest to a screen of that size (closest in ratio, wider and narrower
// weighed alike); 4:3 for an empty size.
ScreenShape nearestListedShape(QSize screen);

// The exact shape of a screen of that size, reduced by the greatest common divisor: 3440 × 1440
// is 43:18. A shape outside the accepted range, or an empty size, gives the nearest listed shape.
ScreenShape exactShape(QSize screen);
// The shape of a screen of that size as players name it: a listed shape when it has that ratio
// (1680 × 1050 is 16:10, not 8:5), else exactShape().
ScreenShape namedShape(QSize screen);

// "X,Y", fractions of the picture's width and height from 0 to 1 (0,0 the top left).
std::optional<QPointF> parseFocus(const QString &text);

// How far Fill may zoom into the picture: from its largest area of the screen's shape (1) to an
// area a eighth of its width and height (8).
inline constexpr double kMinZoom = 1.0;
inline constexpr double kMaxZoom = 8.0;

// Everything that decides the frame besides the picture.
struct Frame
{
    Framing framing = Framing::Stretch;
    ScreenShape screen;         // ignored by Stretch
    QPointF focus = {0.5, 0.5}; // used by Fill only
    double zoom = kMinZoom;     // used by Fill only: its area is this many times smaller each way
};

// A zoom from kMinZoom to kMaxZoom, decimals allowed ("2", "3.5").
std::optional<double> parseZoom(const QString &text);
// zoom within kMinZoom to kMaxZoom; what is not a number is kMinZoom.
double clampedZoom(double zoom);
// zoom moved by steps (a wheel notch or a key press each; negative zooms out), four steps to each
// doubling so that twelve take 1 to 8; within kMinZoom to kMaxZoom.
double steppedZoom(double zoom, int steps);

// Every framing on every listed shape (focus centred; it does not change what a frame needs):
// what a picture kept for framing again must serve.
std::vector<Frame> listedFrames();

// A picture's shape as a player names it: "4:3", "16:9", "3:2", or "2.37:1" when no common
// shape comes within 1 %.
QString shapeName(QSize picture);

// How far a picture's shape may differ from the screen's before Stretch visibly distorts it.
inline constexpr double kStretchTolerance = 0.03;

// One line telling that Stretch will distort a picture of that size on the frame's screen, and
// what keeps its shape instead; empty when the framing is not Stretch or the shapes are within
// kStretchTolerance of each other.
QString stretchHint(QSize picture, const Frame &frame);

} // namespace mirelo::framing
