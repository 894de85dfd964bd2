#include "../picture_p.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace mirelo::imaging {

namespace {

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

struct TiffTags
{
    quint64 bitsPerSample = 1;
    quint64 samplesPerPixel = 1;
    quint64 photometric = 2;
    quint64 firstExtraSample = 0;
};

// The tags of the first directory of a TIFF or BigTIFF file that say how its samples are laid out.
TiffTags tiffTags(const QByteArray &bytes)
{
    TiffTags tags;
    const bool big = bytes.startsWith("MM");
    const bool bigTiff = number(bytes, 2, 2, big) == 43;
    const int offsetSize = bigTiff ? 8 : 4;
    const int entrySize = bigTiff ? 20 : 12;
    const qsizetype directory =
            qsizetype(std::min<quint64>(number(bytes, bigTiff ? 8 : 4, offsetSize, big), INT32_MAX));
    const quint64 entries = std::min<quint64>(number(bytes, directory, bigTiff ? 8 : 2, big), 4096);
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
            tags.bitsPerSample = number(bytes, at, 2, big);
        } else if (tag == 277) { // SamplesPerPixel
            tags.samplesPerPixel = number(bytes, value, 2, big);
        } else if (tag == 262) { // PhotometricInterpretation
            tags.photometric = number(bytes, value, 2, big);
        } else if (tag == 338 && count >= 1) { // ExtraSamples: the first one, inline
            tags.firstExtraSample = number(bytes, value, 2, big);
        }
    }
    return tags;
}

// Bits per sample times samples per pixel.
int tiffBitsPerPixel(const QByteArray &bytes)
{
    const TiffTags tags = tiffTags(bytes);
    return int(std::min<quint64>(tags.bitsPerSample * tags.samplesPerPixel, 32767));
}

} // namespace

bool tiffGreyWithAssociatedAlpha(const QByteArray &bytes)
{
    const TiffTags tags = tiffTags(bytes);
    return tags.photometric <= 1 && tags.samplesPerPixel == 2 && tags.firstExtraSample == 1;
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

namespace {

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

} // namespace

Result<FileInformation> readFileInformation(const QString &path)
{
    const LibraryLock lock(libraryLock());
    if (isCancelled())
        return cancelled();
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

} // namespace mirelo::imaging
