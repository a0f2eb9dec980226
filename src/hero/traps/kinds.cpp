/*
 * Adds the trap classes to a KindList, one call for each: spikes first, then the plate with the
 * launched and moving traps, then tower balls and the falling knife. MovingTrap and LaunchedTrap
 * are base classes with protected constructors, unlike the concrete traps that are listed around
 * them.
 */
#include "hero/traps/kinds.h"

#include "hero/traps/arrows.h"
#include "hero/traps/falling_knife.h"
#include "hero/traps/moving_traps.h"
#include "hero/traps/spikes.h"
#include "hero/traps/tower_balls.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_trap_kinds(KindList& kinds) {
  kinds.add<SpikeUp>();
  kinds.add<SpikeUpCem>();
  kinds.add<DarkSpike>();
  kinds.add<DarkSpikeCem>();
  kinds.add<SpikeFall>();
  kinds.add<SpikeFallCem>();
  kinds.add<SpikeRise>();
  kinds.add<SpikeMm>();
  kinds.add<SpikeDown>();

  kinds.add<ArrowTrigger>();
  kinds.add<MovingTrap>();
  kinds.add<LaunchedTrap>();
  kinds.add<ArrowRight>();
  kinds.add<ArrowLeft>();
  kinds.add<ArrowUp>();
  kinds.add<ArrowDown>();
  kinds.add<TrapWheel>();
  kinds.add<HorTrap>();
  kinds.add<VerTrap>();
  kinds.add<CircleTrap>();
  kinds.add<CaveHorTrap>();
  kinds.add<CaveVerTrap>();
  kinds.add<CaveCircleTrap>();
  kinds.add<BounceTrap>();
  kinds.add<Scyte>();

  kinds.add<TowerBallHor>();
  kinds.add<TowerBallVer>();
  kinds.add<FallingKnife>();
}

}  // namespace tolvane
