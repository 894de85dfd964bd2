#pragma once

#include "base/error.h"
#include "imaging/picture.h"

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// How a picture becomes a frame of a given size (the game's 800 × 600 menu background, or a
// larger one). A game that stretches the frame over the whole screen needs a frame meant for a
// screen of another shape made at that shape and then brought to the frame's size: the stretch
// gives the proportions back. (For a game that covers the screen instead, see gameview.h.)
namespace mirelo::framing {

using imaging::Picture;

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

// "X,Y", fractions of the picture's width and height from 0 to 1 (0,0 the top left).
std::optional<QPointF> parseFocus(const QString &text);

// Everything that decides the frame besides the picture.
struct Frame
{
    Framing framing = Framing::Stretch;
    ScreenShape screen;         // ignored by Stretch
    QPointF focus = {0.5, 0.5}; // used by Fill only
};

// A picture's shape as a player names it: "4:3", "16:9", "3:2", or "2.37:1" when no common
// shape comes within 1 %.
QString shapeName(QSize picture);

// How far a picture's shape may differ from the screen's before Stretch visibly distorts it.
inline constexpr double kStretchTolerance = 0.03;

// One line telling that Stretch will distort a picture of that size on the frame's screen, and
// what keeps its shape instead; empty when the framing is not Stretch or the shapes are within
// kStretchTolerance of each other.
QString stretchHint(QSize picture, const Frame &frame);

// Where the frame lies on the picture, in the picture's pixels.
struct FramedArea
{
    QRect source;  // the part of the picture that is shown
    QMargins bars; // black added around it to reach the screen's shape

    // The frame itself, which reaches outside the picture where there are bars.
    QRect frame() const { return source.marginsAdded(bars); }
    friend bool operator==(const FramedArea &, const FramedArea &) = default;
};

// The frame of a picture of that size. Fill keeps the area inside the picture however far the
// focus lies towards an edge. A picture already of the screen's shape (to the pixel) gives the
// same area with every framing.
FramedArea frameArea(QSize picture, const Frame &frame);

// The focus that centres Fill's area where it really lies: focus moved only as far as the area
// can follow it within the picture.
QPointF reachableFocus(QSize picture, const Frame &frame);

// The size a picture of that size may be decoded down to and still give the pixels of frame
// made at the size output: 1.6 times, in each direction, what the frame needs of it. Closer to
// the final size, a decoder's reduced-scale blur starts to show next to a resize of every pixel.
QSize decodeSizeFor(QSize picture, const Frame &frame, QSize output);

// Where the picture's area lands in a frame of the size output, its edges where the shapes put
// them, between pixels; the rest of the frame is bars.
QRectF exactPlaceInFrame(QSize picture, const Frame &frame, QSize output);

// The area source of picture drawn on a frame of the size output over the rectangle exact (in
// the frame's pixels, edges anywhere between them), black where the picture has nothing: one
// Lanczos resize, after averaging a large picture down to twice the size. An edge of exact that
// falls between two pixels is not rounded: a few more of the picture's columns or rows (or of
// the black beyond it) are resized along, as many as bring the resize's own edge onto a whole
// pixel, so that the picture lands on exact to a twentieth of a pixel and its edge against
// black is drawn as a screen shows such an edge.
Result<Picture> placeArea(const Picture &picture, const QRect &source, const QRectF &exact, QSize output);

// The frame of the size output of a decoded picture: the area cut out, one Lanczos resize to its
// exact place in the frame (exactPlaceInFrame(), by placeArea()), black bars around it. A large
// picture is averaged down to twice the final size first, which costs little and stays within
// 40 dB of resizing every pixel.
// A picture marked as a finished frame (a background put together from its tiles) of that size
// is the frame already and comes back as it is, whatever the frame asks.
Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output);

// Every framing on every listed shape (focus centred; it does not change what a frame needs):
// what a picture kept for framing again must serve.
std::vector<Frame> listedFrames();

// Reads the picture at path, decoded as small as every frame of frames, made at the size output,
// allows.
Result<Picture> loadForFrames(const QString &path, const std::vector<Frame> &frames, QSize output);

// Reads the picture at path and makes its frame of the size output.
Result<Picture> loadFramedPicture(const QString &path, const Frame &frame, QSize output);

} // namespace mirelo::framing
