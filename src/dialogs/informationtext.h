#pragma once

#include "imaging/picture.h"

#include <QLocale>
#include <QString>

namespace mirelo {

// The ten lines that describe a picture file in the open-image dialog, separated by line feeds
// with none after the last. Integers are plain decimal; resolutions use the general number
// format with the locale's decimal separator and no digit grouping.
QString informationText(const QString &fileName, const imaging::FileInformation &info, qint16 errorCode,
                        const QLocale &locale = QLocale());

} // namespace mirelo
