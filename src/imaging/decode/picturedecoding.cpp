/*
 * Reads a picture file into the Magick library's image, first cheaply and then in full. ping reads
 * the bytes, finds the type, runs the format's file check, decodes only the header and refuses
 * pictures with no size or beyond the limits. Picture::load holds the library lock, tries the
 * streamed path and otherwise pings, then decodes every pixel with a size hint in the file's own
 * orientation. decodeFile sends directly decoded types to decodeDirect and the rest through the
 * library's reader, weighing its warnings.
 */
#include "../picture_p.h"

#include <QCoreApplication>

#include "../file/picturefile.h"
#include "../stream/shrinkpipe.h"
#include "decodererrors.h"
#include "directdecoding.h"
#include "formatsteps.h"

#include "base/paths.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace mirelo::imaging {

namespace {

// Header only fills in the size and properties, as a ping does; pixels decode the first frame in
// full.
enum DecodeDepth { DecodeHeaderOnly, DecodePixels };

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
        decoded = MagickLib::BlobToImage(image.imageInfo(), bytes.constData(), size_t(bytes.size()),
                                         &exception);
    }
    // The wrapper takes over the decoded image, or a null one when reading failed, before any
    // exception is thrown.
    image.replaceImage(decoded);
    const auto warning = [](const MagickLib::ExceptionInfo &e) {
        return e.severity >= MagickLib::WarningException && e.severity < MagickLib::ErrorException;
    };
    // Computed before throwing, since a quiet image throws errors but not warnings; warnings on
    // the decoded image count at both depths, but its errors are thrown only for a full decode.
    const bool warned = warning(exception) || (decoded && warning(decoded->exception));
    Magick::throwException(exception, image.quiet());
    if (decoded && depth == DecodePixels)
        Magick::throwException(decoded->exception, image.quiet());
    return warned;
}

// Decodes the file's bytes as a picture of the given type, by the warning policy of
// decodererrors.h, with the steps the format adds to the library's reader. A full decode also
// turns the picture upright. An empty hint decodes every pixel.
std::optional<Error> decodeFile(Magick::Image &image, const QByteArray &bytes, const QString &type,
                                DecodeDepth depth, QSize hint, const QString &path,
                                QStringList *warnings = nullptr)
{
    try {
        // Quiet makes the library hold back warnings, which decode() returns as a flag instead.
        image.quiet(true);
        image.magick(type.toStdString());
        // Set before reading so that a decoder able to scale, such as JPEG, can decode at a
        // smaller size.
        if (!hint.isEmpty())
            image.size(Magick::Geometry(unsigned(hint.width()), unsigned(hint.height())));
        if (isDirectType(type)) {
            if (auto failed = decodeDirect(image, bytes, type, depth == DecodeHeaderOnly, hint, path))
                return failed;
            return std::nullopt;
        }
        const FormatSteps &steps = stepsFor(type);
        bool warned = false;
        try {
            warned = decode(image, bytes, depth);
        } catch (const Magick::Warning &w) {
            // A thrown warning that the policy deems harmless still counts as a warning for the
            // format's check below.
            if (!isHarmlessWarning(w))
                return readError(w, path);
            warned = true;
        }
        // The format's second look at the data runs only after a full decode that warned, and may
        // turn the warning into an error or record it in warnings.
        if (warned && depth == DecodePixels && steps.weighWarning) {
            if (auto failed = steps.weighWarning(bytes, path, warnings))
                return failed;
        }
        if (depth == DecodePixels) {
            // A full decode that produced no pixels is reported as damage rather than handed on as
            // an empty picture.
            if (image.columns() == 0 || image.rows() == 0) {
                return Error::make(
                        ErrorCode::Damaged,
                        QCoreApplication::translate(
                                "imaging", "Cannot read \"%1\": the file is damaged: it holds no picture.")
                                .arg(shown(path)));
            }
            // Format steps run on the picture as stored, before it is turned upright.
            if (steps.finishPixels)
                steps.finishPixels(image, bytes);
            image.autoOrient();
            image.page(Magick::Geometry(0, 0, 0, 0));
        }
    } catch (const Magick::Exception &e) {
        return readError(e, path);
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate("imaging", "Cannot read \"%1\": out of memory.")
                                   .arg(shown(path)));
    }
    return std::nullopt;
}

Error tooLarge(const QString &path, QSize size)
{
    return Error::make(ErrorCode::TooLarge,
                       QCoreApplication::translate("imaging",
                                                   "Cannot read \"%1\": the picture is %2 × %3 pixels, more "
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

    const FormatSteps &steps = stepsFor(type.value());
    if (steps.checkFile) {
        if (auto failed = steps.checkFile(bytes.value(), path))
            return *failed;
    }
    Pinged p;
    p.type = type.value();
    p.headerBits = headerBitsPerPixel(bytes.value(), p.type);
    // From here on the bytes live in p.bytes, so the header decode below must read from there.
    p.bytes = std::move(bytes.value());
    if (auto failed = decodeFile(p.header, p.bytes, p.type, DecodeHeaderOnly, QSize(), path))
        return *failed;
    // A format may report a size other than the library's columns and rows; otherwise those are
    // used.
    const ClaimedSize claimed = steps.shownSize
                                        ? steps.shownSize(p.header)
                                        : ClaimedSize{qint64(p.header.columns()), qint64(p.header.rows())};
    const qint64 columns = claimed.columns;
    const qint64 rows = claimed.rows;
    if (columns <= 0 || rows <= 0) {
        return Error::make(
                ErrorCode::Damaged,
                QCoreApplication::translate(
                        "imaging", "Cannot read \"%1\": the file is damaged: it gives the picture no size.")
                        .arg(shown(path)));
    }
    // The product is taken in 64 bits; the size in the message is clamped only so that it fits a
    // QSize.
    if (columns > kMaxPictureSide || rows > kMaxPictureSide || columns * rows > kMaxPicturePixels)
        return tooLarge(path,
                        QSize(int(std::min<qint64>(columns, INT_MAX)), int(std::min<qint64>(rows, INT_MAX))));
    p.storedSize = QSize(int(columns), int(rows));
    // A quarter turn swaps the axes, so a stored 4000 × 3000 picture meant to stand upright is
    // 3000 × 4000.
    p.uprightSize = turnsQuarter(orientationOf(p.header)) ? p.storedSize.transposed() : p.storedSize;
    return p;
}

Result<Picture> Picture::load(const QString &path, QSize decodeAtLeast)
{
    // The lock is held for the whole load, the streamed attempt and the full decode alike.
    const LibraryLock lock(libraryLock());
    if (isCancelled())
        return cancelled();
    const DecodingPixels decoding;
    try {
        auto streamed = loadStreamed(path, decodeAtLeast);
        if (!streamed)
            return streamed.error();
        // A null value means the file is not streamed, and the full decode below is used instead.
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
        // With stored 4000 × 3000 and upright 3000 × 4000, a request of at least 600 × 800 becomes
        // a hint of 800 × 600.
        hint = turned ? decodeAtLeast.transposed() : decodeAtLeast;
        // Given a hint larger than the picture, the JPEG decoder would enlarge it instead.
        if (p.storedSize.width() < hint.width() || p.storedSize.height() < hint.height())
            hint = QSize();
    }
    auto data = std::make_shared<Data>();
    // Warnings that the format's check keeps are stored with the picture.
    const auto failed = decodeFile(data->image, p.bytes, p.type, DecodePixels, hint, path, &data->warnings);
    // A decoder stopped halfway fails or hands back part of the picture: neither counts.
    if (isCancelled())
        return cancelled();
    if (failed)
        return *failed;
    return Picture(std::move(data));
}

} // namespace mirelo::imaging
