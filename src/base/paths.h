#pragma once

#include <QDir>
#include <QString>

namespace mirelo {

// A path as a player reads it in a message: with the platform's own separators.
inline QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace mirelo
