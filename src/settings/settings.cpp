#include "settings.h"

namespace mirelo {

Settings::Settings() = default;

} // namespace mirelo
