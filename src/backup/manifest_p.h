#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace mirelo::backup::detail {

// Each path a kept set lists (relative to the folder saved into: the twelve tile names, and the
// HD background's files) and whether the set holds a file for it; nothing when the manifest is
// missing or damaged.
std::optional<QMap<QString, bool>> readManifest(const QString &setPath);

} // namespace mirelo::backup::detail
