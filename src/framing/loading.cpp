#include "framing.h"

#include <algorithm>
#include <cmath>

namespace mirelo::framing {

namespace {

// The size a picture of that size may be decoded down to and still give the pixels of frame
// made at the size output: 1.6 times, in each direction, what the frame needs of it. Closer to
// the final size, a decoder's reduced-scale blur starts to show next to a resize of every pixel.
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

} // namespace

QSize decodeSizeForFrames(QSize picture, const std::vector<Frame> &frames, QSize output)
{
    QSize needed;
    for (const Frame &frame : frames)
        needed = needed.expandedTo(decodeSizeFor(picture, frame, output));
    return needed;
}

bool decodedFinelyFor(QSize decoded, QSize picture, const std::vector<Frame> &frames, QSize output)
{
    // A decoder never goes below what it was asked for, nor above the picture itself.
    const QSize needed = decodeSizeForFrames(picture, frames, output).boundedTo(picture);
    return decoded.width() >= needed.width() && decoded.height() >= needed.height();
}

namespace {

// Decoded as small as every frame allows; source is a path or a picture's bytes, read alike.
template<typename Source>
Result<Picture> loadSourceForFrames(const Source &source, const std::vector<Frame> &frames, QSize output)
{
    const bool onlyStretch = std::all_of(frames.begin(), frames.end(), [](const Frame &frame) {
        return frame.framing == Framing::Stretch;
    });
    if (onlyStretch)
        return Picture::load(source, decodeSizeFor(QSize(), Frame{}, output));
    // Which part of the picture a frame uses depends on the picture's size, which its header
    // gives without decoding a pixel.
    const auto information = imaging::readFileInformation(source);
    if (!information)
        return information.error();
    return Picture::load(source, decodeSizeForFrames(information.value().size(), frames, output));
}

} // namespace

Result<Picture> loadForFrames(const QString &path, const std::vector<Frame> &frames, QSize output)
{
    return loadSourceForFrames(path, frames, output);
}

Result<Picture> loadForFrames(const imaging::PictureBytes &picture, const std::vector<Frame> &frames,
                              QSize output)
{
    return loadSourceForFrames(picture, frames, output);
}

Result<Picture> loadFramedPicture(const QString &path, const Frame &frame, QSize output)
{
    auto loaded = loadForFrames(path, {frame}, output);
    if (!loaded)
        return loaded;
    return framePicture(loaded.value(), frame, output);
}

} // namespace mirelo::framing
