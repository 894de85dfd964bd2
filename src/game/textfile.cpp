#include "textfile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mirelo::game {

QString skippedNote(const QString &path, const QString &why)
{
    return QCoreApplication::translate("game", "Skipped \"%1\": %2.")
            .arg(QDir::toNativeSeparators(path), why);
}

std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes, QString *why)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        *why = QCoreApplication::translate("game", "it is a folder");
        return std::nullopt;
    }
    // A pipe or a device would block the read or never end.
    if (!info.isFile()) {
        *why = QCoreApplication::translate("game", "it is not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QCoreApplication::translate("game", "it cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    // One byte more than the limit tells a file at the limit from a larger one, even a file that
    // grows while it is read or a device that reports no size.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        *why = QCoreApplication::translate("game", "it is larger than %1 MiB")
                       .arg(double(maxBytes) / (1024 * 1024));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        *why = QCoreApplication::translate("game", "it cannot be read (%1)").arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}

} // namespace mirelo::game
