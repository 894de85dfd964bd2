/*
 * Reads what a paste or drop carries and picks one thing to load, in order of trust: a local file
 * named by the first address, then image bytes, then a web address. The caller gets Nothing when
 * none fits.
 */
#include "offeredpicture.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStringList>

namespace mirelo {

namespace {

// Image data from the types that carry a picture whole and lossless first; a browser offers the
// same picture in several.
QByteArray imageBytes(const QMimeData *data)
{
    static const char *const kPreferred[] = {"image/png",  "image/webp", "image/tiff", "image/jpeg",
                                             "image/bmp",  "image/gif",  "image/avif", "image/heic",
                                             "image/heif", "image/jxl"};
    for (const char *type : kPreferred) {
        const QByteArray bytes = data->data(QLatin1String(type));
        if (!bytes.isEmpty())
            return bytes;
    }
    // Other image types are tried in the order the owner lists them.
    const QStringList formats = data->formats();
    for (const QString &format : formats) {
        if (!format.startsWith(QLatin1String("image/")))
            continue;
        const QByteArray bytes = data->data(format);
        if (!bytes.isEmpty())
            return bytes;
    }
    return QByteArray();
}

} // namespace

OfferedPicture offeredPicture(const QMimeData *data)
{
    OfferedPicture offered;
    if (!data)
        return offered;
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    // A local first address decides alone. A folder or a missing file gives Nothing, and any image
    // bytes offered with it are not looked at.
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        const QString path = urls.constFirst().toLocalFile();
        if (QFileInfo(path).isFile()) {
            offered.kind = OfferedPicture::Kind::File;
            offered.path = path;
        }
        return offered;
    }
    offered.bytes = imageBytes(data);
    if (!offered.bytes.isEmpty()) {
        offered.kind = OfferedPicture::Kind::Bytes;
        return offered;
    }
    // Reached only when no image bytes came. A browser drop that carries the picture's data loads
    // it instead of reporting the address.
    if (!urls.isEmpty()) {
        const QString scheme = urls.constFirst().scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            offered.kind = OfferedPicture::Kind::WebAddress;
            offered.address = urls.constFirst();
        }
    }
    return offered;
}

} // namespace mirelo
