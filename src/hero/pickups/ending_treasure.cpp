/*
 * Keeps the treasure invisible, and so out of reach of can_take(), until the room's ChestBig is
 * open. Then it hops out, lands and sparkles, and taking it sets off the long quake and the
 * trophy.
 */
#include "hero/pickups/ending_treasure.h"

#include "frame/effects/dust.h"
#include "frame/run/camera.h"
#include "hero/containers/chests.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {
constexpr double hop_speed = 6;
constexpr double glint_speed = 0.2;
constexpr int quake_frames = 300;
constexpr int treasure_trophy = 9;
}  // namespace

void EndingTreasure::create() {
  Pickup::create();
  image_speed = glint_speed;
  visible = false;
}

void EndingTreasure::step() {
  if (!visible) return appear_when_chest_opens();
  if (about_to_hit_solid()) land();
  keep_sparkling(*this);
}

void EndingTreasure::appear_when_chest_opens() {
  const auto* chest = world().first<ChestBig>();
  // A room with no ChestBig does not hold it back: it appears at its first step.
  if (chest && !chest->opened()) return;
  visible = true;
  hop(hop_speed);
}

void EndingTreasure::give_to(Player&) {
  play("secret_found"_sound);
  spawn<ScreenShake>().set_shake_duration(quake_frames);
  services().playstation.unlock_trophy(treasure_trophy);
  remove();
}

}  // namespace tolvane
