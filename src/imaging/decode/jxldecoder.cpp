/*
 * Decodes JPEG XL data with libjxl, either just far enough to read the basic information or
 * through the first displayed frame. Every allocation the decoder makes goes through a counted
 * allocator that refuses requests beyond the memory limit. One run function drives the decoder's
 * event loop for both entry points. decodeJxl keeps the pixel buffer in a shared JxlRun whose
 * ownership passes to the returned picture, so the row accessor stays valid after the decoder is
 * destroyed.
 */
#include "directdecoding.h"

#include <QCoreApplication>

#include <jxl/decode.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace mirelo::imaging {

namespace {

// Hands libjxl its memory and counts it, so that a file whose decoding would need more than the
// limit fails cleanly instead of taking the machine's memory.
struct CountedMemory
{
    // Upper bound in bytes on what the decoder may hold at once; set from the decode limits before
    // the decoder is created.
    qint64 limit = 0;
    qint64 used = 0;
    bool exceeded = false;
    // Points libjxl at this object, so both callbacks get it back as their opaque pointer; a
    // CountedMemory must therefore not be copied or moved while a decoder uses it.
    JxlMemoryManager manager{this, &CountedMemory::allocate, &CountedMemory::release};

    // Each block starts with its size, kept at the alignment malloc gives.
    static constexpr size_t kHeader = alignof(std::max_align_t);

    static void *allocate(void *opaque, size_t size)
    {
        auto *self = static_cast<CountedMemory *>(opaque);
        // The subtraction cannot go negative, because used only grows after passing this check:
        // with a limit of 100 and 95 used, a request for 10 bytes is refused.
        if (size > size_t(self->limit - self->used)) {
            self->exceeded = true;
            return nullptr;
        }
        // The size is stored in the kHeader bytes before the returned address, so release can
        // subtract exactly what was counted; the header keeps the returned address at malloc's
        // alignment.
        auto *block = static_cast<unsigned char *>(std::malloc(size + kHeader));
        if (!block)
            return nullptr;
        *reinterpret_cast<size_t *>(block) = size;
        self->used += qint64(size);
        return block + kHeader;
    }
    static void release(void *opaque, void *address)
    {
        if (!address)
            return;
        auto *self = static_cast<CountedMemory *>(opaque);
        // Steps back over the header written by allocate to recover the block's start and its
        // counted size.
        unsigned char *block = static_cast<unsigned char *>(address) - kHeader;
        self->used -= qint64(*reinterpret_cast<size_t *>(block));
        std::free(block);
    }
};

struct DecoderDestroyer
{
    void operator()(JxlDecoder *decoder) const { JxlDecoderDestroy(decoder); }
};

// One decoding run: the decoder with its counted memory, and the pixels it writes into.
struct JxlRun
{
    // Declared before the decoder so that it is destroyed after it: destroying the decoder still
    // calls release on this manager.
    CountedMemory memory;
    std::unique_ptr<JxlDecoder, DecoderDestroyer> decoder;
    // The output pixels, allocated outside the counted manager; their size is checked against the
    // limit separately before the buffer is set.
    std::vector<uint8_t> bytes;
};

Error damaged(const QString &why = QCoreApplication::translate("imaging", "the JPEG XL data is damaged"))
{
    return Error::make(ErrorCode::Damaged, why);
}

// A refusal by the counted allocator is reported as a lack of resources, with the limit in MiB;
// any other decoder failure is reported as damage.
Error failed(const JxlRun &run)
{
    if (run.memory.exceeded) {
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate(
                                   "imaging", "decoding it needs more than the %1 MiB that Mirelo allows")
                                   .arg(run.memory.limit / (1024 * 1024)));
    }
    return damaged();
}

JxlColorEncoding srgb(bool grey)
{
    JxlColorEncoding encoding{};
    encoding.color_space = grey ? JXL_COLOR_SPACE_GRAY : JXL_COLOR_SPACE_RGB;
    encoding.white_point = JXL_WHITE_POINT_D65;
    encoding.primaries = JXL_PRIMARIES_SRGB;
    encoding.transfer_function = JXL_TRANSFER_FUNCTION_SRGB;
    encoding.rendering_intent = JXL_RENDERING_INTENT_RELATIVE;
    return encoding;
}

// Reads up to the basic information, or through the first frame when pixels is given: the
// header's size is checked before any pixel is decoded.
Result<DirectHeader> run(JxlRun &state, const QByteArray &bytes, const DecodeLimits &limits,
                         DirectPicture *pixels)
{
    state.memory.limit = limits.maxMemoryBytes;
    // A fresh decoder for each run; resetting replaces any earlier one, and a null result means it
    // could not be created.
    state.decoder.reset(JxlDecoderCreate(&state.memory.manager));
    JxlDecoder *decoder = state.decoder.get();
    if (!decoder)
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "out of memory"));
    int events = JXL_DEC_BASIC_INFO;
    if (pixels)
        events |= JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE;
    if (JxlDecoderSubscribeEvents(decoder, events) != JXL_DEC_SUCCESS ||
        JxlDecoderSetUnpremultiplyAlpha(decoder, JXL_TRUE) != JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(decoder, reinterpret_cast<const uint8_t *>(bytes.constData()),
                           size_t(bytes.size())) != JXL_DEC_SUCCESS)
        return failed(state);
    // Closing the input tells the decoder that all the data is already given, so a later request
    // for more input means the file is truncated.
    JxlDecoderCloseInput(decoder);

    DirectHeader header;
    JxlBasicInfo info{};
    JxlPixelFormat format{};
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder);
        switch (status) {
        case JXL_DEC_BASIC_INFO: {
            if (JxlDecoderGetBasicInfo(decoder, &info) != JXL_DEC_SUCCESS)
                return failed(state);
            // The decoder turns the picture upright, as the header's orientation asks.
            const bool turned = info.orientation >= JXL_ORIENT_TRANSPOSE;
            // Orientations from transpose onward swap the axes, so a stored 300 × 200 picture with
            // such an orientation is reported as 200 × 300.
            const qint64 width = turned ? info.ysize : info.xsize;
            const qint64 height = turned ? info.xsize : info.ysize;
            header.size =
                    QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));
            if (header.size.isEmpty())
                return damaged(QCoreApplication::translate("imaging", "the file gives the picture no size"));
            if (!withinLimits(width, height, limits))
                return pictureTooLarge(header.size, limits);
            header.alpha = info.alpha_bits > 0;
            // A sample depth of zero is treated as one bit; for 8-bit RGB with alpha the header
            // reports 8 × 4 = 32 bits per pixel.
            const int bits = int(std::max<uint32_t>(1, info.bits_per_sample));
            header.bitsPerPixel = bits * int(info.num_color_channels + (header.alpha ? 1 : 0));
            for (uint32_t i = 0; i < info.num_extra_channels; ++i) {
                JxlExtraChannelInfo extra{};
                if (JxlDecoderGetExtraChannelInfo(decoder, i, &extra) == JXL_DEC_SUCCESS &&
                    extra.type == JXL_CHANNEL_BLACK) {
                    return Error::make(ErrorCode::Unsupported,
                                       QCoreApplication::translate(
                                               "imaging", "it is a JPEG XL picture of CMYK inks, which "
                                                          "Mirelo does not read"));
                }
            }
            if (!pixels)
                return header;
            // Colour channels plus alpha only, packed with no row padding; depths above 8 bits
            // come out as 16-bit samples.
            format.num_channels = info.num_color_channels + (header.alpha ? 1 : 0);
            format.data_type = bits > 8 ? JXL_TYPE_UINT16 : JXL_TYPE_UINT8;
            format.endianness = JXL_NATIVE_ENDIAN;
            format.align = 0;
            break;
        }
        case JXL_DEC_COLOR_ENCODING: {
            // Lossy pictures are stored in the decoder's own space and can come out in any: sRGB,
            // the space the game draws in. Others come in the space the file names, and its
            // profile says which.
            if (!info.uses_original_profile) {
                const JxlColorEncoding wanted = srgb(info.num_color_channels == 1);
                JxlDecoderSetPreferredColorProfile(decoder, &wanted);
            }
            size_t length = 0;
            // The profile is only fetched when its reported size is positive and no more than the
            // file's length plus 65536 bytes; failing either way leaves the picture without a
            // profile rather than failing the decode.
            if (JxlDecoderGetICCProfileSize(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &length) ==
                        JXL_DEC_SUCCESS &&
                length > 0 && qint64(length) <= qint64(bytes.size()) + 65536) {
                QByteArray profile(qsizetype(length), '\0');
                if (JxlDecoderGetColorAsICCProfile(decoder, nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                                   reinterpret_cast<uint8_t *>(profile.data()),
                                                   length) == JXL_DEC_SUCCESS)
                    pixels->colourProfile = profile;
            }
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER: {
            size_t needed = 0;
            // For example, 100 × 50 pixels of 4 16-bit channels need 100 × 50 × 4 × 2 = 40000
            // bytes; any other size from the decoder would not match the stride the rows are read
            // with later.
            const size_t expected = size_t(header.size.width()) * size_t(header.size.height()) *
                                    size_t(format.num_channels) *
                                    (format.data_type == JXL_TYPE_UINT16 ? 2 : 1);
            if (JxlDecoderImageOutBufferSize(decoder, &format, &needed) != JXL_DEC_SUCCESS ||
                needed != expected)
                return failed(state);
            // The output buffer does not go through the counted allocator, so it is checked here
            // against what the limit leaves after the decoder's own use.
            if (qint64(needed) > limits.maxMemoryBytes - state.memory.used)
                return Error::make(
                        ErrorCode::OutOfResources,
                        QCoreApplication::translate(
                                "imaging", "decoding it needs more than the %1 MiB that Mirelo allows")
                                .arg(limits.maxMemoryBytes / (1024 * 1024)));
            state.bytes.resize(needed);
            if (JxlDecoderSetImageOutBuffer(decoder, &format, state.bytes.data(), needed) != JXL_DEC_SUCCESS)
                return failed(state);
            break;
        }
        case JXL_DEC_FULL_IMAGE: {
            // The first frame, composed as it is shown: of an animation, the first picture.
            pixels->size = header.size;
            pixels->channels = int(format.num_channels);
            pixels->bits = format.data_type == JXL_TYPE_UINT16 ? 16 : 8;
            // Rows are packed, so row y starts y × stride bytes into the buffer; the lambda keeps
            // a raw pointer, valid only while the run's bytes live.
            const size_t stride =
                    size_t(header.size.width()) * size_t(pixels->channels) * size_t(pixels->bits / 8);
            const uint8_t *data = state.bytes.data();
            pixels->row = [data, stride](int y) -> const void * { return data + size_t(y) * stride; };
            return header;
        }
        // All input was given up front, so a request for more means the data ends early.
        case JXL_DEC_NEED_MORE_INPUT:
            return damaged(QCoreApplication::translate("imaging", "the picture data is cut short"));
        case JXL_DEC_SUCCESS:
            return damaged(QCoreApplication::translate("imaging", "the file holds no picture"));
        default:
            return failed(state);
        }
    }
}

} // namespace

Result<DirectHeader> readJxlHeader(const QByteArray &bytes, const DecodeLimits &limits)
{
    JxlRun state;
    return run(state, bytes, limits, nullptr);
}

Result<DirectPicture> decodeJxl(const QByteArray &bytes, QSize, const DecodeLimits &limits)
{
    // Shared so that the returned picture can own the run and keep its pixel buffer alive for the
    // row accessor.
    auto state = std::make_shared<JxlRun>();
    DirectPicture picture;
    try {
        const auto header = run(*state, bytes, limits, &picture);
        if (!header)
            return header.error();
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "out of memory"));
    }
    state->decoder.reset(); // its working memory goes; the pixels stay
    picture.owner = state;
    return picture;
}

} // namespace mirelo::imaging
