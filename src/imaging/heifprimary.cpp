/*
 * Reads the primary picture of a HEIF file through libheif into a Magick image. contextOf parses
 * the bytes in place, under the size limit that limitHeifContext sets. isHeifCollection counts the
 * top-level pictures. readHeifPrimary either builds a pixel-less header image for a ping, or
 * decodes the pixels, checks them against the header and the picture limits, repacks them into
 * rows without padding and attaches the raw colour profile. libheif errors are raised as Magick
 * corrupt-image exceptions.
 */
#include "picture_p.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace mirelo::imaging {

namespace {

// These deleters free or release each libheif object on every way out, including the throws in
// readHeifPrimary.
struct ContextFreer
{
    void operator()(heif_context *context) const { heif_context_free(context); }
};
struct HandleReleaser
{
    void operator()(heif_image_handle *handle) const { heif_image_handle_release(handle); }
};
struct ImageReleaser
{
    void operator()(heif_image *image) const { heif_image_release(image); }
};

// Returns an empty pointer on any failure. The context reads the bytes without copying them, so
// the bytes must outlive it; each caller keeps its context local.
std::unique_ptr<heif_context, ContextFreer> contextOf(const QByteArray &bytes)
{
    std::unique_ptr<heif_context, ContextFreer> context(heif_context_alloc());
    // The limit is set before reading, so it applies while the file is parsed.
    if (context)
        limitHeifContext(context.get());
    if (!context || heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                               size_t(bytes.size()), nullptr)
                                    .code != heif_error_Ok)
        return {};
    return context;
}

[[noreturn]] void fail(const heif_error &error)
{
    throw Magick::ErrorCorruptImage(error.message ? error.message : "the HEIF data is damaged");
}

} // namespace

// With a side limit of N the library is given N + 1, so a side of exactly N passes and N + 1 is
// refused.
void limitHeifContext(heif_context *context)
{
    // The library refuses a side that reaches its limit; ours may be as long as kMaxPictureSide.
    heif_context_set_maximum_image_size_limit(context, kMaxPictureSide + 1);
}

bool isHeifCollection(const QByteArray &bytes)
{
    const auto context = contextOf(bytes);
    // A file libheif cannot parse does not count as a collection.
    return context && heif_context_get_number_of_top_level_images(context.get()) > 1;
}

void readHeifPrimary(Magick::Image &image, const QByteArray &bytes, bool headerOnly)
{
    const auto context = contextOf(bytes);
    if (!context)
        throw Magick::ErrorCorruptImage("the HEIF data is damaged");
    heif_image_handle *rawHandle = nullptr;
    if (const heif_error error = heif_context_get_primary_image_handle(context.get(), &rawHandle);
        error.code != heif_error_Ok)
        fail(error);
    const std::unique_ptr<heif_image_handle, HandleReleaser> handle(rawHandle);
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    const int handleWidth = heif_image_handle_get_width(handle.get());
    const int handleHeight = heif_image_handle_get_height(handle.get());

    if (headerOnly) {
        // What a ping gives: the size (upright: libheif applies the file's turns), no pixels.
        MagickLib::Image *header = MagickLib::AllocateImage(image.imageInfo());
        // A null image from AllocateImage is reported as running out of memory.
        if (!header)
            throw std::bad_alloc();
        // Negative sides from libheif become 0 instead of wrapping round to huge unsigned values.
        header->columns = unsigned(std::max(handleWidth, 0));
        header->rows = unsigned(std::max(handleHeight, 0));
        header->depth = 8;
        header->matte = alpha ? MagickTrue : MagickFalse;
        // The bare header takes the place of whatever image held. It has a size, a depth and a
        // matte flag, but no pixels.
        image.replaceImage(header);
        return;
    }

    // Its header has been checked against our limits before the pixels are asked for; one
    // that passed is decoded to that size and no other.
    if (handleWidth <= 0 || handleHeight <= 0 || handleWidth > kMaxPictureSide ||
        handleHeight > kMaxPictureSide || qint64(handleWidth) * handleHeight > kMaxPicturePixels)
        throw Magick::ErrorCorruptImage("the HEIF file gives its picture no size Mirelo reads");
    heif_image *rawDecoded = nullptr;
    if (const heif_error error = heif_decode_image(
                handle.get(), &rawDecoded, heif_colorspace_RGB,
                alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr);
        error.code != heif_error_Ok)
        fail(error);
    const std::unique_ptr<heif_image, ImageReleaser> decoded(rawDecoded);
    const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0)
        throw Magick::ErrorCorruptImage("the HEIF file holds no picture");
    // A plane of another size, or with rows shorter than a row of samples, is refused, so the copy
    // below stays inside the plane.
    if (width != handleWidth || height != handleHeight || stride < width * (alpha ? 4 : 3))
        throw Magick::ErrorCorruptImage("the HEIF picture is not the size its header gives");
    const int channels = alpha ? 4 : 3;
    // The library takes packed rows; libheif's may be padded.
    std::vector<uint8_t> packed(size_t(width) * size_t(height) * size_t(channels));
    // Copies width times channels bytes per row and skips the padding: a 3-pixel RGB row with
    // stride 16 copies 9 bytes and skips 7.
    for (int y = 0; y < height; ++y)
        std::copy_n(plane + size_t(y) * size_t(stride), size_t(width) * size_t(channels),
                    packed.data() + size_t(y) * size_t(width) * size_t(channels));
    // Builds an 8-bit RGB or RGBA image of the checked size from the packed rows.
    image = Magick::Image(unsigned(width), unsigned(height), alpha ? "RGBA" : "RGB", MagickLib::CharPixel,
                          packed.data());
    image.matte(alpha);

    // A profile is a box of the file, so it cannot be larger than the file.
    if (const size_t length = heif_image_handle_get_raw_color_profile_size(handle.get());
        length > 0 && length <= size_t(bytes.size())) {
        std::vector<unsigned char> profile(length);
        if (heif_image_handle_get_raw_color_profile(handle.get(), profile.data()).code == heif_error_Ok) {
            // modifyImage gives this Image its own underlying image before the profile is changed
            // through image().
            image.modifyImage();
            // The colour profile is stored under the name ICM.
            MagickLib::SetImageProfile(image.image(), "ICM", profile.data(), profile.size());
        }
    }
}

} // namespace mirelo::imaging
