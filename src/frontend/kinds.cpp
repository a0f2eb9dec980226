#include "frontend/kinds.h"

#include "runtime/world/kinds.h"

namespace tolvane {

void add_frontend_kinds(KindList& kinds) { static_cast<void>(kinds); }

}  // namespace tolvane
