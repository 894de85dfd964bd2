#include "informationtext.h"

#include <QCoreApplication>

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
    // The dialog's own words for each value; the label's font shrinks until the longest line fits.
    const QStringList lines{
            QCoreApplication::translate("dialogs", "FileName: %1").arg(fileName),
            QCoreApplication::translate("dialogs", "Width: %1").arg(QString::number(info.width)),
            QCoreApplication::translate("dialogs", "Height: %1").arg(QString::number(info.height)),
            QCoreApplication::translate("dialogs", "BPP: %1").arg(QString::number(info.bitsPerPixel)),
            QCoreApplication::translate("dialogs", "Format: %1").arg(QString::number(info.format)),
            QCoreApplication::translate("dialogs", "FileSize %1").arg(QString::number(info.fileSize)),
            QCoreApplication::translate("dialogs", "ResUnits: %1").arg(QString::number(info.resolutionUnit)),
            QCoreApplication::translate("dialogs", "ResX: %1").arg(generalNumber(info.xResolution, locale)),
            QCoreApplication::translate("dialogs", "ResY: %1").arg(generalNumber(info.yResolution, locale)),
            QCoreApplication::translate("dialogs", "Error: %1").arg(QString::number(errorCode)),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace mirelo
