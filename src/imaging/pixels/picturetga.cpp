/*
 * Encodes the picture, or rectangles of it, as uncompressed 24-bit TGA files. encodeTga is the
 * whole-picture case of encodeTgaAreas. encodeTgaAreas checks every area under the library lock,
 * converts the image to sRGB once and flattens any alpha over black. It then copies each area from
 * an 8-bit copy of the pixels, bottom row first and three bytes a pixel, behind an 18-byte header.
 * Library exceptions and exhausted memory come back as Error results rather than exceptions.
 */
#include "../picture_p.h"
#include "pixelmemory.h"

#include <QCoreApplication>

#include <algorithm>

namespace mirelo::imaging {

namespace {

constexpr qsizetype kTgaHeaderBytes = 18;

} // namespace

Result<QByteArray> Picture::encodeTga() const
{
    // A single area covering the whole picture, so a success holds exactly one file and constFirst
    // is it.
    auto files = encodeTgaAreas({QRect(QPoint(0, 0), size())});
    if (!files)
        return files.error();
    return files.value().constFirst();
}

Result<QList<QByteArray>> Picture::encodeTgaAreas(const QList<QRect> &areas) const
{
    const LibraryLock lock(libraryLock());
    if (!m_data)
        return noPicture(QCoreApplication::translate("imaging",
                                                     "Cannot write a TGA file: no picture has been loaded."));
    // Every area is checked before any pixel work, so one empty area, or one reaching past the
    // picture, fails the whole call with no file made.
    for (const QRect &area : areas) {
        if (!area.isEmpty() && QRect(QPoint(0, 0), size()).contains(area))
            continue;
        return areaOutside(area, size());
    }
    try {
        Magick::Image out = inSrgb(m_data->image);
        // A 24-bit file has no alpha, so the picture is composited over opaque black: fully
        // transparent parts come out black.
        if (out.matte()) {
            Magick::Image black(Magick::Geometry(out.columns(), out.rows()), Magick::Color(0, 0, 0));
            black.composite(out, 0, 0, MagickLib::OverCompositeOp);
            out = black;
            out.matte(false);
        }
        // Written here rather than by the library's TGA writer, which cuts each 16-bit sample
        // to 8 bits where we round. The game reads only this one form: uncompressed 24-bit
        // true colour, no ID field, rows bottom-up.
        const QImage pixels = eightBitPixels(out);
        QList<QByteArray> files;
        for (const QRect &area : areas) {
            const int width = area.width();
            const int height = area.height();
            if (width > 0xffff || height > 0xffff) {
                return Error::make(ErrorCode::CannotWrite,
                                   QCoreApplication::translate(
                                           "imaging", "Cannot encode the picture as TGA: it is larger "
                                                      "than 65535 pixels a side."));
            }
            // Every byte after the header is written below: no need to clear them first.
            QByteArray tga(kTgaHeaderBytes + qsizetype(width) * height * 3, Qt::Uninitialized);
            // Asks for all of the buffer's pages at once, before the writes below would fault them
            // in one by one.
            prefault(tga.data(), std::size_t(tga.size()));
            std::fill_n(tga.data(), kTgaHeaderBytes, '\0');
            // Only bytes 2, 12 to 16 differ from zero. Type 2 is uncompressed true colour. Width
            // and height are little-endian, so 300 gives 0x2C then 0x01. Byte 16 is the bits per
            // pixel. Descriptor byte 17 stays 0, which puts the origin bottom-left.
            tga[2] = 2;
            tga[12] = char(width & 0xff);
            tga[13] = char(width >> 8);
            tga[14] = char(height & 0xff);
            tga[15] = char(height >> 8);
            tga[16] = 24;
            char *target = tga.data() + kTgaHeaderBytes;
            // The origin is bottom-left, so the area's lowest row is written first.
            for (int y = area.bottom(); y >= area.top(); --y) {
                // Each pixel of the 8-bit copy takes four bytes; those at offsets 2, 1 and 0 are
                // written in that order, and the fourth is dropped.
                const uchar *line = pixels.constScanLine(y) + 4 * area.left();
                for (int x = 0; x < width; ++x) {
                    *target++ = char(line[4 * x + 2]);
                    *target++ = char(line[4 * x + 1]);
                    *target++ = char(line[4 * x]);
                }
            }
            files.append(std::move(tga));
        }
        return files;
    } catch (const Magick::Exception &e) {
        return Error::make(ErrorCode::CannotWrite,
                           QCoreApplication::translate("imaging", "Cannot encode the picture as TGA: %1.")
                                   .arg(reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return Error::make(
                ErrorCode::OutOfResources,
                QCoreApplication::translate("imaging", "Cannot encode the picture as TGA: out of memory."));
    }
}

} // namespace mirelo::imaging
