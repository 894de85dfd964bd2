#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the readers of the game's, Steam's and Wine's files share: a file of theirs is outside
// input, read whole only when it is a regular file within a limit.
namespace mirelo::game {

// The bytes of the regular file at path, at most maxBytes of them; nothing, with why set
// ("it is larger than 1 MiB"), for a folder, a pipe or a device (which would block the read or
// never end), a file that cannot be read or a larger one.
std::optional<QByteArray> readBoundedFile(const QString &path, qint64 maxBytes, QString *why);

// "Skipped "<path>": <why>.", the note for a file passed over.
QString skippedNote(const QString &path, const QString &why);

} // namespace mirelo::game
