#pragma once

#include "../picture.h"
#include "base/error.h"

#include <QByteArray>
#include <QString>

namespace mirelo::imaging {

class Picture;

// Largest file we read into memory to decode.
inline constexpr qint64 kMaxPictureFileBytes = 512LL * 1024 * 1024;

// The bytes of a picture file, with a clear error for each way the name can fail to be one
// (missing, a folder, a device, empty, unreadable, too big).
Result<QByteArray> readPictureFile(const QString &path);

} // namespace mirelo::imaging
