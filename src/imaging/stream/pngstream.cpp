#include "../colour/srgbchunks.h"
#include "../picture.h"
#include "boxshrinker.h"
#include "picturestream.h"
#include "shrinkpipe.h"

#include <QCoreApplication>
#include <QIODevice>

#include <spng.h>

#include <memory>

namespace mirelo::imaging {

namespace {

// The file's colour chunks, for the one sRGB test both PNG decoders share.
PngColourChunks colourChunksOf(spng_ctx *png)
{
    PngColourChunks chunks;
    std::uint8_t intent = 0;
    chunks.srgb = spng_get_srgb(png, &intent) == 0;
    if (double gamma = 0; spng_get_gama(png, &gamma) == 0)
        chunks.gamma = gamma;
    if (spng_chrm c{}; spng_get_chrm(png, &c) == 0) {
        chunks.primaries = PngColourChunks::Chromaticity{
                c.red_x, c.red_y, c.green_x, c.green_y, c.blue_x, c.blue_y, c.white_point_x, c.white_point_y};
    }
    return chunks;
}

struct ContextDeleter
{
    void operator()(spng_ctx *context) const { spng_ctx_free(context); }
};

int readFromDevice(spng_ctx *, void *user, void *into, std::size_t length)
{
    auto *file = static_cast<QIODevice *>(user);
    auto *bytes = static_cast<char *>(into);
    while (length > 0) {
        const qint64 got = file->read(bytes, qint64(length));
        if (got < 0)
            return SPNG_IO_ERROR;
        if (got == 0)
            return SPNG_IO_EOF;
        bytes += got;
        length -= std::size_t(got);
    }
    return 0;
}

// Ancillary chunks are kept in memory until the picture is done; a file made of huge text chunks
// must not make us hold them all.
constexpr std::size_t kMaxChunkBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxAncillaryBytes = 64 * 1024 * 1024;
// Besides its chunks the library holds a few rows (the one it inflates, the one before it for
// the filters, the one it hands out) and tables of a fixed size.
constexpr std::uint64_t kLibraryRows = 4;
constexpr std::uint64_t kLibraryTableBytes = 1024 * 1024;

} // namespace

StreamResult decodePngStream(QIODevice &file, const ShrinkPlan &plan, const ShrunkRowsOut &out)
{
    StreamBudget budget;
    budget.take({kMaxChunkBytes + kMaxAncillaryBytes + kLibraryTableBytes});
    // Each chunk's CRC already guards the compressed data, so its second checksum is skipped.
    const std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    spng_ctx *png = context.get();
    if (!png || spng_set_png_stream(png, readFromDevice, &file) != 0)
        return std::nullopt;
    spng_set_chunk_limits(png, kMaxChunkBytes, kMaxAncillaryBytes);
    spng_set_image_limits(png, std::uint32_t(kMaxPictureSide), std::uint32_t(kMaxPictureSide));

    spng_ihdr header{};
    if (const int status = spng_get_ihdr(png, &header); status != 0) {
        // The header is sound but larger than ours: that is the truth to tell.
        if (status == SPNG_EUSER_WIDTH || status == SPNG_EUSER_HEIGHT) {
            return StreamResult::refused(
                    ErrorCode::TooLarge,
                    QCoreApplication::translate("imaging",
                                                "the picture is more than the %1 pixels a side that "
                                                "Mirelo accepts")
                            .arg(kMaxPictureSide));
        }
        return std::nullopt;
    }
    // Passes of an interlaced picture come in an order a row sink cannot take.
    if (header.interlace_method != SPNG_INTERLACE_NONE)
        return std::nullopt;
    StreamHeader seen;
    seen.storedSize = QSize(int(std::min<std::uint32_t>(header.width, INT32_MAX)),
                            int(std::min<std::uint32_t>(header.height, INT32_MAX)));
    const std::optional<QSize> target = plan(seen);
    if (!target)
        return std::nullopt;
    const QSize boxTo = boxShrinkSize(seen.storedSize, *target);

    spng_trns transparency{};
    const bool hasTransparency = spng_get_trns(png, &transparency) == 0;
    const bool hasAlpha = header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                          header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA || hasTransparency;
    int format = SPNG_FMT_RGBA8;
    int channels = 4;
    int bits = 8;
    if (header.bit_depth == 16) {
        format = SPNG_FMT_RGBA16;
        bits = 16;
    } else if (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR && !hasTransparency) {
        format = SPNG_FMT_RGB8;
        channels = 3;
    } else if (header.color_type == SPNG_COLOR_TYPE_GRAYSCALE && !hasTransparency) {
        format = SPNG_FMT_G8;
        channels = 1;
    }

    // The library's rows are at most 8 bytes a pixel, whatever it decodes to.
    if (!budget.take({kLibraryRows, header.width, 8}) ||
        !BoxShrinker::reserve(budget, seen.storedSize, boxTo, channels) ||
        !ShrinkPipe::reserve(budget,
                             std::uint64_t(header.width) * std::uint64_t(channels) * std::uint64_t(bits / 8)))
        return needsTooMuchMemory();

    ShrunkPicture result;
    spng_iccp profile{};
    if (spng_get_iccp(png, &profile) == 0 && profile.profile_len > 0) {
        if (!budget.take({profile.profile_len}))
            return needsTooMuchMemory();
        result.colourProfile = QByteArray(profile.profile, qsizetype(profile.profile_len));
    } else if (!colourChunksSaySrgb(colourChunksOf(png))) {
        return std::nullopt; // colours given by gAMA or cHRM: the whole-picture path converts them
    }

    if (spng_decode_image(png, nullptr, 0, format, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0)
        return std::nullopt;
    std::size_t rowBytes = 0;
    if (spng_decoded_image_size(png, format, &rowBytes) != 0)
        return std::nullopt;
    rowBytes /= header.height;

    BoxShrinker shrinker(seen.storedSize, boxTo, channels, bits, hasAlpha);
    if (std::size_t(shrinker.rowSamples()) * std::size_t(bits / 8) != rowBytes)
        return std::nullopt;
    if (out)
        shrinker.sendRowsTo(out(shrinker.targetSize(), shrinker.resultChannels()));
    ShrinkPipe pipe(shrinker, rowBytes);
    for (std::uint32_t y = 0; y < header.height; ++y) {
        const int status = spng_decode_row(png, pipe.rowToFill(), rowBytes);
        // The call that decodes the last row says so.
        if (status != 0 && !(status == SPNG_EOI && y + 1 == header.height))
            return std::nullopt;
        pipe.rowFilled();
    }
    pipe.finish();
    // A file cut short after its last row is still cut short: the chunks up to its end must be
    // there and whole.
    if (!shrinker.isComplete() || spng_decode_chunks(png) != 0)
        return std::nullopt;
    result.takeFrom(shrinker);
    return result;
}

} // namespace mirelo::imaging
