#pragma once

#include <QString>

#include <array>
#include <optional>

namespace mirelo::backup::detail {

// Which of the twelve names a kept set holds a file for, in the order of background::tiles(),
// as its manifest lists them; nothing when the manifest is missing or damaged.
std::optional<std::array<bool, 12>> readManifest(const QString &setPath);

} // namespace mirelo::backup::detail
