/*
 * Enters the hero, his weapons and the things he meets in a level, such as doors, pickups,
 * containers and secrets, in the KindList that the caller passes in. The traps come from a
 * function of their own, called partway through. In the door, gem and equipment groups the base
 * stands ahead of the types built on it.
 */
#include "hero/kinds.h"

#include "hero/containers/chests.h"
#include "hero/containers/vases.h"
#include "hero/doors/doors.h"
#include "hero/hazard.h"
#include "hero/pickups/ending_treasure.h"
#include "hero/pickups/equipment.h"
#include "hero/pickups/gems.h"
#include "hero/pickups/keys.h"
#include "hero/pickups/power_ups.h"
#include "hero/player/death.h"
#include "hero/player/player.h"
#include "hero/secrets/secrets.h"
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

  // Doorway, like Hazard, Spikes, ParGem and ItemEquip, has a protected constructor, so its entry
  // names a family and not something that can be built by itself.
  kinds.add<Doorway>();
  kinds.add<Door>();
  kinds.add<DoorLast>();
  kinds.add<StartDoor>();
  kinds.add<DoorBegin>();
  kinds.add<DoorExit>();
  kinds.add<ShopDoorMobile>();

  kinds.add<ParGem>();
  kinds.add<Gem1>();
  kinds.add<Gem2>();
  kinds.add<Gem3>();
  kinds.add<Gem4>();
  kinds.add<GemHuge>();
  // Stands with the gems because ParGem::is_called_from_trap() looks for it; it is a marker and
  // not a Hazard.
  kinds.add<Trap>();

  kinds.add<Key>();
  kinds.add<ChestKey>();
  kinds.add<KeySpawn>();
  kinds.add<PowerPickup>();
  kinds.add<UpgradeItems>();
  kinds.add<WmodBleed>();
  kinds.add<EndingTreasure>();

  kinds.add<ItemEquip>();
  kinds.add<EqBarrier>();
  kinds.add<EqTripleDagger>();
  kinds.add<EqAxe>();
  kinds.add<EqShield>();
  kinds.add<EqGlasses>();
  kinds.add<EqBoots>();
  kinds.add<EqClock>();

  kinds.add<Vase>();
  kinds.add<Rvase>();
  kinds.add<VasePiece>();
  kinds.add<Chest>();
  kinds.add<Clam>();
  kinds.add<LockedChest>();
  kinds.add<SpecialChest>();
  kinds.add<SecretChest>();
  kinds.add<ChestBig>();

  kinds.add<Secretgem>();
  kinds.add<Spark>();
  kinds.add<HiddenPlatform>();
  kinds.add<HiddenPlatform4>();
  kinds.add<RevealedPlatform>();
  kinds.add<UpgradeUnlock>();
}

}  // namespace tolvane
