/*
 * Runs the items that change what Kelm can do. Each is created hidden or shown according to the
 * room, and reveal() shows a hidden one; the touch then goes through Pickup to give_to(), which
 * calls the item's own equip() and removes it.
 */
#include "hero/pickups/equipment.h"

#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "hero/pickups/keys.h"

namespace tolvane {
namespace {

constexpr int sparkle_interval = 60;
constexpr Colour label_fill{124, 252, 0};
constexpr Colour label_outline{173, 255, 47};

constexpr ObjectKind shield_substitutes[] = {kind_of<EqTripleDagger>, kind_of<EqAxe>,   kind_of<EqGlasses>,
                                             kind_of<EqBarrier>,      kind_of<EqBoots>, kind_of<EqClock>};

Vec foot_of(const Instance& item) { return {item.box().centre().x, item.box().bottom}; }

}  // namespace

void ItemEquip::create() {
  Pickup::create();
  depth = depths::particles;
  // This range test relies on the ids of the three rooms being in ascending order.
  visible = game().room_id() >= level_room(1, 1, 1) && game().room_id() <= level_room(1, 1, 3);
  alarm[sparkle_timer].set(sparkle_interval);
}

void ItemEquip::reveal() {
  visible = true;
  reveal_sparkles(world(), box());
}

void ItemEquip::alarm_1() {
  if (!visible) return;
  spawn<Sparkle>(random().point_in(box()));
  alarm[sparkle_timer].set(sparkle_interval);
}

void ItemEquip::give_to(Player&) {
  equip();
  show_label(world(), label_place(), tr(item_desc), label_fill, label_outline);
  play("got_map"_sound);
  remove();
}

void EqShield::create() {
  ItemEquip::create();
  if (!state().rogue) return;
  // The foot is measured before become() replaces the shield. Pictures differ in size, so the
  // substitute is shifted by the gap between the two feet: from a bottom of 190 to one of 200 it
  // moves down 10.
  const Vec foot = foot_of(*this);
  Instance& substitute = *become(random().pick(shield_substitutes));
  substitute.move_to(substitute.position() + foot - foot_of(substitute));
}

void EqGlasses::equip() {
  state().see_secret = true;
  for (KeySpawn& marker : world().every<KeySpawn>()) marker.become<ChestKey>();
}

}  // namespace tolvane
