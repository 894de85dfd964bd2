/*
 * Opens HEIF or AVIF bytes with libheif and hands over the primary picture as interleaved RGB or
 * RGBA rows of 8 or 16 bits. contextOf parses the boxes under the side limit, then primaryOf finds
 * the primary handle and checks both its shown and coded size; openPrimary bundles the two.
 * readHeifHeader stops there, while decodeHeif goes on to decode, checks the decoded size and row
 * stride, normalises samples in place, and attaches an ICC profile taken from the file or built
 * from its nclx numbers. heifBrandOf and hasTopLevelBox read raw boxes, so that a parse failure on
 * a track-only sequence gets its own message.
 */
#include "../file/picturefile.h"
#include "directdecoding.h"

#include <QCoreApplication>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace mirelo::imaging {

namespace {

// Deleters that let unique_ptr and shared_ptr hand each libheif object back to the matching
// libheif release function.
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
using Context = std::unique_ptr<heif_context, ContextFreer>;
using Handle = std::unique_ptr<heif_image_handle, HandleReleaser>;

// Yields 0 when the four bytes would run past the end; callers treat a size of 0 as ending their
// walk.
quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return 0;
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Whether the file has a box of that type at its top level.
bool hasTopLevelBox(const QByteArray &bytes, const char (&type)[5])
{
    // Each box begins with a 32-bit size and a 4-byte type, so a box header needs 8 bytes. The
    // type is compared before the size is validated, so a box counts as found even when its size
    // is bad.
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        quint64 size = bigEndian32(bytes, at);
        if (bytes.mid(at + 4, 4) == type)
            return true;
        // If the 64-bit size is cut off, size becomes 0 and the check below ends the walk.
        if (size == 1) // the size follows as 64 bits
            size = at + 16 <= bytes.size() ? qFromBigEndian<quint64>(bytes.constData() + at + 8) : 0;
        else if (size == 0) // to the end of the file
            return false;
        // A box smaller than its own header, or one reaching past the end, stops the walk. Because
        // every size is at least 8, each step moves forward: a 24-byte box at 0 moves the walk to
        // 24.
        if (size < 8 || size > quint64(bytes.size() - at))
            return false;
        at += qsizetype(size);
    }
    return false;
}

// Maps libheif's error to an ErrorCode and a translated reason. Any code not handled below stays
// Damaged with the generic reason.
Error failure(const heif_error &error)
{
    ErrorCode code = ErrorCode::Damaged;
    QString reason = QCoreApplication::translate("imaging", "the HEIF data is damaged");
    switch (error.code) {
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature:
        code = ErrorCode::Unsupported;
        reason = QCoreApplication::translate("imaging", "it uses a HEIF variant that Mirelo does not read");
        break;
    case heif_error_Memory_allocation_error:
        // Only the security-limit subcode means the picture is too large; any other allocation
        // failure is a lack of memory.
        code = error.subcode == heif_suberror_Security_limit_exceeded ? ErrorCode::TooLarge
                                                                      : ErrorCode::OutOfResources;
        reason = code == ErrorCode::TooLarge
                         ? QCoreApplication::translate("imaging", "the picture is larger than Mirelo accepts")
                         : QCoreApplication::translate("imaging", "out of memory");
        break;
    case heif_error_Decoder_plugin_error:
        if (error.subcode == heif_suberror_Unsupported_codec) {
            code = ErrorCode::Unsupported;
            reason = QCoreApplication::translate("imaging",
                                                 "its pictures are coded in a way that Mirelo does not read");
        }
        break;
    default:
        break;
    }
    // libheif's own words follow in parentheses, for example "the HEIF data is damaged (<libheif
    // message>)".
    if (error.message && *error.message)
        reason += QStringLiteral(" (%1)").arg(QString::fromUtf8(error.message));
    return Error::make(code, reason);
}

// The file's boxes, parsed, with libheif kept to our size limit; no pixel is decoded yet.
Result<Context> contextOf(const QByteArray &bytes, const DecodeLimits &limits)
{
    Context context(heif_context_alloc());
    if (!context)
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "out of memory"));
    // Set before reading, so the side limit already applies while libheif parses the boxes.
    heif_context_set_maximum_image_size_limit(context.get(), limits.maxSide);
    // Without a copy, the context reads straight from bytes' buffer, so bytes must outlive the
    // context and the handle.
    const heif_error error = heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                                        size_t(bytes.size()), nullptr);
    // The brand and box checks run only after a failure, to tell a sequence made only of tracks
    // apart from damage.
    if (error.code != heif_error_Ok) {
        // An image sequence made of tracks alone holds no still picture to read; libheif reads
        // only pictures stored as items.
        if (heifBrandOf(bytes) != HeifBrand::None && hasTopLevelBox(bytes, "moov") &&
            !hasTopLevelBox(bytes, "meta")) {
            return Error::make(ErrorCode::Unsupported,
                               QCoreApplication::translate(
                                       "imaging", "it is an image sequence without a still picture, which "
                                                  "Mirelo does not read"));
        }
        return failure(error);
    }
    return context;
}

// The picture a viewer shows: the primary one, with its turns, mirrors and cut applied by libheif.
Result<Handle> primaryOf(heif_context *context, const DecodeLimits &limits, DirectHeader &header)
{
    heif_image_handle *raw = nullptr;
    if (const heif_error error = heif_context_get_primary_image_handle(context, &raw);
        error.code != heif_error_Ok)
        return failure(error);
    Handle handle(raw);
    header.size =
            QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    header.alpha = heif_image_handle_has_alpha_channel(handle.get());
    // At least 1 bit is counted even when libheif reports no depth; a 10-bit picture with alpha
    // gives 40 bits per pixel.
    const int bits = std::max(1, heif_image_handle_get_luma_bits_per_pixel(handle.get()));
    header.bitsPerPixel = bits * (header.alpha ? 4 : 3);
    // The coded picture, before a cut, is what the decoder allocates.
    const int codedWidth = heif_image_handle_get_ispe_width(handle.get());
    const int codedHeight = heif_image_handle_get_ispe_height(handle.get());
    // An empty shown size is damage, checked before the limits so that a zero side is not reported
    // as too large.
    if (header.size.isEmpty())
        return Error::make(ErrorCode::Damaged,
                           QCoreApplication::translate("imaging", "the file gives the picture no size"));
    if (!withinLimits(header.size.width(), header.size.height(), limits))
        return pictureTooLarge(header.size, limits);
    // A coded size that is missing (0) counts as 1, so only a real coded size can fail this check.
    if (!withinLimits(std::max(codedWidth, 1), std::max(codedHeight, 1), limits))
        return pictureTooLarge(QSize(codedWidth, codedHeight), limits);
    return handle;
}

// An embedded ICC profile wins; without one, the nclx colour numbers are turned into a profile,
// which may be empty.
QByteArray colourProfileOf(const heif_image_handle *handle)
{
    // A profile is a box of the file, far smaller than any file Mirelo reads; a larger claim is
    // damage, and the picture is taken as sRGB like one with a damaged profile.
    if (const size_t length = heif_image_handle_get_raw_color_profile_size(handle); length > 0) {
        if (length > size_t(kMaxPictureFileBytes))
            return {};
        QByteArray profile(qsizetype(length), '\0');
        if (heif_image_handle_get_raw_color_profile(handle, profile.data()).code == heif_error_Ok)
            return profile;
        return {};
    }
    heif_color_profile_nclx *nclx = nullptr;
    QByteArray profile;
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code == heif_error_Ok && nclx)
        profile = nclxProfile(*nclx);
    heif_nclx_color_profile_free(nclx);
    return profile;
}

// libheif hands out samples of more than 8 bits at their own depth (0 to 1023 for 10 bits);
// they are stretched to full 16-bit scale, and premultiplied alpha is undone, in place.
void normalise(uint8_t *plane, int stride, QSize size, int channels, int bits, bool premultiplied)
{
    // Rows are stride bytes apart; each sample is rewritten in place.
    for (int y = 0; y < size.height(); ++y) {
        uint8_t *rowBytes = plane + size_t(y) * size_t(stride);
        if (bits > 8) {
            auto *row = reinterpret_cast<uint16_t *>(rowBytes);
            // Bit replication fills the low bits from the top ones. At 10 bits, up is 6: 1023
            // becomes 65472|63 = 65535 and 512 becomes 32768|32 = 32800. The mask keeps only the
            // sample's own bits.
            const int up = 16 - bits;
            for (int i = 0; i < size.width() * channels; ++i) {
                const uint32_t v = row[i] & ((1u << bits) - 1);
                row[i] = uint16_t(up > 0 ? (v << up) | (v >> (bits - up)) : v);
            }
            // Runs after stretching, so colour and alpha share one scale. Pixels with alpha 0 are
            // left as they are, since they cannot be divided.
            if (premultiplied && channels == 4) {
                for (int x = 0; x < size.width(); ++x) {
                    uint16_t *p = row + 4 * x;
                    if (p[3] == 0)
                        continue;
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint16_t(
                                std::min<uint32_t>(65535, (uint32_t(p[c]) * 65535 + p[3] / 2) / p[3]));
                }
            }
        } else if (premultiplied && channels == 4) {
            for (int x = 0; x < size.width(); ++x) {
                uint8_t *p = rowBytes + 4 * x;
                if (p[3] == 0)
                    continue;
                // Rounded division: colour 64 with alpha 128 gives (64*255+64)/128 = 128, and
                // results are clamped to 255.
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(std::min<uint32_t>(255, (uint32_t(p[c]) * 255 + p[3] / 2) / p[3]));
            }
        }
    }
}

} // namespace

HeifBrand heifBrandOf(const QByteArray &bytes)
{
    if (bytes.size() < 16 || bytes.mid(4, 4) != "ftyp")
        return HeifBrand::None;
    // The walk is bounded by the ftyp box's own size; a size field of 0 leaves nothing to walk.
    const qsizetype end = std::min<qsizetype>(bytes.size(), qsizetype(bigEndian32(bytes, 0)));
    bool heif = false;
    bool avif = false;
    // The major brand, then the compatible ones (past the minor version).
    for (qsizetype at = 8; at + 4 <= end; at += (at == 8 ? 8 : 4)) {
        const QByteArray brand = bytes.mid(at, 4);
        if (brand == "avif" || brand == "avis")
            avif = true;
        else if (brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis" ||
                 brand == "hevc" || brand == "hevx" || brand == "hevm" || brand == "hevs" ||
                 brand == "mif1" || brand == "msf1" || brand == "mif2" || brand == "miaf")
            heif = true;
    }
    // AVIF wins when both kinds of brand appear.
    return avif ? HeifBrand::Avif : heif ? HeifBrand::Heif : HeifBrand::None;
}

namespace {

// The file opened: its boxes parsed, its primary picture found and held to the limits. The
// handle goes before the context it belongs to.
struct Primary
{
    Context context;
    Handle handle;
    DirectHeader header;
};

Result<Primary> openPrimary(const QByteArray &bytes, const DecodeLimits &limits)
{
    auto context = contextOf(bytes, limits);
    if (!context)
        return context.error();
    // The handle stays null until primaryOf succeeds; on failure the context is freed by its own
    // deleter.
    Primary primary{std::move(context).value(), nullptr, {}};
    auto handle = primaryOf(primary.context.get(), limits, primary.header);
    if (!handle)
        return handle.error();
    primary.handle = std::move(handle).value();
    return primary;
}

} // namespace

Result<DirectHeader> readHeifHeader(const QByteArray &bytes, const DecodeLimits &limits)
{
    const auto primary = openPrimary(bytes, limits);
    if (!primary)
        return primary.error();
    return primary.value().header;
}

// The size wanted is not used: the picture is always delivered at full size.
Result<DirectPicture> decodeHeif(const QByteArray &bytes, QSize, const DecodeLimits &limits)
{
    auto opened = openPrimary(bytes, limits);
    if (!opened)
        return opened.error();
    const Handle &handle = opened.value().handle;
    const DirectHeader &header = opened.value().header;
    const int bits = heif_image_handle_get_luma_bits_per_pixel(handle.get());
    const bool deep = bits > 8;
    const bool alpha = header.alpha;
    // Deep samples are requested in the host's byte order, so normalise and the rows can read them
    // directly as uint16_t.
    heif_chroma chroma = alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB;
    if (deep) {
        const bool little = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
        chroma = alpha ? (little ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBBAA_BE)
                       : (little ? heif_chroma_interleaved_RRGGBB_LE : heif_chroma_interleaved_RRGGBB_BE);
    }
    heif_image *raw = nullptr;
    // A bad_alloc escaping libheif becomes OutOfResources rather than unwinding further.
    try {
        if (const heif_error error =
                    heif_decode_image(handle.get(), &raw, heif_colorspace_RGB, chroma, nullptr);
            error.code != heif_error_Ok)
            return failure(error);
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "out of memory"));
    }
    // Shared ownership lets picture.owner keep the decoded image, and with it the plane that row
    // points into, alive after this function returns.
    const std::shared_ptr<heif_image> decoded(raw, ImageReleaser());
    // The decoded picture may differ from what the header said (a layer of another size): its
    // own size is the truth, within our limits still.
    const QSize size(heif_image_get_width(decoded.get(), heif_channel_interleaved),
                     heif_image_get_height(decoded.get(), heif_channel_interleaved));
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(decoded.get(), heif_channel_interleaved, &stride);
    if (!plane || size.isEmpty())
        return Error::make(ErrorCode::Damaged,
                           QCoreApplication::translate("imaging", "the HEIF file holds no picture"));
    if (!withinLimits(size.width(), size.height(), limits))
        return pictureTooLarge(size, limits);
    const int channels = alpha ? 4 : 3;
    // Clamping to 9–16 keeps normalise's shift, 16 minus bits, between 0 and 7.
    const int sampleBits =
            deep ? std::clamp(heif_image_get_bits_per_pixel_range(decoded.get(), heif_channel_interleaved), 9,
                              16)
                 : 8;
    // Each row must hold width × channels samples: a 100-pixel RGBA row at 16 bits needs at least
    // 800 bytes. This keeps normalise and the rows inside the plane.
    if (qint64(stride) < qint64(size.width()) * channels * (deep ? 2 : 1))
        return Error::make(ErrorCode::Damaged,
                           QCoreApplication::translate("imaging", "the HEIF data is damaged"));
    normalise(plane, stride, size, channels, sampleBits,
              alpha && heif_image_is_premultiplied_alpha(decoded.get()));

    DirectPicture picture;
    picture.size = size;
    picture.channels = channels;
    // Every deep depth has been stretched to 16 bits by normalise, so 16 is reported whatever the
    // stored depth.
    picture.bits = deep ? 16 : 8;
    picture.colourProfile = colourProfileOf(handle.get());
    picture.owner = decoded;
    picture.row = [plane, stride](int y) -> const void * { return plane + size_t(y) * size_t(stride); };
    return picture;
}

} // namespace mirelo::imaging
