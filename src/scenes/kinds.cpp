#include "scenes/kinds.h"

#include "runtime/world/kinds.h"
#include "scenes/ending/ending.h"

namespace tolvane {

void add_scenes_kinds(KindList& kinds) {
  kinds.add<EndgameFadeout>();
  kinds.add<EndgameFadein>();
  kinds.add<KelmEndgame>();
  kinds.add<EndPlayertext2>();
  kinds.add<EndgameControl>();
  kinds.add<EndgameWell>();
}

}  // namespace tolvane
