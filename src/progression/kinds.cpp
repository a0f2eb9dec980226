#include "progression/kinds.h"

#include "progression/cards/freeze_card.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_progression_kinds(KindList& kinds) { kinds.add<FreezeCard>(); }

}  // namespace tolvane
