#pragma once

#include "background/fileset.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace mirelo::backup::detail {

// Every kept set lists its paths in a file of this name.
inline const QString kManifestName = QStringLiteral("manifest.txt");

// Each path a kept set lists (relative to the folder saved into: the twelve tile names, and the
// HD background's files) and whether the set holds a file for it; nothing when the manifest is
// missing or damaged.
std::optional<QMap<QString, bool>> readManifest(const QString &setPath);

// The manifest of a set that keeps files: each path as kept, or as missing when it held no file.
QByteArray manifestOf(const background::FileSet &files);

} // namespace mirelo::backup::detail
