/*
 * Implements Picture's pixel operations on the library's picture held in shared, never-changed
 * Data, plus the 8-bit and alpha helpers the rest of the layer uses. Each operation that touches
 * pixels takes the library lock, refuses a null picture or an area that does not fit, and then
 * hands a lambda to changedCopy. changedCopy copies the library picture into fresh Data, applies
 * the lambda, clears the canvas offset and turns library or memory failures into errors. Every
 * change converts to sRGB first except shrunk(), which averages in the file's own colour space.
 */
#include "../picture_p.h"
#include "lanczos.h"
#include "pixelmemory.h"

#include <QCoreApplication>

#include <algorithm>

namespace mirelo::imaging {

namespace {

// The size itself, not the largest size of the same aspect that fits in it.
Magick::Geometry exactly(QSize size)
{
    Magick::Geometry geometry(unsigned(size.width()), unsigned(size.height()));
    // Without the aspect flag the library keeps proportions inside the box: 1000 × 500 scaled into
    // 200 × 200 would come out 200 × 100.
    geometry.aspect(true);
    return geometry;
}

} // namespace

quint8 toEightBits(Magick::Quantum sample)
{
    // Adding half of MaxRGB before dividing rounds to the nearest level: sample 200 gives (51000 +
    // 32767) / 65535 = 1, where 200 / 257 cuts to 0. The largest product, 65535 × 255 + 32767,
    // fits easily in 32 bits.
    return quint8((quint32(sample) * 255u + MaxRGB / 2) / MaxRGB);
}

QImage eightBitPixels(const Magick::Image &image)
{
    const int width = int(image.columns());
    const int height = int(image.rows());
    // On a block of our own: a frame's copy is a couple of megabytes of fresh memory.
    const qsizetype lineBytes = qsizetype(width) * 4;
    // If the QImage cannot be made, the block still belongs to PixelBlock and is freed when the
    // throw unwinds it.
    PixelBlock<uchar> block(
            static_cast<uchar *>(allocatePixelBlock(std::size_t(lineBytes) * std::size_t(height))));
    if (!block)
        throw std::bad_alloc();
    // The QImage gets releasePixelBlock as its cleanup, so after block.release() below the block
    // lives exactly as long as the image and its copies. Byte order R, G, B, A matches the writes
    // below.
    QImage pixels(block.get(), width, height, lineBytes,
                  image.matte() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888, releasePixelBlock,
                  block.get());
    if (pixels.isNull())
        throw std::bad_alloc();
    block.release();
    // Without alpha the library's opacity values mean nothing (some decoders leave them set,
    // such as the TGA reader for palette pictures); the picture is opaque.
    const bool matte = image.matte();
    for (int y = 0; y < height; ++y) {
        const Magick::PixelPacket *row = image.getConstPixels(0, y, unsigned(width), 1);
        if (!row)
            throw std::bad_alloc();
        uchar *line = pixels.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[4 * x] = toEightBits(row[x].red);
            line[4 * x + 1] = toEightBits(row[x].green);
            line[4 * x + 2] = toEightBits(row[x].blue);
            // The library stores opacity, the inverse of alpha: opacity 0 is fully opaque and
            // becomes 255.
            line[4 * x + 3] = matte ? quint8(255 - toEightBits(row[x].opacity)) : quint8(255);
        }
    }
    return pixels;
}

void ownDirectPixels(Magick::Image &image)
{
    // modifyImage() detaches the pixels from any other Magick::Image sharing them, so changing
    // rows here leaves the caller's copies untouched.
    image.modifyImage();
    // A palette picture's pixels are indices; turning it DirectClass gives every pixel its own
    // colour before the rows are rewritten.
    if (image.classType() == MagickLib::PseudoClass)
        image.classType(MagickLib::DirectClass);
}

void weighColoursByAlpha(Magick::Image &image, bool weigh)
{
    ownDirectPixels(image);
    // Weighing rounds sample × alpha / MaxRGB; unweighing rounds sample × MaxRGB / alpha, capped
    // at MaxRGB. Full red at alpha 32768 weighs to 32768 and comes back to 65535. The product
    // 65535 × 65535 + 32767 still fits in 32 bits.
    changeRows(image, [weigh](Magick::PixelPacket *row, unsigned width) {
        for (unsigned x = 0; x < width; ++x) {
            Magick::PixelPacket &p = row[x];
            const quint32 alpha = MaxRGB - p.opacity;
            const auto change = [&](Magick::Quantum &sample) {
                // A fully transparent pixel weighs to colour 0 and, with alpha 0, is left at 0
                // when unweighing, so it ends black.
                if (weigh)
                    sample = Magick::Quantum((quint32(sample) * alpha + MaxRGB / 2) / MaxRGB);
                else if (alpha > 0)
                    sample = Magick::Quantum(
                            std::min<quint32>(MaxRGB, (quint32(sample) * MaxRGB + alpha / 2) / alpha));
            };
            change(p.red);
            change(p.green);
            change(p.blue);
        }
    });
}

// The corners in the message are exclusive ends, left + width and top + height. An area at (10,
// 20) of 100 × 50 reads "from (10, 20) to (110, 70)".
Error areaOutside(const QRect &area, QSize size)
{
    return Error::make(ErrorCode::OutsidePicture,
                       QCoreApplication::translate("imaging",
                                                   "Cannot copy the area from (%1, %2) to (%3, %4): it "
                                                   "does not lie within the picture of %5 × %6 pixels.")
                               .arg(area.left())
                               .arg(area.top())
                               .arg(area.left() + area.width())
                               .arg(area.top() + area.height())
                               .arg(size.width())
                               .arg(size.height()));
}

Error noPicture(const QString &sentence)
{
    return Error::make(ErrorCode::NoPicture, sentence);
}

// Copies and moves only copy or move the shared pointer, so pictures share their Data.
Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture &) = default;
Picture &Picture::operator=(const Picture &) = default;
Picture::Picture(Picture &&) noexcept = default;
Picture &Picture::operator=(Picture &&) noexcept = default;

Picture::Picture(std::shared_ptr<const Data> data) : m_data(std::move(data))
{}

Picture Picture::fromImage(const QImage &source)
{
    const LibraryLock lock(libraryLock());
    if (source.isNull())
        return {};
    initialiseLibrary();
    // Converting to RGBA8888 puts the bytes in the R, G, B, A order the "RGBA" map with CharPixel
    // reads. A picture without alpha gets opaque bytes.
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    auto data = std::make_shared<Data>();
    // Rows of an RGBA8888 image are always packed (4 bytes a pixel), which is what the library
    // expects of a pixel array.
    QImage packed = rgba.bytesPerLine() == rgba.width() * 4 ? rgba : rgba.copy();
    data->image = Magick::Image(unsigned(packed.width()), unsigned(packed.height()), "RGBA",
                                MagickLib::CharPixel, packed.constBits());
    // Marked by the source's own alpha channel, so an opaque QImage gives a picture whose
    // hasAlpha() is false despite the fourth channel it was read with.
    data->image.matte(source.hasAlphaChannel());
    return Picture(std::move(data));
}

QStringList Picture::warnings() const
{
    return m_data ? m_data->warnings : QStringList();
}

bool Picture::isFinishedFrame() const
{
    return m_data && m_data->finishedFrame;
}

Picture Picture::markedAsFinishedFrame() const
{
    if (!m_data)
        return {};
    // The library's picture is shared, not copied: only the mark is new.
    auto data = std::make_shared<Data>(*m_data);
    data->finishedFrame = true;
    return Picture(std::move(data));
}

bool Picture::isNull() const
{
    return !m_data;
}

QSize Picture::size() const
{
    if (!m_data)
        return {};
    return QSize(int(m_data->image.columns()), int(m_data->image.rows()));
}

bool Picture::hasAlpha() const
{
    return m_data && m_data->image.matte();
}

template<typename Change>
Result<Picture> Picture::changedCopy(const QString &failure, Change change) const
{
    // Fresh Data, so the loaded picture's warnings and the finished-frame mark are not carried
    // over.
    auto data = std::make_shared<Data>();
    try {
        // A Magick::Image copy shares the pixels until the change writes to them.
        data->image = m_data->image;
        change(data->image);
        // A cropped or resized picture remembers the canvas it came from; a TGA writer would
        // store that offset.
        data->image.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const Magick::Exception &e) {
        // Any library exception is reported as OutOfResources, with the library's reason filled
        // into the caller's sentence.
        return Error::make(ErrorCode::OutOfResources, failure.arg(reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return Error::make(ErrorCode::OutOfResources,
                           failure.arg(QCoreApplication::translate("imaging", "out of memory")));
    }
    return Picture(std::move(data));
}

Result<Picture> Picture::resized(QSize target) const
{
    // Resizing the whole picture is the same as resizing the area that covers it.
    return resizedArea(QRect(QPoint(0, 0), size()), target);
}

Result<Picture> Picture::resizedArea(const QRect &area, QSize target) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return noPicture(
                QCoreApplication::translate("imaging", "Cannot resize: no picture has been loaded."));
    if (target.isEmpty()) {
        return Error::make(ErrorCode::OutsidePicture,
                           QCoreApplication::translate("imaging", "Cannot resize to %1 × %2 pixels.")
                                   .arg(target.width())
                                   .arg(target.height()));
    }
    // copyArea() checks the same condition, so here it always returns its areaOutside() error.
    if (area.isEmpty() || !QRect(QPoint(0, 0), size()).contains(area))
        return copyArea(area); // the error for an area that is not there
    //: %1 is why, for example "out of memory"
    return changedCopy(QCoreApplication::translate("imaging", "Cannot resize the picture: %1."),
                       [&](Magick::Image &image) {
                           convertToSrgb(image);
                           // The resampler reads the area straight out of the converted picture,
                           // so no cropped copy is made. It requires sRGB input, hence the
                           // conversion first.
                           image = lanczosResampled(image, area, target);
                       });
}

Result<Picture> Picture::shrunk(QSize target) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return noPicture(
                QCoreApplication::translate("imaging", "Cannot shrink: no picture has been loaded."));
    // Shrinking may not enlarge either side: 400 × 300 may go to 200 × 300 but not to 500 × 200.
    if (target.isEmpty() || target.width() > size().width() || target.height() > size().height()) {
        return Error::make(ErrorCode::OutsidePicture,
                           QCoreApplication::translate(
                                   "imaging", "Cannot shrink the picture of %1 × %2 pixels to %3 × %4.")
                                   .arg(size().width())
                                   .arg(size().height())
                                   .arg(target.width())
                                   .arg(target.height()));
    }
    //: %1 is why, for example "out of memory"
    return changedCopy(QCoreApplication::translate("imaging", "Cannot shrink the picture: %1."),
                       [&](Magick::Image &image) {
                           // Each new pixel averages the old ones; with alpha, their colours weighed by it,
                           // as the streaming shrink does, so that what is transparent does not tint what
                           // shows.
                           const bool weighed = image.matte();
                           if (weighed)
                               weighColoursByAlpha(image, true);
                           // With weighing, an opaque red pixel beside a transparent one averages
                           // to red 32768 and alpha 32768, which unweighs to full red rather than
                           // half.
                           image.scale(exactly(target));
                           if (weighed)
                               weighColoursByAlpha(image, false);
                       });
}

Result<Picture> Picture::copyArea(const QRect &area) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return noPicture(
                QCoreApplication::translate("imaging", "Cannot copy an area: no picture has been loaded."));
    if (area.isEmpty() || !QRect(QPoint(0, 0), size()).contains(area)) {
        return areaOutside(area, size());
    }
    //: %1 is why, for example "out of memory"
    return changedCopy(QCoreApplication::translate("imaging", "Cannot copy an area of the picture: %1."),
                       [&](Magick::Image &image) {
                           // The whole picture is converted before the crop, and the crop takes
                           // the area's width, height and offset.
                           convertToSrgb(image);
                           image.crop(Magick::Geometry(unsigned(area.width()), unsigned(area.height()),
                                                       area.x(), area.y()));
                       });
}

Result<Picture> Picture::framedArea(const QRect &area) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return noPicture(QCoreApplication::translate(
                "imaging", "Cannot frame the picture: no picture has been loaded."));
    const QRect whole(QPoint(0, 0), size());
    // The very same picture is handed back, sharing its Data, so here warnings and the finished
    // mark are kept.
    if (area == whole)
        return *this;
    // The area may be larger than the picture, so its pixel count is capped. It is computed in 64
    // bits because 65535 × 65535 overflows an int. An area of 20000 × 10000 (200 million pixels)
    // is refused.
    if (area.isEmpty() || qint64(area.width()) * area.height() > kMaxPicturePixels) {
        return Error::make(
                ErrorCode::OutsidePicture,
                QCoreApplication::translate("imaging", "Cannot frame the picture to %1 × %2 pixels.")
                        .arg(area.width())
                        .arg(area.height()));
    }
    // An area wholly inside needs no bars and goes to copyArea().
    if (whole.contains(area))
        return copyArea(area);
    //: %1 is why, for example "out of memory"
    return changedCopy(QCoreApplication::translate("imaging", "Cannot frame the picture: %1."),
                       [&](Magick::Image &image) {
                           convertToSrgb(image);
                           Magick::Image canvas(
                                   Magick::Geometry(unsigned(area.width()), unsigned(area.height())),
                                   Magick::Color(0, 0, 0));
                           // Laid over black, so that the bars and any transparent pixels read alike: black,
                           // as the tiles store them.
                           canvas.composite(image, -area.x(), -area.y(), MagickLib::OverCompositeOp);
                           // Compositing at minus the area's corner places the picture inside the
                           // canvas: an area starting at x = −100 puts the picture 100 columns in,
                           // leaving black columns to its left.
                           canvas.matte(false);
                           image = canvas;
                       });
}

Result<Picture> Picture::pasted(const Picture &piece, QPoint at) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data || !piece.m_data)
        return noPicture(QCoreApplication::translate(
                "imaging", "Cannot put a picture into another: no picture has been loaded."));
    // The piece's rectangle within this picture, which must lie wholly inside.
    const QRect area(at, piece.size());
    if (!QRect(QPoint(0, 0), size()).contains(area)) {
        return Error::make(ErrorCode::OutsidePicture,
                           QCoreApplication::translate(
                                   "imaging", "Cannot put a picture of %1 × %2 pixels at (%3, %4): it "
                                              "does not lie within the picture of %5 × %6 pixels.")
                                   .arg(piece.size().width())
                                   .arg(piece.size().height())
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(size().width())
                                   .arg(size().height()));
    }
    //: %1 is why, for example "out of memory"
    return changedCopy(QCoreApplication::translate("imaging", "Cannot put a picture into another: %1."),
                       [&](Magick::Image &image) {
                           // Copying takes the piece's opacity too; a picture without alpha may hold any
                           // opacity values, so both sides are given real ones first when either has alpha.
                           convertToSrgb(image);
                           // inSrgb() gives a converted picture and leaves the piece's own Data as
                           // it is.
                           Magick::Image source = inSrgb(piece.m_data->image);
                           if (source.matte() && !image.matte())
                               image.matte(true);
                           else if (image.matte() && !source.matte())
                               source.matte(true);
                           // CopyCompositeOp replaces the pixels beneath outright, opacity
                           // included, rather than blending them.
                           image.composite(source, at.x(), at.y(), MagickLib::CopyCompositeOp);
                       });
}

QImage Picture::toImage() const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return {};
    try {
        // The conversion runs on a picture returned by inSrgb(), not on the picture itself, so
        // this stored picture keeps its colour space. Any failure gives a null QImage and no
        // error.
        return eightBitPixels(inSrgb(m_data->image));
    } catch (const Magick::Exception &) {
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

} // namespace mirelo::imaging
