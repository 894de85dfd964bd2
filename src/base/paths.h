#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace mirelo {

// A path as a player reads it in a message: with the platform's own separators.
inline QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The sentences for a file that cannot be read or written, reason in a few words; every layer
// says it alike.
inline QString cannotReadFile(const QString &path, const QString &reason)
{
    //: %1 is a file's path, %2 why, for example "the file does not exist"
    return QCoreApplication::translate("base", "Cannot read \"%1\": %2.").arg(shown(path), reason);
}

inline QString cannotWriteFile(const QString &path, const QString &reason)
{
    //: %1 is a file's path, %2 why, for example "a folder of that name is in the way"
    return QCoreApplication::translate("base", "Cannot write \"%1\": %2.").arg(shown(path), reason);
}

} // namespace mirelo
