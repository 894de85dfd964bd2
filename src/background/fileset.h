#pragma once

#include "base/error.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A set of files that a save replaces together: paths relative to the folder saved into (the
// twelve tile names; for the HD background also files beside and above it, such as
// "../HD_BackgroundLayout.txt"), each with its content, or nothing for a path that holds (or is
// to hold) no file.
namespace mirelo::background {

using FileSet = QMap<QString, std::optional<QByteArray>>;

// The files at paths under folder as they are, byte for byte. A path that holds no file (or a
// link to none) is nothing; a folder in its place is an error, as it is for writing.
Result<FileSet> readFiles(const QStringList &paths, const QString &folder);

// Checks that folder is an existing folder that files could be written into.
Status checkFolder(const QString &folder);

// Makes each path under folder hold exactly its content: given content replaces the file, and
// a path given nothing loses its file. No other file is touched, and each file's own folder
// must exist. All or nothing: after a failure every path holds what it held before.
Status writeFiles(const FileSet &files, const QString &folder);

} // namespace mirelo::background
