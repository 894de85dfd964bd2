#include "../picture_p.h"

#include "directdecoding.h"

#include "base/paths.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace mirelo::imaging {

namespace {

// Picture types we hand to the decoder. The type comes from the file's first bytes; the name
// only decides for types that have no signature. Anything else (vector or script formats that
// the library also knows) is never decoded, whatever the file is called.
const char *const kDecodableTypes[] = {"BMP",     "DIB",  "JPEG", "PNG",  "TGA",  "PCX", "TIFF",
                                       "BIGTIFF", "RLE",  "GIF",  "PNM",  "PBM",  "PGM", "PPM",
                                       "PAM",     "WEBP", "HEIC", "HEIF", "AVIF", "JXL"};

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
    const bool known = MagickLib::GetMagickFileFormat(
                               reinterpret_cast<const unsigned char *>(head.constData()), size_t(head.size()),
                               format, sizeof format, &exception) == MagickPass;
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
                           QCoreApplication::translate("imaging",
                                                       "Cannot read \"%1\": it is not a picture of a "
                                                       "type that Mirelo reads.")
                                   .arg(shown(path)));
    }
    return type;
}

} // namespace mirelo::imaging
