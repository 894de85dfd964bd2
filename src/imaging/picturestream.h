#pragma once

// What the streaming decoders share. A streaming decoder reads a picture file a few rows at a
// time and hands each row to a BoxShrinker, so that a large picture is never held whole. It
// either delivers the shrunk picture or steps aside, leaving the file to the whole-picture
// decoder, which then also decides the error of a file it cannot read. None of this sees the
// imaging library.

#include "boxshrinker.h"

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace mirelo::imaging {

// What a header says that decides whether, and to what size, the picture is shrunk.
struct StreamHeader
{
    QSize storedSize;
    int orientation = 1; // as EXIF numbers it: 1 upright, 2 to 8 mirrored or turned
};

// The size to shrink the stored picture to, or none when the picture is not to be streamed
// (too large to read at all, or too small to gain anything).
using ShrinkPlan = std::function<std::optional<QSize>(const StreamHeader &)>;

// A picture shrunk as it was decoded: 16-bit samples, 3 (RGB) or 4 (RGBA) a pixel, rows top to
// bottom, still in the file's own orientation.
struct ShrunkPicture
{
    QSize size;
    int channels = 3;
    Samples samples;
    int orientation = 1;
    QByteArray colourProfile; // ICC, when the file carries one

    // The shrinker's result, once every row has gone through it.
    void takeFrom(BoxShrinker &shrinker)
    {
        size = shrinker.targetSize();
        channels = shrinker.resultChannels();
        samples = shrinker.takePixels();
    }
};

// Each decoder reads from the start of file; nullopt means it steps aside. The JPEG decoder
// also uses the decoder's own reduced scales on the way.
std::optional<ShrunkPicture> decodePngStream(QIODevice &file, const ShrinkPlan &plan);
std::optional<ShrunkPicture> decodeTiffStream(QIODevice &file, const ShrinkPlan &plan);
std::optional<ShrunkPicture> decodeJpegStream(QIODevice &file, const ShrinkPlan &plan);

} // namespace mirelo::imaging
