#include "formatsteps.h"

#include <QCoreApplication>

#include "jpegrows.h"
#include "pngchunks.h"

#include "base/paths.h"

#include <algorithm>

namespace mirelo::imaging {

namespace {

// Other readers refuse such a file; ours would guess at a header that may be anything.
std::optional<Error> refuseDamagedPngHeader(const QByteArray &bytes, const QString &path)
{
    if (bytes.mid(12, 4) != "IHDR" || pngHeaderIntact(bytes))
        return std::nullopt;
    return Error::make(ErrorCode::Damaged,
                       QCoreApplication::translate("imaging",
                                                   "Cannot read \"%1\": the picture's header is damaged "
                                                   "(its checksum does not match).")
                               .arg(shown(path)));
}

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
            const bool transparent =
                    p.red == (*colour)[0] && p.green == (*colour)[1] && p.blue == (*colour)[2];
            row[x].opacity = transparent ? MaxRGB : 0;
        }
    });
}

// A GIF shows its canvas, whatever the first frame covers of it.
ClaimedSize canvasSize(const Magick::Image &header)
{
    const Magick::Geometry page = header.page();
    if (page.width() > 0 && page.height() > 0)
        return {page.width(), page.height()};
    return {qint64(header.columns()), qint64(header.rows())};
}

// A GIF frame is placed on the file's canvas, which is the picture a viewer shows: what lies
// outside the frame is transparent, what lies outside the canvas is cut.
void placeOnCanvas(Magick::Image &image, const QByteArray &)
{
    const Magick::Geometry page = image.page();
    const unsigned width = page.width();
    const unsigned height = page.height();
    const bool fills =
            page.xOff() == 0 && page.yOff() == 0 && width == image.columns() && height == image.rows();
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

// The JPEG decoder makes up the rows of data that ends early and warns just as it does for a
// file that lacks only its end marker: the rows it could read decide. Damage inside the data it
// works around, as viewers do; the picture loads, with a warning.
std::optional<Error> weighJpegWarning(const QByteArray &bytes, const QString &path, QStringList *warnings)
{
    const JpegDataCheck check = checkJpegData(bytes);
    if (!check.complete) {
        return Error::make(
                ErrorCode::Damaged,
                QCoreApplication::translate(
                        "imaging",
                        "Cannot read \"%1\": the file is damaged: it ends before the picture does.")
                        .arg(shown(path)));
    }
    if (!check.damage.isEmpty() && warnings) {
        warnings->append(QCoreApplication::translate(
                                 "imaging", "The picture \"%1\" is damaged in part, so some of it may show "
                                            "shifted, repeated or grey blocks (%2).")
                                 .arg(shown(path), check.damage));
    }
    return std::nullopt;
}

// The library's TIFF reader undoes associated alpha for RGB but not for grey.
void unassociateGreyAlpha(Magick::Image &image, const QByteArray &bytes)
{
    if (image.matte() && tiffGreyWithAssociatedAlpha(bytes))
        weighColoursByAlpha(image, false);
}

const FormatSteps kSteps[] = {
        {.type = "PNG", .checkFile = refuseDamagedPngHeader, .finishPixels = applyTransparentColour},
        {.type = "GIF", .shownSize = canvasSize, .finishPixels = placeOnCanvas},
        {.type = "JPEG", .weighWarning = weighJpegWarning},
        {.type = "TIFF", .finishPixels = unassociateGreyAlpha},
        {.type = "BIGTIFF", .finishPixels = unassociateGreyAlpha},
};

} // namespace

const FormatSteps &stepsFor(const QString &type)
{
    static const FormatSteps none{.type = ""};
    const auto found = std::find_if(std::begin(kSteps), std::end(kSteps), [&](const FormatSteps &steps) {
        return type == QLatin1String(steps.type);
    });
    return found == std::end(kSteps) ? none : *found;
}

} // namespace mirelo::imaging
