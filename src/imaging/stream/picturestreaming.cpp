#include "../decode/directdecoding.h"
#include "../file/picturefile.h"
#include "../picture_p.h"
#include "picturestream.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace mirelo::imaging {

namespace {

using StreamDecoder = StreamResult (*)(QIODevice &, const ShrinkPlan &, const ShrunkRowsOut &);

StreamDecoder streamDecoderFor(const QString &type)
{
    if (type == QLatin1String("PNG"))
        return decodePngStream;
    if (type == QLatin1String("TIFF") || type == QLatin1String("BIGTIFF"))
        return decodeTiffStream;
    if (type == QLatin1String("JPEG"))
        return decodeJpegStream;
    return nullptr;
}

// The smallest size of the picture's own aspect that is at least atLeast both ways (taken in the
// file's orientation), or none when that is no smaller than the picture or the picture is larger
// than we read: the whole-picture path then decides, and names the error.
std::optional<QSize> shrinkTarget(const StreamHeader &header, QSize atLeast)
{
    const qint64 width = header.storedSize.width();
    const qint64 height = header.storedSize.height();
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels)
        return std::nullopt;
    const bool turned = header.orientation >= MagickLib::LeftTopOrientation &&
                        header.orientation <= MagickLib::LeftBottomOrientation;
    return shrinkSize(header.storedSize, turned ? atLeast.transposed() : atLeast);
}

} // namespace

std::optional<QSize> shrinkSize(QSize stored, QSize wanted)
{
    const qint64 width = stored.width();
    const qint64 height = stored.height();
    if (width <= 0 || height <= 0 || wanted.isEmpty())
        return std::nullopt;
    const double scale =
            std::max(double(wanted.width()) / double(width), double(wanted.height()) / double(height));
    if (scale >= 1.0)
        return std::nullopt;
    const QSize target(std::max(wanted.width(), int(std::ceil(double(width) * scale - 1e-6))),
                       std::max(wanted.height(), int(std::ceil(double(height) * scale - 1e-6))));
    if (target.width() >= width || target.height() >= height)
        return std::nullopt;
    return target;
}

StreamResult needsTooMuchMemory()
{
    return StreamResult::refused(
            ErrorCode::TooLarge,
            QCoreApplication::translate("imaging", "reading it would take more than the %1 MiB that Mirelo "
                                                   "decodes a picture in")
                    .arg(kMaxStreamBytes / (1024 * 1024)));
}

Result<std::optional<Magick::Image>> loadStreamed(const QString &path, QSize atLeast)
{
    const std::optional<Magick::Image> notStreamed;
    if (!atLeast.isValid() || atLeast.isEmpty())
        return notStreamed;
    // Whatever is odd about the file (not there, empty, too big), the whole-picture path names.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxPictureFileBytes)
        return notStreamed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notStreamed;
    initialiseLibrary();
    const auto type = pictureType(file.peek(8192), path);
    const StreamDecoder decode = type ? streamDecoderFor(type.value()) : nullptr;
    if (!decode)
        return notStreamed;

    try {
        // The shrunk rows go straight into the library's picture as each is finished, on the
        // core that shrinks while the other decodes: no copy of the small picture, and nothing
        // left to convert once the last row is read.
        Magick::Image image;
        bool failed = false;
        const auto intoImage = [&](QSize size, int channels) -> ShrunkRowSink {
            image = blankImage(size, channels == 4);
            return [&image, &failed, channels](int y, const std::uint16_t *samples) {
                if (failed)
                    return;
                try {
                    writeRow(image, y, channels, 16, samples);
                } catch (...) {
                    failed = true;
                }
            };
        };
        StreamResult shrunk = decode(
                file, [&](const StreamHeader &header) { return shrinkTarget(header, atLeast); }, intoImage);
        if (const auto &refusal = shrunk.refusal()) {
            return Error::make(refusal->code(), cannotReadFile(path, refusal->description));
        }
        if (!shrunk || failed)
            return notStreamed;
        // The profile travels with the pixels, as the whole-picture decoder keeps it.
        if (!shrunk->colourProfile.isEmpty())
            image.iccColorProfile(Magick::Blob(shrunk->colourProfile.constData(),
                                               std::size_t(shrunk->colourProfile.size())));
        image.orientation(static_cast<Magick::OrientationType>(shrunk->orientation));
        image.autoOrient();
        image.page(Magick::Geometry(0, 0, 0, 0));
        return std::optional<Magick::Image>(std::move(image));
    } catch (const std::exception &) {
        // Out of memory, or the library refused: the whole-picture path tries and names it.
        return notStreamed;
    }
}

} // namespace mirelo::imaging
