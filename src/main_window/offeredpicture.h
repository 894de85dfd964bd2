#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QMimeData;

namespace mirelo {

// What a paste or a drop hands the window: a picture file on this computer, a picture's own
// bytes (a browser's or a screenshot tool's image), an address on the web, or nothing to load.
struct OfferedPicture
{
    enum class Kind { Nothing, File, Bytes, WebAddress };
    Kind kind = Kind::Nothing;
    QString path;     // of a File
    QByteArray bytes; // of Bytes: the picture as its owner offered it, never decoded by Qt
    QUrl address;     // of a WebAddress
};

// What data offers, in this order: the first of its addresses when that is a file here (of
// several files, the first), image data of the types the owner offers (the bytes of the first
// type Mirelo reads best, else of any image type), the first address when it is an http(s) one.
OfferedPicture offeredPicture(const QMimeData *data);

} // namespace mirelo
