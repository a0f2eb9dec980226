#include "hero/kinds.h"

#include "hero/hazard.h"
#include "hero/player/death.h"
#include "hero/player/player.h"
#include "hero/target.h"
#include "hero/traps/kinds.h"
#include "hero/weapons/weapons.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_hero_kinds(KindList& kinds) {
  kinds.add<Hazard>();
  kinds.add<Spikes>();
  kinds.add<Target>();
  add_trap_kinds(kinds);

  kinds.add<Player>();
  kinds.add<PlayerDead2>();
  kinds.add<FadeInDead>();
  kinds.add<BarrierActivate>();

  kinds.add<Attack>();
  kinds.add<KelmKnife>();
  kinds.add<Chakram>();
  kinds.add<TripleDagger>();
  kinds.add<Axe>();
  kinds.add<TwinAxes>();
  kinds.add<KnifeBounce>();
  kinds.add<ChakramBounce>();
}

}  // namespace tolvane
