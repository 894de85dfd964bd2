#include "picture.h"

#include "picturefile.h"
#include "pixelmemory.h"

#include <Magick++.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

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
    QString reason = reasonOf(e);
    const QString what = QStringLiteral("Cannot read \"%1\": %2.").arg(shown(path));
    ErrorCode code = ErrorCode::Damaged;
    if (dynamic_cast<const Magick::ErrorMissingDelegate *>(&e)) {
        code = ErrorCode::NotAPicture;
    } else if (dynamic_cast<const Magick::ErrorResourceLimit *>(&e)
               || dynamic_cast<const Magick::WarningResourceLimit *>(&e)) {
        // The library blames the disk, since it would page out if we let it.
        code = ErrorCode::OutOfResources;
        reason = QStringLiteral("it needs more memory than the %1 MiB that Mirelo uses for pictures")
                         .arg(kMaxPixelMemoryBytes / (1024 * 1024));
    } else if (dynamic_cast<const Magick::ErrorCoder *>(&e)) {
        // Decoders raise the same class for a variant they lack and for data that breaks the
        // format's rules; only the first kind says so.
        if (reason.contains(QLatin1String("support"), Qt::CaseInsensitive))
            code = ErrorCode::Unsupported;
    } else if (dynamic_cast<const Magick::ErrorFileOpen *>(&e)) {
        code = ErrorCode::CannotOpen;
    }
    // The PNG reader says no more than this about data that ends early or fails its checks.
    if (reason.compare(QLatin1String("Read Exception"), Qt::CaseInsensitive) == 0)
        reason = QStringLiteral("the picture data is damaged or cut short");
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

// The JPEG reader sets the orientation only when it decodes; a ping leaves it undefined but
// keeps the EXIF data, whose orientation tag uses the same numbers 1 to 8.
Magick::OrientationType orientationOf(Magick::Image &header)
{
    if (header.orientation() != MagickLib::UndefinedOrientation)
        return header.orientation();
    bool ok = false;
    const int tag = QString::fromStdString(header.attribute("EXIF:Orientation")).trimmed().toInt(&ok);
    if (!ok || tag < MagickLib::TopLeftOrientation || tag > MagickLib::LeftBottomOrientation)
        return MagickLib::UndefinedOrientation;
    return static_cast<Magick::OrientationType>(tag);
}

// Little- or big-endian integers at an offset of a file's bytes; 0 past the end.
quint64 number(const QByteArray &bytes, qsizetype at, int size, bool bigEndian)
{
    if (at < 0 || at + size > bytes.size())
        return 0;
    quint64 value = 0;
    for (int i = 0; i < size; ++i) {
        const quint64 byte = quint8(bytes[at + (bigEndian ? i : size - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// Bits per sample times samples per pixel from the first directory of a TIFF or BigTIFF file.
int tiffBitsPerPixel(const QByteArray &bytes)
{
    const bool big = bytes.startsWith("MM");
    const bool bigTiff = number(bytes, 2, 2, big) == 43;
    const int offsetSize = bigTiff ? 8 : 4;
    const int entrySize = bigTiff ? 20 : 12;
    const qsizetype directory =
            qsizetype(std::min<quint64>(number(bytes, bigTiff ? 8 : 4, offsetSize, big), INT32_MAX));
    const quint64 entries = std::min<quint64>(number(bytes, directory, bigTiff ? 8 : 2, big), 4096);
    quint64 bitsPerSample = 1;
    quint64 samplesPerPixel = 1;
    for (quint64 i = 0; i < entries; ++i) {
        const qsizetype entry = directory + (bigTiff ? 8 : 2) + qsizetype(i) * entrySize;
        const quint64 tag = number(bytes, entry, 2, big);
        const quint64 count = number(bytes, entry + 4, offsetSize, big);
        const qsizetype value = entry + 4 + offsetSize;
        if (tag == 258) { // BitsPerSample: one short a sample, inline when they fit
            const qsizetype at =
                    count * 2 <= quint64(offsetSize)
                            ? value
                            : qsizetype(std::min<quint64>(number(bytes, value, offsetSize, big), INT32_MAX));
            bitsPerSample = number(bytes, at, 2, big);
        } else if (tag == 277) { // SamplesPerPixel
            samplesPerPixel = number(bytes, value, 2, big);
        }
    }
    return int(std::min<quint64>(bitsPerSample * samplesPerPixel, 32767));
}

// Bits per pixel as the file stores them, read where each format's header keeps them: after a
// ping the library knows the depth of a sample but, for several formats, not how many samples
// a pixel has. A palette picture gives the size of its index. 0 when the header does not say.
int headerBitsPerPixel(const QByteArray &bytes, const QString &type)
{
    const auto byteAt = [&](qsizetype at) { return int(number(bytes, at, 1, false)); };
    if (type == QLatin1String("BMP") || type == QLatin1String("DIB")) {
        const qsizetype info = type == QLatin1String("BMP") ? 14 : 0; // a DIB lacks the file header
        const bool os2 = number(bytes, info, 4, false) == 12;
        return int(number(bytes, info + (os2 ? 10 : 14), 2, false));
    }
    if (type == QLatin1String("PNG")) {
        static const int samples[] = {1, 0, 3, 1, 2, 0, 4}; // by colour type
        const int colourType = byteAt(25);
        return colourType <= 6 ? byteAt(24) * samples[colourType] : 0;
    }
    if (type == QLatin1String("JPEG")) {
        // The frame header (any SOF marker but DHT, JPG and DAC) gives precision and components.
        for (qsizetype at = 2; byteAt(at) == 0xff;) {
            const int marker = byteAt(at + 1);
            if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc)
                return byteAt(at + 4) * byteAt(at + 9);
            if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
                at += 2;
                continue;
            }
            const auto length = qsizetype(number(bytes, at + 2, 2, true));
            if (length < 2)
                return 0;
            at += 2 + length;
        }
        return 0;
    }
    if (type == QLatin1String("TGA"))
        return byteAt(16);
    if (type == QLatin1String("PCX"))
        return byteAt(3) * byteAt(65); // bits per plane, planes
    if (type == QLatin1String("TIFF") || type == QLatin1String("BIGTIFF"))
        return tiffBitsPerPixel(bytes);
    if (type == QLatin1String("RLE")) { // Utah: channels of the given bits, plus alpha when flagged
        const int bits = byteAt(12);
        return (byteAt(11) + ((byteAt(10) & 0x02) ? 1 : 0)) * bits;
    }
    return 0;
}

enum DecodeDepth { DecodeHeaderOnly, DecodePixels };

// What Magick::Image::ping(Blob) and read(Blob) do, but straight from the file's bytes: copying
// them into a Blob first would take as much fresh memory again as the file is large.
void decode(Magick::Image &image, const QByteArray &bytes, DecodeDepth depth)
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
    Magick::throwException(exception, image.quiet());
    if (decoded && depth == DecodePixels)
        Magick::throwException(decoded->exception, image.quiet());
}

// Decodes the file's bytes as a picture of the given type, by the warning policy above. A full
// decode also turns the picture upright. An empty hint decodes every pixel.
std::optional<ImagingError> decodeFile(Magick::Image &image, const QByteArray &bytes, const QString &type,
                                       DecodeDepth depth, QSize hint, const QString &path)
{
    try {
        image.quiet(true);
        image.magick(type.toStdString());
        if (!hint.isEmpty())
            image.size(Magick::Geometry(unsigned(hint.width()), unsigned(hint.height())));
        try {
            decode(image, bytes, depth);
        } catch (const Magick::Warning &w) {
            if (!isHarmlessWarning(w))
                return readError(w, path);
        }
        if (depth == DecodePixels) {
            if (image.columns() == 0 || image.rows() == 0) {
                return ImagingError::make(ErrorCode::Damaged,
                                          QStringLiteral("Cannot read \"%1\": the file holds no picture.")
                                                  .arg(shown(path)));
            }
            image.autoOrient();
            image.page(Magick::Geometry(0, 0, 0, 0));
        }
    } catch (const Magick::Exception &e) {
        return readError(e, path);
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot read \"%1\": out of memory.").arg(shown(path)));
    }
    return std::nullopt;
}

// A file read and its header parsed, before any pixel is decoded.
struct Pinged
{
    QByteArray bytes;
    QString type;
    Magick::Image header;
    QSize storedSize;
    QSize uprightSize;
    int headerBits = 0; // bits per pixel as the header gives them; 0 when it does not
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
    p.headerBits = headerBitsPerPixel(bytes.value(), p.type);
    p.bytes = std::move(bytes.value());
    if (auto failed = decodeFile(p.header, p.bytes, p.type, DecodeHeaderOnly, QSize(), path))
        return *failed;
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
    p.uprightSize = turnsQuarter(orientationOf(p.header)) ? p.storedSize.transposed() : p.storedSize;
    return p;
}

qint16 bitsPerPixelOf(const Pinged &p)
{
    if (p.headerBits > 0)
        return qint16(std::min(p.headerBits, 32767));
    const MagickLib::Image *image = p.header.constImage();
    const unsigned depth = std::max(1u, unsigned(image->depth));
    if (image->storage_class == MagickLib::PseudoClass && image->colors > 0 && image->colors <= 256) {
        unsigned bits = 1;
        while ((1u << bits) < image->colors)
            ++bits;
        return qint16(bits <= 1 ? 1 : bits <= 4 ? 4 : 8);
    }
    const bool grey = image->colorspace == MagickLib::GRAYColorspace;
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

// The size itself, not the largest size of the same aspect that fits in it.
Magick::Geometry exactly(QSize size)
{
    Magick::Geometry geometry(unsigned(size.width()), unsigned(size.height()));
    geometry.aspect(true);
    return geometry;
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
    info.bitsPerPixel = bitsPerPixelOf(p);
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
    if (auto failed = decodeFile(data->image, p.bytes, p.type, DecodePixels, hint, path))
        return *failed;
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

template<typename Change>
Result<Picture> Picture::changedCopy(const QString &what, Change change) const
{
    auto data = std::make_shared<Data>();
    try {
        data->image = m_data->image;
        change(data->image);
        // A cropped or resized picture remembers the canvas it came from; a TGA writer would
        // store that offset.
        data->image.page(Magick::Geometry(0, 0, 0, 0));
    } catch (const Magick::Exception &e) {
        return ImagingError::make(ErrorCode::OutOfResources,
                                  QStringLiteral("Cannot %1: %2.").arg(what, reasonOf(e)));
    } catch (const std::bad_alloc &) {
        return ImagingError::make(ErrorCode::OutOfResources, QStringLiteral("Cannot %1: out of memory.").arg(what));
    }
    return Picture(std::move(data));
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
    return changedCopy(QStringLiteral("resize the picture"), [&](Magick::Image &image) {
        image.resize(exactly(target), MagickLib::LanczosFilter, 1.0);
    });
}

Result<Picture> Picture::shrunk(QSize target) const
{
    if (!m_data)
        return noPicture(QStringLiteral("shrink"));
    if (target.isEmpty() || target.width() > size().width() || target.height() > size().height()) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot shrink the picture of %1 × %2 pixels to %3 × %4.")
                                          .arg(size().width())
                                          .arg(size().height())
                                          .arg(target.width())
                                          .arg(target.height()));
    }
    return changedCopy(QStringLiteral("shrink the picture"), [&](Magick::Image &image) {
        image.scale(exactly(target));
    });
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
    return changedCopy(QStringLiteral("copy an area of the picture"), [&](Magick::Image &image) {
        image.crop(Magick::Geometry(unsigned(area.width()), unsigned(area.height()), area.x(), area.y()));
    });
}

Result<Picture> Picture::framedArea(const QRect &area) const
{
    if (!m_data)
        return noPicture(QStringLiteral("frame the picture"));
    const QRect whole(QPoint(0, 0), size());
    if (area == whole)
        return *this;
    if (area.isEmpty() || qint64(area.width()) * area.height() > kMaxPicturePixels) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot frame the picture to %1 × %2 pixels.")
                                          .arg(area.width())
                                          .arg(area.height()));
    }
    if (whole.contains(area))
        return copyArea(area);
    return changedCopy(QStringLiteral("frame the picture"), [&](Magick::Image &image) {
        Magick::Image canvas(Magick::Geometry(unsigned(area.width()), unsigned(area.height())),
                             Magick::Color(0, 0, 0));
        // Laid over black, so that the bars and any transparent pixels read alike: black, as the
        // tiles store them.
        canvas.composite(image, -area.x(), -area.y(), MagickLib::OverCompositeOp);
        canvas.matte(false);
        image = canvas;
    });
}

Result<Picture> Picture::pasted(const Picture &piece, QPoint at) const
{
    if (!m_data || !piece.m_data)
        return noPicture(QStringLiteral("put a picture into another"));
    const QRect area(at, piece.size());
    if (!QRect(QPoint(0, 0), size()).contains(area)) {
        return ImagingError::make(ErrorCode::OutsidePicture,
                                  QStringLiteral("Cannot put a picture of %1 × %2 pixels at (%3, %4): it "
                                                 "does not lie within the picture of %5 × %6 pixels.")
                                          .arg(piece.size().width())
                                          .arg(piece.size().height())
                                          .arg(at.x())
                                          .arg(at.y())
                                          .arg(size().width())
                                          .arg(size().height()));
    }
    return changedCopy(QStringLiteral("put a picture into another"), [&](Magick::Image &image) {
        // Copying takes the piece's opacity too; a picture without alpha may hold any opacity
        // values, so both sides are given real ones first when either has alpha.
        Magick::Image source = piece.m_data->image;
        if (source.matte() && !image.matte())
            image.matte(true);
        else if (image.matte() && !source.matte())
            source.matte(true);
        image.composite(source, at.x(), at.y(), MagickLib::CopyCompositeOp);
    });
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
    // Without alpha the library's opacity values mean nothing (some decoders leave them set,
    // such as the TGA reader for palette pictures); the picture is opaque.
    if (!hasAlpha()) {
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                line[4 * x + 3] = 0xff;
        }
        image.reinterpretAsFormat(QImage::Format_RGBX8888);
    }
    return image;
}

} // namespace mirelo::imaging
