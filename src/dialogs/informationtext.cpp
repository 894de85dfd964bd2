#include "informationtext.h"

namespace mirelo {

namespace {

QString generalNumber(double value, QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 15 significant digits drops trailing zeros and the separator of a whole value.
    return locale.toString(value, 'g', 15);
}

} // namespace

QString informationText(const QString &fileName, const imaging::FileInformation &info, qint16 errorCode,
                        const QLocale &locale)
{
    const QStringList lines{
            QStringLiteral("FileName: ") + fileName,
            QStringLiteral("Width: ") + QString::number(info.width),
            QStringLiteral("Height: ") + QString::number(info.height),
            QStringLiteral("BPP: ") + QString::number(info.bitsPerPixel),
            QStringLiteral("Format: ") + QString::number(info.format),
            QStringLiteral("FileSize ") + QString::number(info.fileSize),
            QStringLiteral("ResUnits: ") + QString::number(info.resolutionUnit),
            QStringLiteral("ResX: ") + generalNumber(info.xResolution, locale),
            QStringLiteral("ResY: ") + generalNumber(info.yResolution, locale),
            QStringLiteral("Error: ") + QString::number(errorCode),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace mirelo
