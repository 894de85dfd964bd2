/*
 * Decodes HEIF, AVIF, JPEG XL and WebP with their own decoders and turns the result into the
 * Magick library's image. A header-only read builds a pixelless image holding the size, alpha and
 * depth, as a ping would. A full read either copies the decoded rows in or, when a hint gives a
 * smaller target, streams them through a box shrinker so that only the smaller picture is built.
 * writeRow turns 8- or 16-bit samples of one to four channels into the library's 16-bit pixels.
 */
#include "../picture_p.h"

#include "../stream/boxshrinker.h"
#include "directdecoding.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace mirelo::imaging {

namespace {

bool isHeifType(const QString &type)
{
    return type == QLatin1String("HEIC") || type == QLatin1String("HEIF") || type == QLatin1String("AVIF");
}

// Any type that is not HEIF, AVIF or JXL is read as WebP; decodeFile reaches this only after
// isDirectType.
Result<DirectHeader> readHeader(const QByteArray &bytes, const QString &type)
{
    if (isHeifType(type))
        return readHeifHeader(bytes);
    if (type == QLatin1String("JXL"))
        return readJxlHeader(bytes);
    return readWebpHeader(bytes);
}

Result<DirectPicture> decodePicture(const QByteArray &bytes, const QString &type, QSize atLeast)
{
    if (isHeifType(type))
        return decodeHeif(bytes, atLeast);
    if (type == QLatin1String("JXL"))
        return decodeJxl(bytes, atLeast);
    return decodeWebp(bytes, atLeast);
}

// Keeps the decoder's error code and wraps its description in the message that names the file.
Error named(const Error &error, const QString &path)
{
    return Error::make(error.code(), cannotReadFile(path, error.description));
}

} // namespace

bool isDirectType(const QString &type)
{
    return isHeifType(type) || type == QLatin1String("JXL") || type == QLatin1String("WEBP");
}

Magick::Image blankImage(QSize size, bool alpha)
{
    // Made without clearing the pixels, which would write every page of them once more before
    // the rows are written.
    MagickLib::ImageInfo *info = MagickLib::CloneImageInfo(nullptr);
    MagickLib::Image *image = info ? MagickLib::AllocateImage(info) : nullptr;
    MagickLib::DestroyImageInfo(info);
    if (!image)
        throw std::bad_alloc();
    image->columns = unsigned(size.width());
    image->rows = unsigned(size.height());
    // Direct class keeps a colour for each pixel rather than a palette.
    image->storage_class = MagickLib::DirectClass;
    image->matte = alpha ? 1U : 0U;
    return Magick::Image(image);
}

void writeRow(Magick::Image &image, int y, int channels, int bits, const void *samples)
{
    static_assert(MaxRGB == 65535, "the library keeps 16-bit samples");
    const unsigned width = unsigned(image.columns());
    // A null row means the library could not provide the pixels, which is reported as out of
    // memory.
    Magick::PixelPacket *out = image.setPixels(0, y, width, 1);
    if (!out)
        throw std::bad_alloc();
    const auto write = [&](const auto *in) {
        // Scales 8-bit samples to 16 bits: 255 × 257 = 65535.
        const quint32 toSixteen = sizeof(*in) == 1 ? 257u : 1u;
        // One or two channels are grey with optional alpha, three or four are colour with optional
        // alpha; alpha is always the last channel.
        const bool grey = channels <= 2;
        const bool alpha = channels == 2 || channels == 4;
        for (unsigned x = 0; x < width; ++x, in += channels) {
            out[x].red = Magick::Quantum(quint32(in[0]) * toSixteen);
            out[x].green = grey ? out[x].red : Magick::Quantum(quint32(in[1]) * toSixteen);
            out[x].blue = grey ? out[x].red : Magick::Quantum(quint32(in[2]) * toSixteen);
            // The library stores opacity, the inverse of alpha: a full alpha of 65535 gives
            // opacity 0, and pixels without alpha are opaque.
            out[x].opacity = alpha ? Magick::Quantum(MaxRGB - quint32(in[channels - 1]) * toSixteen) : 0;
        }
    };
    if (bits == 8)
        write(static_cast<const quint8 *>(samples));
    else
        write(static_cast<const quint16 *>(samples));
    // Commits the written row to the image.
    image.syncPixels();
}

Magick::Image imageFromRows(QSize size, int channels, int bits, const std::function<const void *(int)> &row)
{
    Magick::Image image = blankImage(size, channels == 2 || channels == 4);
    for (int y = 0; y < size.height(); ++y)
        writeRow(image, y, channels, bits, row(y));
    return image;
}

std::optional<Error> decodeDirect(Magick::Image &image, const QByteArray &bytes, const QString &type,
                                  bool headerOnly, QSize hint, const QString &path)
{
    try {
        if (headerOnly) {
            const auto header = readHeader(bytes, type);
            if (!header)
                return named(header.error(), path);
            // What a ping gives: the size, no pixels.
            MagickLib::Image *pinged = MagickLib::AllocateImage(image.imageInfo());
            if (!pinged)
                throw std::bad_alloc();
            const DirectHeader &h = header.value();
            pinged->columns = unsigned(h.size.width());
            pinged->rows = unsigned(h.size.height());
            pinged->matte = h.alpha ? MagickTrue : MagickFalse;
            // Depth of a sample from the bits per pixel: 24 bits without alpha give 8, 64 bits
            // with alpha give 16.
            pinged->depth = unsigned(std::max(1, h.bitsPerPixel / (h.alpha ? 4 : 3)));
            image.replaceImage(pinged);
            return std::nullopt;
        }
        auto decoded = decodePicture(bytes, type, hint);
        if (!decoded)
            return named(decoded.error(), path);
        DirectPicture &picture = decoded.value();
        const bool alpha = picture.channels == 2 || picture.channels == 4;
        // Shrinking is only tried with a non-empty hint, and only when shrinkSize returns a
        // target.
        if (const std::optional<QSize> target =
                    hint.isEmpty() ? std::nullopt : shrinkSize(picture.size, hint)) {
            // Only the small picture reaches the library, shrunk with alpha-weighted colours.
            BoxShrinker shrinker(picture.size, *target, picture.channels, picture.bits, alpha);
            // Each finished row goes straight into the library's picture, as a streamed one does.
            const int channels = shrinker.resultChannels();
            image = blankImage(shrinker.targetSize(), channels == 4);
            // Shrunk rows always come as 16-bit samples in the shrinker's channel count, whatever
            // the source depth.
            shrinker.sendRowsTo([&image, channels](int y, const std::uint16_t *samples) {
                writeRow(image, y, channels, 16, samples);
            });
            for (int y = 0; y < picture.size.height(); ++y)
                shrinker.addRow(picture.row(y));
            // Releases the decoder's pixels once every row has been copied, before the profile is
            // attached.
            picture.owner.reset();
        } else {
            image = imageFromRows(picture.size, picture.channels, picture.bits, picture.row);
            picture.owner.reset();
        }
        if (!picture.colourProfile.isEmpty()) {
            // Makes the image's data its own before it is changed in place.
            image.modifyImage();
            MagickLib::SetImageProfile(
                    image.image(), "ICM",
                    reinterpret_cast<const unsigned char *>(picture.colourProfile.constData()),
                    size_t(picture.colourProfile.size()));
        }
    } catch (const Magick::Exception &e) {
        // Failures from the library while building the image are reported as a lack of resources,
        // with the library's reason.
        return Error::make(ErrorCode::OutOfResources, cannotReadFile(path, reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "Cannot read \"%1\": out of memory.")
                                   .arg(shown(path)));
    }
    return std::nullopt;
}

bool withinLimits(qint64 width, qint64 height, const DecodeLimits &limits)
{
    // Non-positive sizes fail as well; the product is taken in 64 bits, so 100000 × 100000 does
    // not overflow.
    return width > 0 && height > 0 && width <= limits.maxSide && height <= limits.maxSide &&
           width * height <= limits.maxPixels;
}

Error pictureTooLarge(QSize size, const DecodeLimits &limits)
{
    // Megapixels are shown as a whole number: a limit of 2500000 pixels shows as 2.
    return Error::make(ErrorCode::TooLarge,
                       QCoreApplication::translate(
                               "imaging", "the picture is %1 × %2 pixels, more than the %3 megapixels (at "
                                          "most %4 pixels a side) that Mirelo accepts")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(limits.maxPixels / 1'000'000)
                               .arg(limits.maxSide));
}

} // namespace mirelo::imaging
