#include "../picture_p.h"

#include "directdecoding.h"
#include "jpegrows.h"
#include "pngchunks.h"
#include "../file/picturefile.h"
#include "../pixels/pixelmemory.h"
#include "../stream/shrinkpipe.h"

#include "base/paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>

namespace mirelo::imaging {

namespace {

// Set while this thread decodes, so that only the decoder's steps move the progress on.
thread_local bool decodingPixels = false;

// The library calls this between rows of most of its work; failing makes it stop.
MagickPassFail followWork(const char *, const MagickLib::magick_int64_t quantum,
                                     const MagickLib::magick_uint64_t span, MagickLib::ExceptionInfo *)
{
    Progress *progress = ProgressScope::current();
    if (!progress)
        return MagickPass;
    if (progress->isCancelled())
        return MagickFail;
    if (decodingPixels && span > 0)
        progress->report(double(quantum + 1) / double(span));
    return MagickPass;
}

} // namespace

std::recursive_mutex &libraryLock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool isCancelled()
{
    const Progress *progress = ProgressScope::current();
    return progress && progress->isCancelled();
}

Error cancelled()
{
    return Error::make(ErrorCode::Cancelled, QStringLiteral("The work was cancelled."));
}

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        installPixelMemory();
        Magick::InitializeMagick(nullptr);
        // The size a header claims is checked against ours before any pixel is decoded, so the
        // library's own size limits stay out of the way: it must report any size for us to name
        // it. What bounds a decoder that allocates more than its header said is the memory it
        // may hold for pixels: room for the largest picture turned upright (two copies) while
        // another one is on show, or less when the machine has less.
        const auto memory = std::min<MagickLib::magick_int64_t>(
                MagickLib::GetMagickResourceLimit(MagickLib::MemoryResource), kMaxPixelMemoryBytes);
        MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource, memory);
        // Never page a picture out to a temporary file on disk: it is slow and fills /tmp.
        MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
        MagickLib::SetMonitorHandler(followWork);
    });
}

// The library's messages read "Magick: <reason> (<file>) reported by <source>"; the user only
// needs the reason, since our own description already names the file.
QString reasonOf(const Magick::Exception &e)
{
    QString text = QString::fromLocal8Bit(e.what());
    const int reported = text.indexOf(QLatin1String(" reported by"));
    if (reported >= 0)
        text.truncate(reported);
    const int colon = text.indexOf(QLatin1String(": "));
    if (colon >= 0 && colon < 24)
        text.remove(0, colon + 2);
    if (text.endsWith(QLatin1String(" ()")))
        text.chop(3);
    text = text.trimmed();
    if (text.isEmpty())
        text = QStringLiteral("the imaging library gave no reason");
    return text;
}

namespace {

// What a decoder's words say the cause is. The libraries raise one class of exception for a
// variant they lack and for data that breaks the format's rules, and libjpeg even calls a broken
// marker "unsupported", so the cause is read from the words, most telling ones first.
struct Cause
{
    const char *words; // lower case, found anywhere in the decoder's message
    ErrorCode code;
    const char *plain;
};

const char kBroken[] = "the file is damaged: its picture data is broken";
const char kCutShort[] = "the file is damaged: it ends before the picture does";
const char kStructure[] = "the file is damaged: its structure is broken";
const char kVariant[] = "the picture is stored in a way that Mirelo cannot read";
const char kTooLarge[] = "the picture is larger than Mirelo can read";

const Cause kCauses[] = {
        {"unsupported marker", ErrorCode::Damaged, kStructure},
        {"maximum supported image dimension", ErrorCode::TooLarge, kTooLarge},
        {"exceeds limit", ErrorCode::TooLarge, kTooLarge},
        {"exceeds the limit", ErrorCode::TooLarge, kTooLarge},
        {"premature end", ErrorCode::Damaged, kCutShort},
        {"insufficient image data", ErrorCode::Damaged, kCutShort},
        {"unexpected end", ErrorCode::Damaged, kCutShort},
        {"end of file", ErrorCode::Damaged, kCutShort},
        {"cut short", ErrorCode::Damaged, kCutShort},
        {"truncated", ErrorCode::Damaged, kCutShort},
        {"not supported", ErrorCode::Unsupported, kVariant},
        {"unsupported", ErrorCode::Unsupported, kVariant},
        {"not implemented", ErrorCode::Unsupported, kVariant},
        {"not configured", ErrorCode::Unsupported, kVariant},
        {"marker", ErrorCode::Damaged, kStructure},
        {"file structure", ErrorCode::Damaged, kStructure},
        {"ihdr", ErrorCode::Damaged, kStructure},
        {"out of place", ErrorCode::Damaged, kStructure},
        {"not a jpeg file", ErrorCode::Damaged, kStructure},
        {"header", ErrorCode::Damaged, kStructure},
};

// The description for a file the decoder refused for the given cause, its own words following.
QString refused(const QString &path, const QString &plain, const QString &decoderWords)
{
    QString words = decoderWords.trimmed();
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return QStringLiteral("Cannot read \"%1\": %2 (%3).").arg(shown(path), plain, words);
}

// The one place that decides what a decoder complaint means. Damage and resource exhaustion
// always fail; warnings about damaged data fail too, because such a file decodes to a picture
// with made-up pixels, which is not what the player chose. Other warnings (an unknown tag, an
// odd profile) leave a good picture and are ignored by the caller.
Error readError(const Magick::Exception &e, const QString &path)
{
    const QString reason = reasonOf(e);
    if (dynamic_cast<const Magick::ErrorResourceLimit *>(&e) ||
        dynamic_cast<const Magick::WarningResourceLimit *>(&e)) {
        // The library blames the disk, since it would page out if we let it.
        return Error::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot read \"%1\": it needs more memory than the %2 MiB "
                                                 "that Mirelo uses for pictures.")
                                          .arg(shown(path))
                                          .arg(kMaxPixelMemoryBytes / (1024 * 1024)));
    }
    if (dynamic_cast<const Magick::ErrorFileOpen *>(&e))
        return Error::make(ErrorCode::CannotOpen,
                                  refused(path, QStringLiteral("the file cannot be opened"), reason));
    if (dynamic_cast<const Magick::ErrorMissingDelegate *>(&e)) {
        return Error::make(
                ErrorCode::NotAPicture,
                refused(path, QStringLiteral("it is not a picture of a type that Mirelo reads"), reason));
    }
    return decoderError(path, reason);
}

} // namespace

Error decoderError(const QString &path, const QString &decoderWords)
{
    const QString lower = decoderWords.toLower();
    for (const Cause &cause : kCauses) {
        if (lower.contains(QLatin1String(cause.words)))
            return Error::make(cause.code, refused(path, QLatin1String(cause.plain), decoderWords));
    }
    return Error::make(ErrorCode::Damaged, refused(path, QLatin1String(kBroken), decoderWords));
}

namespace {

bool isHarmlessWarning(const Magick::Warning &w)
{
    return !dynamic_cast<const Magick::WarningCorruptImage *>(&w)
        && !dynamic_cast<const Magick::WarningResourceLimit *>(&w);
}

// Picture types we hand to the decoder. The type comes from the file's first bytes; the name
// only decides for types that have no signature. Anything else (vector or script formats that
// the library also knows) is never decoded, whatever the file is called.
const char *const kDecodableTypes[] = {"BMP",  "DIB", "JPEG", "PNG", "TGA", "PCX",  "TIFF", "BIGTIFF",
                                       "RLE",  "GIF", "PNM",  "PBM", "PGM", "PPM",  "PAM",  "WEBP",
                                       "HEIC", "HEIF", "AVIF", "JXL"};

bool isDecodable(const QString &type)
{
    return std::any_of(std::begin(kDecodableTypes), std::end(kDecodableTypes),
                       [&](const char *t) { return type == QLatin1String(t); });
}

} // namespace

Result<QString> pictureType(const QByteArray &bytes, const QString &path)
{
    // The signature test reads a fixed-size header; a short file is padded so that a tiny but
    // valid picture is still recognised.
    constexpr qsizetype headerBytes = 8192;
    QByteArray head = bytes.left(headerBytes);
    head.append(headerBytes - head.size(), '\0');
    char format[MaxTextExtent] = {};
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    const bool known = MagickLib::GetMagickFileFormat(reinterpret_cast<const unsigned char *>(head.constData()),
                                                      size_t(head.size()), format, sizeof format, &exception)
                    == MagickPass;
    MagickLib::DestroyExceptionInfo(&exception);
    QString type = known ? QString::fromLatin1(format) : QString();
    // The library knows HEIF files by their first brand only; image sequences and files that
    // name a picture brand among the others are HEIF too.
    if (const HeifBrand brand = heifBrandOf(bytes.left(4096)); brand != HeifBrand::None)
        type = brand == HeifBrand::Avif ? QStringLiteral("AVIF") : QStringLiteral("HEIC");
    // TGA has no signature; only its name tells.
    if (type.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("TGA");
    if (type.isEmpty() || !isDecodable(type)) {
        return Error::make(ErrorCode::NotAPicture,
                                  QStringLiteral("Cannot read \"%1\": it is not a picture of a type that "
                                                 "Mirelo reads.")
                                          .arg(shown(path)));
    }
    return type;
}

namespace {

enum DecodeDepth { DecodeHeaderOnly, DecodePixels };

// The library's PNG reader marks a true-colour picture with a tRNS chunk as having alpha but
// leaves the chunk's colour opaque; the streaming decoder honours it, and so must this path.
void applyTransparentColour(Magick::Image &image, const QByteArray &bytes)
{
    const auto colour = pngTransparentColour(bytes);
    if (!colour)
        return;
    ownDirectPixels(image);
    image.matte(true);
    changeRows(image, [&colour](Magick::PixelPacket *row, unsigned width) {
        for (unsigned x = 0; x < width; ++x) {
            const Magick::PixelPacket &p = row[x];
            const bool transparent = p.red == (*colour)[0] && p.green == (*colour)[1] && p.blue == (*colour)[2];
            row[x].opacity = transparent ? MaxRGB : 0;
        }
    });
}

// A GIF frame is placed on the file's canvas, which is the picture a viewer shows: what lies
// outside the frame is transparent, what lies outside the canvas is cut.
void placeOnCanvas(Magick::Image &image)
{
    const Magick::Geometry page = image.page();
    const unsigned width = page.width();
    const unsigned height = page.height();
    const bool fills = page.xOff() == 0 && page.yOff() == 0 && width == image.columns() && height == image.rows();
    if (width == 0 || height == 0 || fills || qint64(width) * height > kMaxPicturePixels)
        return;
    Magick::Image canvas(Magick::Geometry(width, height), Magick::Color(0, 0, 0, MaxRGB));
    canvas.modifyImage();
    canvas.classType(MagickLib::DirectClass);
    canvas.matte(true);
    image.matte(true);
    const long x = page.xNegative() ? -long(page.xOff()) : long(page.xOff());
    const long y = page.yNegative() ? -long(page.yOff()) : long(page.yOff());
    canvas.composite(image, int(x), int(y), MagickLib::CopyCompositeOp);
    image = canvas;
}

// What Magick::Image::ping(Blob) and read(Blob) do, but straight from the file's bytes: copying
// them into a Blob first would take as much fresh memory again as the file is large. True when
// the decoder warned about anything, which a quiet image does not throw.
bool decode(Magick::Image &image, const QByteArray &bytes, DecodeDepth depth)
{
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    MagickLib::Image *decoded = nullptr;
    if (depth == DecodeHeaderOnly) {
        decoded = MagickLib::PingBlob(image.imageInfo(), bytes.constData(), size_t(bytes.size()), &exception);
    } else {
        image.subRange(1);
        decoded = MagickLib::BlobToImage(image.imageInfo(), bytes.constData(), size_t(bytes.size()), &exception);
    }
    image.replaceImage(decoded);
    const auto warning = [](const MagickLib::ExceptionInfo &e) {
        return e.severity >= MagickLib::WarningException && e.severity < MagickLib::ErrorException;
    };
    const bool warned = warning(exception) || (decoded && warning(decoded->exception));
    Magick::throwException(exception, image.quiet());
    if (decoded && depth == DecodePixels)
        Magick::throwException(decoded->exception, image.quiet());
    return warned;
}

// Decodes the file's bytes as a picture of the given type, by the warning policy above. A full
// decode also turns the picture upright. An empty hint decodes every pixel.
std::optional<Error> decodeFile(Magick::Image &image, const QByteArray &bytes, const QString &type,
                                       DecodeDepth depth, QSize hint, const QString &path,
                                       QStringList *warnings = nullptr)
{
    try {
        image.quiet(true);
        image.magick(type.toStdString());
        if (!hint.isEmpty())
            image.size(Magick::Geometry(unsigned(hint.width()), unsigned(hint.height())));
        bool warned = false;
        if (isDirectType(type)) {
            if (auto failed = decodeDirect(image, bytes, type, depth == DecodeHeaderOnly, hint, path))
                return failed;
            return std::nullopt;
        }
        try {
            warned = decode(image, bytes, depth);
        } catch (const Magick::Warning &w) {
            if (!isHarmlessWarning(w))
                return readError(w, path);
            warned = true;
        }
        // The JPEG decoder makes up the rows of data that ends early and warns just as it does
        // for a file that lacks only its end marker: the rows it could read decide. Damage
        // inside the data it works around, as viewers do; the picture loads, with a warning.
        if (warned && depth == DecodePixels && type == QLatin1String("JPEG")) {
            const JpegDataCheck check = checkJpegData(bytes);
            if (!check.complete) {
                return Error::make(
                        ErrorCode::Damaged,
                        QStringLiteral(
                                "Cannot read \"%1\": the file is damaged: it ends before the picture does.")
                                .arg(shown(path)));
            }
            if (!check.damage.isEmpty() && warnings) {
                warnings->append(
                        QStringLiteral("The picture \"%1\" is damaged in part, so some of it may show "
                                       "shifted, repeated or grey blocks (%2).")
                                .arg(shown(path), check.damage));
            }
        }
        if (depth == DecodePixels) {
            if (image.columns() == 0 || image.rows() == 0) {
                return Error::make(
                        ErrorCode::Damaged,
                        QStringLiteral("Cannot read \"%1\": the file is damaged: it holds no picture.")
                                .arg(shown(path)));
            }
            if (type == QLatin1String("PNG"))
                applyTransparentColour(image, bytes);
            if (type == QLatin1String("GIF"))
                placeOnCanvas(image);
            if ((type == QLatin1String("TIFF") || type == QLatin1String("BIGTIFF")) && image.matte()
                && tiffGreyWithAssociatedAlpha(bytes))
                weighColoursByAlpha(image, false);
            image.autoOrient();
            image.page(Magick::Geometry(0, 0, 0, 0));
        }
    } catch (const Magick::Exception &e) {
        return readError(e, path);
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot read \"%1\": out of memory.").arg(shown(path)));
    }
    return std::nullopt;
}

Error tooLarge(const QString &path, QSize size)
{
    return Error::make(ErrorCode::TooLarge,
                              QStringLiteral("Cannot read \"%1\": the picture is %2 × %3 pixels, more "
                                             "than the %4 megapixels (at most %5 pixels a side) that "
                                             "Mirelo accepts.")
                                      .arg(shown(path))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(kMaxPicturePixels / 1'000'000)
                                      .arg(kMaxPictureSide));
}

} // namespace

Result<Pinged> ping(const QString &path)
{
    initialiseLibrary();
    auto bytes = readPictureFile(path);
    if (!bytes)
        return bytes.error();
    auto type = pictureType(bytes.value(), path);
    if (!type)
        return type.error();

    // Other readers refuse such a file; ours would guess at a header that may be anything.
    if (type.value() == QLatin1String("PNG") && bytes.value().mid(12, 4) == "IHDR" && !pngHeaderIntact(bytes.value())) {
        return Error::make(ErrorCode::Damaged,
                                  QStringLiteral("Cannot read \"%1\": the picture's header is damaged (its "
                                                 "checksum does not match).")
                                          .arg(shown(path)));
    }
    Pinged p;
    p.type = type.value();
    p.headerBits = headerBitsPerPixel(bytes.value(), p.type);
    p.bytes = std::move(bytes.value());
    if (auto failed = decodeFile(p.header, p.bytes, p.type, DecodeHeaderOnly, QSize(), path))
        return *failed;
    qint64 columns = p.header.columns();
    qint64 rows = p.header.rows();
    // A GIF shows its canvas, whatever the first frame covers of it.
    if (p.type == QLatin1String("GIF") && p.header.page().width() > 0 && p.header.page().height() > 0) {
        columns = p.header.page().width();
        rows = p.header.page().height();
    }
    if (columns <= 0 || rows <= 0) {
        return Error::make(
                ErrorCode::Damaged,
                QStringLiteral("Cannot read \"%1\": the file is damaged: it gives the picture no size.")
                        .arg(shown(path)));
    }
    if (columns > kMaxPictureSide || rows > kMaxPictureSide || columns * rows > kMaxPicturePixels)
        return tooLarge(path, QSize(int(std::min<qint64>(columns, INT_MAX)), int(std::min<qint64>(rows, INT_MAX))));
    p.storedSize = QSize(int(columns), int(rows));
    p.uprightSize = turnsQuarter(orientationOf(p.header)) ? p.storedSize.transposed() : p.storedSize;
    return p;
}

Result<Picture> Picture::load(const QString &path, QSize decodeAtLeast)
{
    const LibraryLock lock(libraryLock());
    if (isCancelled())
        return cancelled();
    struct Decoding
    {
        Decoding() { decodingPixels = true; }
        ~Decoding() { decodingPixels = false; }
    } decoding;
    try {
        auto streamed = loadStreamed(path, decodeAtLeast);
        if (!streamed)
            return streamed.error();
        if (streamed.value()) {
            auto data = std::make_shared<Data>();
            data->image = std::move(*streamed.value());
            return Picture(std::move(data));
        }
    } catch (const WorkCancelled &) {
        return cancelled();
    }
    if (isCancelled())
        return cancelled();
    auto pinged = ping(path);
    if (!pinged)
        return pinged.error();
    const Pinged &p = pinged.value();

    QSize hint;
    if (decodeAtLeast.isValid() && !decodeAtLeast.isEmpty()) {
        // The decoder takes the hint in the file's own orientation.
        const bool turned = p.uprightSize != p.storedSize;
        hint = turned ? decodeAtLeast.transposed() : decodeAtLeast;
        // Given a hint larger than the picture, the JPEG decoder would enlarge it instead.
        if (p.storedSize.width() < hint.width() || p.storedSize.height() < hint.height())
            hint = QSize();
    }
    auto data = std::make_shared<Data>();
    const auto failed = decodeFile(data->image, p.bytes, p.type, DecodePixels, hint, path, &data->warnings);
    // A decoder stopped halfway fails or hands back part of the picture: neither counts.
    if (isCancelled())
        return cancelled();
    if (failed)
        return *failed;
    return Picture(std::move(data));
}

} // namespace mirelo::imaging
