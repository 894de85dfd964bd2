#include "picture_p.h"

namespace mirelo::imaging {

Result<QByteArray> Picture::encodeTga() const
{
    if (!m_data)
        return noPicture(QStringLiteral("write a TGA file"));
    try {
        Magick::Image out = m_data->image;
        if (out.matte()) {
            Magick::Image black(Magick::Geometry(out.columns(), out.rows()), Magick::Color(0, 0, 0));
            black.composite(out, 0, 0, MagickLib::OverCompositeOp);
            out = black;
        }
        // The game reads only uncompressed true colour; left alone, the writer picks a palette
        // or grey file for pictures with few colours or none.
        out.matte(false);
        out.type(MagickLib::TrueColorType);
        out.depth(8);
        out.compressType(MagickLib::NoCompression);
        out.page(Magick::Geometry(0, 0, 0, 0));
        out.strip();
        out.magick("TGA");
        Magick::Blob blob;
        out.write(&blob);
        return QByteArray(static_cast<const char *>(blob.data()), qsizetype(blob.length()));
    } catch (const Magick::Exception &e) {
        return ImagingError::make(ErrorCode::CannotWrite,
                                  QStringLiteral("Cannot encode the picture as TGA: %1.").arg(reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot encode the picture as TGA: out of memory."));
    }
}

} // namespace mirelo::imaging
