#pragma once

#include "framing/choices.h"

#include "base/error.h"
#include "imaging/picture.h"

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// How a picture becomes the frame the game draws: the 800 × 600 menu background, or a larger one.
// The player's choice (choices.h) says which part of the picture a screen of which shape shows;
// the game's rule says how it draws the frame on that screen, so each frame is made for a rule.
// GUI-free; every function may run on any thread.
namespace mirelo::framing {

using imaging::Picture;

// How the game draws a frame on a screen of another shape; its layout's mode says which
// (gameview::ruleOfMode()).
enum class Rule {
    Stretch, // mode "scaled": across by screen width / W, down by screen height / H, apart
    Cover,   // any other mode: one factor so that the frame covers the screen, centred, cut
};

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

// The frame zoomed to zoom (within kMinZoom to kMaxZoom) around the point at of the picture (in
// fractions of its width and height), which stays where it is on the screen: Fill's area grows
// or shrinks about it, then is kept within the picture.
Frame zoomedAround(QSize picture, const Frame &frame, double zoom, QPointF at);

// Whether Fill's area of a picture of that size (as its file holds it, every pixel) has fewer
// pixels than the part of a frame of the size output that a screen shows under rule: the frame
// enlarges it, and it looks soft. Never for the other framings, which show the whole picture.
bool partLooksSoft(QSize picture, const Frame &frame, QSize output, Rule rule);

// The part of a frame of the size output that a screen of that shape shows under rule, in the
// frame's pixels: all of it under Stretch; under Cover the largest centred area of the screen's
// shape.
QRect shownBand(QSize output, Rule rule, QSize screenShape);

// Where the picture's area lands in a frame of the size output made for Rule::Stretch, its edges
// where the shapes put them, between pixels; the rest of the frame is bars.
QRectF exactPlaceInFrame(QSize picture, const Frame &frame, QSize output);

// The area source of picture drawn on a frame of the size output over the rectangle exact (in
// the frame's pixels, edges anywhere between them), black where the picture has nothing: one
// Lanczos resize, after averaging a large picture down to twice the size (which costs little and
// stays within 40 dB of resizing every pixel). An edge of exact that falls between two pixels is
// not rounded: a few more of the picture's columns or rows (or of the black beyond it) are
// resized along, as many as bring the resize's own edge onto a whole pixel, so that the picture
// lands on exact to a twentieth of a pixel and its edge against black is drawn as a screen shows
// such an edge.
Result<Picture> placeArea(const Picture &picture, const QRect &source, const QRectF &exact, QSize output);

// The frame of the size output of a decoded picture that, drawn by the game under rule on a
// screen of the frame's shape, shows exactly the framed picture; each part placed by placeArea().
// Stretch: the area at its exact place (exactPlaceInFrame()), black bars around it; the game's
// stretch gives the proportions back. Cover: the picture keeps its proportions; the area fills
// the band the screen shows (shownBand()), and the rest of the frame continues the picture where
// the picture has more, black where it has none.
// A picture marked as a finished frame (a background put together from its tiles) of that size
// is the frame already and comes back as it is, whatever the frame asks.
Result<Picture> framePicture(const Picture &picture, const Frame &frame, QSize output,
                             Rule rule = Rule::Stretch);

// The size loadForFrames() asks the decoder for, at least, of a picture of the size picture (as
// its file holds it) so that every frame of frames can be made at the size output.
QSize decodeSizeForFrames(QSize picture, const std::vector<Frame> &frames, QSize output);

// Whether a picture of the size picture, decoded at the size decoded, is as fine as
// loadForFrames() would decode it for frames at the size output.
bool decodedFinelyFor(QSize decoded, QSize picture, const std::vector<Frame> &frames, QSize output);

// Reads the picture at path, decoded as small as every frame of frames, made at the size output,
// allows: 1.6 times, in each direction, what a frame needs of it.
Result<Picture> loadForFrames(const QString &path, const std::vector<Frame> &frames, QSize output);

// The same, of a picture handed over in memory.
Result<Picture> loadForFrames(const imaging::PictureBytes &picture, const std::vector<Frame> &frames,
                              QSize output);

// Reads the picture at path and makes its frame of the size output under Rule::Stretch.
Result<Picture> loadFramedPicture(const QString &path, const Frame &frame, QSize output);

} // namespace mirelo::framing
