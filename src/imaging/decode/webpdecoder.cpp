/*
 * Decodes WebP data held in memory. parse reads the bitstream features, checks the canvas against
 * the decode limits and fetches an ICC profile through the demuxer. readWebpHeader stops there,
 * while decodeWebp goes on to decode either an animation's first frame or a still picture, shrunk
 * during decoding when a minimum size is given. The returned picture reads its rows through raw
 * pointers into libwebp memory, which the shared owner stored beside them keeps alive.
 */
#include "directdecoding.h"

#include <QCoreApplication>

#include <webp/decode.h>
#include <webp/demux.h>

#include <climits>
#include <memory>
#include <new>

namespace mirelo::imaging {

namespace {

struct DemuxDeleter
{
    void operator()(WebPDemuxer *demux) const { WebPDemuxDelete(demux); }
};
using Demux = std::unique_ptr<WebPDemuxer, DemuxDeleter>;

struct AnimDecoderDeleter
{
    void operator()(WebPAnimDecoder *decoder) const { WebPAnimDecoderDelete(decoder); }
};

// Owns a still picture's decoded output. The destructor frees the buffer libwebp allocated into
// config.output, so rows stay readable for as long as a shared pointer to this struct lives.
struct DecodedBuffer
{
    WebPDecoderConfig config;
    ~DecodedBuffer() { WebPFreeDecBuffer(&config.output); }
};

Error damaged()
{
    return Error::make(ErrorCode::Damaged,
                       QCoreApplication::translate("imaging", "the WebP data is damaged or cut short"));
}

WebPData dataOf(const QByteArray &bytes)
{
    return {reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())};
}

struct Parsed
{
    DirectHeader header;
    bool animated = false;
    QByteArray colourProfile;
};

// The container's canvas and flags, its colour profile, the size checked against the limits.
Result<Parsed> parse(const QByteArray &bytes, const DecodeLimits &limits)
{
    WebPBitstreamFeatures features{};
    // Only the headers are read here. Any status other than OK means libwebp does not accept the
    // data as WebP.
    if (WebPGetFeatures(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()),
                        &features) != VP8_STATUS_OK)
        return damaged();
    Parsed parsed;
    parsed.header.size = QSize(features.width, features.height);
    parsed.header.alpha = features.has_alpha;
    parsed.header.bitsPerPixel = features.has_alpha ? 32 : 24;
    parsed.animated = features.has_animation;
    // A zero or negative side counts as damage, and is checked before the limits are.
    if (parsed.header.size.isEmpty())
        return damaged();
    if (!withinLimits(features.width, features.height, limits))
        return pictureTooLarge(parsed.header.size, limits);
    const WebPData data = dataOf(bytes);
    // A demuxer that cannot be made only costs the colour profile; the header is still returned.
    const Demux demux(WebPDemux(&data));
    if (demux && (WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & ICCP_FLAG)) {
        WebPChunkIterator chunk{};
        // libwebp numbers chunks from 1, so this asks for the first ICCP chunk. An empty chunk
        // leaves the profile empty.
        if (WebPDemuxGetChunk(demux.get(), "ICCP", 1, &chunk) && chunk.chunk.size > 0)
            parsed.colourProfile = QByteArray(reinterpret_cast<const char *>(chunk.chunk.bytes),
                                              qsizetype(chunk.chunk.size));
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    return parsed;
}

// The first frame of an animation, laid on its canvas as a viewer shows it.
Result<DirectPicture> firstFrame(const QByteArray &bytes, const Parsed &parsed)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return damaged();
    // Frames are always composed as RGBA, so the result has four channels even when the file has
    // no alpha.
    options.color_mode = MODE_RGBA;
    options.use_threads = 0;
    const WebPData data = dataOf(bytes);
    // Shared so the returned picture can keep the decoder as its owner, because the canvas from
    // WebPAnimDecoderGetNext belongs to the decoder.
    std::shared_ptr<WebPAnimDecoder> decoder(WebPAnimDecoderNew(&data, &options), AnimDecoderDeleter());
    WebPAnimInfo info{};
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info))
        return damaged();
    uint8_t *canvas = nullptr;
    int timestamp = 0;
    // Rows are indexed with the width taken from the features. A canvas of any other size is
    // refused rather than read with the wrong stride.
    if (info.canvas_width != uint32_t(parsed.header.size.width()) ||
        info.canvas_height != uint32_t(parsed.header.size.height()) ||
        !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp) || !canvas)
        return damaged();
    DirectPicture picture;
    picture.size = parsed.header.size;
    picture.channels = 4;
    picture.bits = 8;
    const size_t stride = size_t(picture.size.width()) * 4;
    // Canvas rows are packed: on a canvas 100 pixels wide, row y starts at canvas + y * 400.
    picture.row = [canvas, stride](int y) -> const void * { return canvas + size_t(y) * stride; };
    picture.owner = decoder;
    return picture;
}

} // namespace

Result<DirectHeader> readWebpHeader(const QByteArray &bytes, const DecodeLimits &limits)
{
    auto parsed = parse(bytes, limits);
    if (!parsed)
        return parsed.error();
    return parsed.value().header;
}

Result<DirectPicture> decodeWebp(const QByteArray &bytes, QSize atLeast, const DecodeLimits &limits)
{
    auto parsedResult = parse(bytes, limits);
    if (!parsedResult)
        return parsedResult.error();
    const Parsed &parsed = parsedResult.value();
    Result<DirectPicture> result = damaged();
    try {
        if (parsed.animated) {
            result = firstFrame(bytes, parsed);
        } else {
            // libwebp decodes straight to a smaller size, averaging as it goes: a large picture
            // never exists whole at its own size.
            auto buffer = std::make_shared<DecodedBuffer>();
            WebPDecoderConfig &config = buffer->config;
            if (!WebPInitDecoderConfig(&config))
                return damaged();
            // An empty atLeast decodes at full size. Otherwise, when shrinkSize gives a target,
            // libwebp scales as it decodes.
            if (const std::optional<QSize> target =
                        atLeast.isEmpty() ? std::nullopt : shrinkSize(parsed.header.size, atLeast)) {
                config.options.use_scaling = 1;
                config.options.scaled_width = target->width();
                config.options.scaled_height = target->height();
            }
            // The output mode must match the channel count set below: RGBA for 4 channels, RGB for
            // 3.
            config.output.colorspace = parsed.header.alpha ? MODE_RGBA : MODE_RGB;
            if (WebPDecode(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()),
                           &config) != VP8_STATUS_OK)
                return damaged();
            const WebPRGBABuffer &rgba = config.output.u.RGBA;
            DirectPicture picture;
            picture.size = QSize(config.output.width, config.output.height);
            picture.channels = parsed.header.alpha ? 4 : 3;
            picture.bits = 8;
            // Checks the buffer libwebp filled before any row pointer is handed out. A stride
            // shorter than a row of samples would make rows overlap.
            if (picture.size.isEmpty() || !rgba.rgba || rgba.stride < picture.size.width() * picture.channels)
                return damaged();
            const uint8_t *pixels = rgba.rgba;
            const size_t stride = size_t(rgba.stride);
            picture.row = [pixels, stride](int y) -> const void * { return pixels + size_t(y) * stride; };
            picture.owner = buffer;
            result = std::move(picture);
        }
    } catch (const std::bad_alloc &) {
        // A failed allocation in either branch, such as make_shared, is reported as a lack of
        // resources rather than as damage.
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "out of memory"));
    }
    // The profile found by parse is attached only to a successful result, whichever branch
    // produced it.
    if (result)
        result.value().colourProfile = parsed.colourProfile;
    return result;
}

} // namespace mirelo::imaging
