#include "picture.h"

#include "picturefile.h"

#include <Magick++.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace mirelo::imaging {

struct Picture::Data
{
    Magick::Image image;
};

namespace {

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // Limits that hold for every decoder: a file cannot make us allocate more than a picture
        // of the largest size we accept, whatever its header claims.
        MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, kMaxPicturePixels);
        MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, kMaxPictureSide);
        MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, kMaxPictureSide);
        // Never page a picture out to a temporary file on disk: it is slow and fills /tmp.
        MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
    });
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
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

// The one place that decides what a decoder complaint means. Damage and resource exhaustion
// always fail; warnings about damaged data fail too, because such a file decodes to a picture
// with made-up pixels, which is not what the player chose. Other warnings (an unknown tag, an
// odd profile) leave a good picture and are ignored by the caller.
ImagingError readError(const Magick::Exception &e, const QString &path)
{
    const QString reason = reasonOf(e);
    const QString what = QStringLiteral("Cannot read \"%1\": %2.").arg(shown(path));
    ErrorCode code = ErrorCode::Damaged;
    if (dynamic_cast<const Magick::ErrorMissingDelegate *>(&e))
        code = ErrorCode::NotAPicture;
    else if (dynamic_cast<const Magick::ErrorResourceLimit *>(&e)
             || dynamic_cast<const Magick::WarningResourceLimit *>(&e))
        code = ErrorCode::OutOfResources;
    else if (dynamic_cast<const Magick::ErrorCoder *>(&e))
        code = ErrorCode::Unsupported;
    else if (dynamic_cast<const Magick::ErrorFileOpen *>(&e))
        code = ErrorCode::CannotOpen;
    return ImagingError::make(code, what.arg(reason));
}

bool isHarmlessWarning(const Magick::Warning &w)
{
    return !dynamic_cast<const Magick::WarningCorruptImage *>(&w)
        && !dynamic_cast<const Magick::WarningResourceLimit *>(&w);
}

// Picture types we hand to the decoder. The type comes from the file's first bytes; the name
// only decides for types that have no signature. Anything else (vector or script formats that
// the library also knows) is never decoded, whatever the file is called.
const char *const kDecodableTypes[] = {"BMP", "DIB", "JPEG", "PNG", "TGA", "PCX", "TIFF", "BIGTIFF",
                                       "RLE", "GIF", "PNM", "PBM", "PGM", "PPM", "PAM", "WEBP"};

bool isDecodable(const QString &type)
{
    return std::any_of(std::begin(kDecodableTypes), std::end(kDecodableTypes),
                       [&](const char *t) { return type == QLatin1String(t); });
}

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
    // TGA has no signature; only its name tells.
    if (type.isEmpty() && QFileInfo(path).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("TGA");
    if (type.isEmpty() || !isDecodable(type)) {
        return ImagingError::make(ErrorCode::NotAPicture,
                                  QStringLiteral("Cannot read \"%1\": it is not a picture of a type that "
                                                 "Mirelo reads.")
                                          .arg(shown(path)));
    }
    return type;
}

FormatCode formatCodeOf(const QString &type)
{
    if (type == QLatin1String("BMP") || type == QLatin1String("DIB"))
        return FormatCode::Bmp;
    if (type == QLatin1String("JPEG"))
        return FormatCode::Jpeg;
    if (type == QLatin1String("TGA"))
        return FormatCode::Tga;
    if (type == QLatin1String("PCX"))
        return FormatCode::Pcx;
    if (type == QLatin1String("TIFF") || type == QLatin1String("BIGTIFF"))
        return FormatCode::Tiff;
    if (type == QLatin1String("RLE"))
        return FormatCode::UtahRle;
    if (type == QLatin1String("PNG"))
        return FormatCode::Png;
    return FormatCode::Other;
}

bool turnsQuarter(Magick::OrientationType orientation)
{
    switch (orientation) {
    case MagickLib::LeftTopOrientation:
    case MagickLib::RightTopOrientation:
    case MagickLib::RightBottomOrientation:
    case MagickLib::LeftBottomOrientation:
        return true;
    default:
        return false;
    }
}

// A file read and its header parsed, before any pixel is decoded.
struct Pinged
{
    Magick::Blob blob;
    QString type;
    Magick::Image header;
    QSize storedSize;
    QSize uprightSize;
};

ImagingError tooLarge(const QString &path, QSize size)
{
    return ImagingError::make(ErrorCode::TooLarge,
                              QStringLiteral("Cannot read \"%1\": the picture is %2 × %3 pixels, more "
                                             "than the %4 megapixels (at most %5 pixels a side) that "
                                             "Mirelo accepts.")
                                      .arg(shown(path))
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(kMaxPicturePixels / 1'000'000)
                                      .arg(kMaxPictureSide));
}

Result<Pinged> ping(const QString &path)
{
    initialiseLibrary();
    auto bytes = readPictureFile(path);
    if (!bytes)
        return bytes.error();
    auto type = pictureType(bytes.value(), path);
    if (!type)
        return type.error();

    Pinged p;
    p.type = type.value();
    p.blob = Magick::Blob(bytes.value().constData(), size_t(bytes.value().size()));
    bytes.value().clear();
    try {
        p.header.quiet(true);
        p.header.magick(p.type.toStdString());
        p.header.ping(p.blob);
    } catch (const Magick::Warning &w) {
        if (!isHarmlessWarning(w))
            return readError(w, path);
    } catch (const Magick::Exception &e) {
        return readError(e, path);
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot read \"%1\": out of memory.").arg(shown(path)));
    }
    const qint64 columns = p.header.columns();
    const qint64 rows = p.header.rows();
    if (columns <= 0 || rows <= 0) {
        return ImagingError::make(ErrorCode::Damaged,
                                  QStringLiteral("Cannot read \"%1\": the file gives the picture no size.")
                                          .arg(shown(path)));
    }
    if (columns > kMaxPictureSide || rows > kMaxPictureSide || columns * rows > kMaxPicturePixels)
        return tooLarge(path, QSize(int(std::min<qint64>(columns, INT_MAX)), int(std::min<qint64>(rows, INT_MAX))));
    p.storedSize = QSize(int(columns), int(rows));
    p.uprightSize = turnsQuarter(p.header.orientation()) ? p.storedSize.transposed() : p.storedSize;
    return p;
}

qint16 bitsPerPixelOf(const Magick::Image &header)
{
    const MagickLib::Image *image = header.constImage();
    const unsigned depth = std::max(1u, unsigned(image->depth));
    if (image->storage_class == MagickLib::PseudoClass && image->colors > 0 && image->colors <= 256) {
        unsigned bits = 1;
        while ((1u << bits) < image->colors)
            ++bits;
        return qint16(bits <= 1 ? 1 : bits <= 4 ? 4 : 8);
    }
    const bool grey = image->is_grayscale || image->colorspace == MagickLib::GRAYColorspace;
    const unsigned channels = (grey ? 1 : 3) + (image->matte ? 1 : 0);
    return qint16(std::min(32767u, channels * depth));
}

qint16 resolutionUnitOf(const Magick::Image &header)
{
    switch (header.resolutionUnits()) {
    case MagickLib::PixelsPerInchResolution:
        return qint16(ResolutionUnit::PerInch);
    case MagickLib::PixelsPerCentimeterResolution:
        return qint16(ResolutionUnit::PerCentimetre);
    default:
        return qint16(ResolutionUnit::Undefined);
    }
}

ImagingError noPicture(const QString &what)
{
    return ImagingError::make(ErrorCode::NoPicture,
                              QStringLiteral("Cannot %1: no picture has been loaded.").arg(what));
}

} // namespace

Result<FileInformation> readFileInformation(const QString &path)
{
    auto pinged = ping(path);
    if (!pinged)
        return pinged.error();
    const Pinged &p = pinged.value();
    FileInformation info;
    info.width = p.uprightSize.width();
    info.height = p.uprightSize.height();
    info.bitsPerPixel = bitsPerPixelOf(p.header);
    info.format = qint16(formatCodeOf(p.type));
    info.fileSize = qint32(std::min<qint64>(QFileInfo(path).size(), INT32_MAX));
    info.resolutionUnit = resolutionUnitOf(p.header);
    info.xResolution = p.header.xResolution();
    info.yResolution = p.header.yResolution();
    return info;
}

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture &) = default;
Picture &Picture::operator=(const Picture &) = default;
Picture::Picture(Picture &&) noexcept = default;
Picture &Picture::operator=(Picture &&) noexcept = default;

Picture::Picture(std::shared_ptr<const Data> data) : m_data(std::move(data)) { }

Result<Picture> Picture::load(const QString &path, QSize decodeAtLeast)
{
    auto pinged = ping(path);
    if (!pinged)
        return pinged.error();
    const Pinged &p = pinged.value();

    auto data = std::make_shared<Data>();
    Magick::Image &image = data->image;
    try {
        image.quiet(true);
        image.magick(p.type.toStdString());
        if (decodeAtLeast.isValid() && !decodeAtLeast.isEmpty()) {
            // The decoder takes the hint in the file's own orientation.
            const bool turned = p.uprightSize != p.storedSize;
            const QSize hint = turned ? decodeAtLeast.transposed() : decodeAtLeast;
            image.size(Magick::Geometry(unsigned(hint.width()), unsigned(hint.height())));
        }
        try {
            image.read(p.blob);
        } catch (const Magick::Warning &w) {
            if (!isHarmlessWarning(w))
                return readError(w, path);
        }
        if (image.columns() == 0 || image.rows() == 0) {
            return ImagingError::make(ErrorCode::Damaged,
                                      QStringLiteral("Cannot read \"%1\": the file holds no picture.")
                                              .arg(shown(path)));
        }
        image.autoOrient();
        image.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const Magick::Exception &e) {
        return readError(e, path);
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot read \"%1\": out of memory.").arg(shown(path)));
    }
    return Picture(std::move(data));
}

Picture Picture::fromImage(const QImage &source)
{
    if (source.isNull())
        return {};
    initialiseLibrary();
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    auto data = std::make_shared<Data>();
    // Rows of an RGBA8888 image are always packed (4 bytes a pixel), which is what the library
    // expects of a pixel array.
    QImage packed = rgba.bytesPerLine() == rgba.width() * 4 ? rgba : rgba.copy();
    data->image = Magick::Image(unsigned(packed.width()), unsigned(packed.height()), "RGBA",
                                MagickLib::CharPixel, packed.constBits());
    data->image.matte(source.hasAlphaChannel());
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

Result<Picture> Picture::resized(QSize target) const
{
    if (!m_data)
        return noPicture(QStringLiteral("resize"));
    if (target.isEmpty()) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot resize to %1 × %2 pixels.")
                                          .arg(target.width())
                                          .arg(target.height()));
    }
    auto data = std::make_shared<Data>();
    try {
        data->image = m_data->image;
        Magick::Geometry geometry(unsigned(target.width()), unsigned(target.height()));
        geometry.aspect(true);
        data->image.resize(geometry, MagickLib::LanczosFilter, 1.0);
        data->image.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const Magick::Exception &e) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot resize the picture: %1.").arg(reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot resize the picture: out of memory."));
    }
    return Picture(std::move(data));
}

Result<Picture> Picture::copyArea(const QRect &area) const
{
    if (!m_data)
        return noPicture(QStringLiteral("copy an area"));
    if (area.isEmpty() || !QRect(QPoint(0, 0), size()).contains(area)) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot copy the area from (%1, %2) to (%3, %4): it "
                                                 "does not lie within the picture of %5 × %6 pixels.")
                                          .arg(area.left())
                                          .arg(area.top())
                                          .arg(area.left() + area.width())
                                          .arg(area.top() + area.height())
                                          .arg(size().width())
                                          .arg(size().height()));
    }
    auto data = std::make_shared<Data>();
    try {
        data->image = m_data->image;
        data->image.crop(Magick::Geometry(unsigned(area.width()), unsigned(area.height()), area.x(),
                                          area.y()));
        // A cropped picture remembers where it came from; a TGA writer would store that offset.
        data->image.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const Magick::Exception &e) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot copy an area of the picture: %1.").arg(reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot copy an area of the picture: out of memory."));
    }
    return Picture(std::move(data));
}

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

QImage Picture::toImage() const
{
    if (!m_data)
        return {};
    QImage image(size(), QImage::Format_RGBA8888);
    if (image.isNull())
        return {};
    try {
        Magick::Image source = m_data->image;
        source.write(0, 0, unsigned(image.width()), unsigned(image.height()), "RGBA",
                     MagickLib::CharPixel, image.bits());
    } catch (const Magick::Exception &) {
        return {};
    }
    return image;
}

} // namespace mirelo::imaging
