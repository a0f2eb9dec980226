#pragma once

#include "runtime/host/formats.h"

namespace tolvane {

// INI by SimpleIni, JSON by nlohmann-json.
const Formats& library_formats();

}  // namespace tolvane
