#pragma once

// What the streaming decoders share. A streaming decoder reads a picture file a few rows at a
// time and hands each row to a BoxShrinker, so that a large picture is never held whole. It
// either delivers the shrunk picture or steps aside, leaving the file to the whole-picture
// decoder, which then also decides the error of a file it cannot read; only a file that asks
// for more memory than any picture within our limits needs is refused outright. None of this
// sees the imaging library.

#include "base/error.h"
#include "boxshrinker.h"
#include "streambudget.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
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

    // The shrinker's result, once every row has gone through it (no samples when they went to
    // a sink).
    void takeFrom(BoxShrinker &shrinker)
    {
        size = shrinker.targetSize();
        channels = shrinker.resultChannels();
        samples = shrinker.takePixels();
    }
};

// What a streaming decoder gives: the shrunk picture; nothing, when it steps aside; or the
// error of a file whose header asks for buffers that no picture within our limits needs (a tile
// larger than the picture, more memory than kMaxStreamBytes), which no decoder should then try.
// An error's description is the reason alone; the caller names the file.
class StreamResult
{
public:
    StreamResult(std::nullopt_t) {}
    StreamResult(ShrunkPicture picture) : m_picture(std::move(picture)) {}
    static StreamResult refused(ErrorCode code, QString reason)
    {
        StreamResult result(std::nullopt);
        result.m_refusal = Error::make(code, std::move(reason));
        return result;
    }

    explicit operator bool() const { return m_picture.has_value(); }
    ShrunkPicture *operator->() { return &*m_picture; }
    const ShrunkPicture *operator->() const { return &*m_picture; }
    ShrunkPicture &operator*() { return *m_picture; }
    const std::optional<Error> &refusal() const { return m_refusal; }

private:
    std::optional<ShrunkPicture> m_picture;
    std::optional<Error> m_refusal;
};

// The refusal of a decode that needs more memory than kMaxStreamBytes.
StreamResult needsTooMuchMemory();

// Where the shrunk rows go: called once with the shrunk picture's size and samples a pixel, before
// the first row, it gives the sink that takes each row as it is finished (on the thread that
// shrinks). Without one, or when it gives none, the rows are kept in the ShrunkPicture.
using ShrunkRowsOut = std::function<ShrunkRowSink(QSize size, int channels)>;

// Each decoder reads from the start of file. The JPEG decoder also uses the decoder's own
// reduced scales on the way.
StreamResult decodePngStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out = {});
StreamResult decodeTiffStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out = {});
StreamResult decodeJpegStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out = {});

} // namespace mirelo::imaging
