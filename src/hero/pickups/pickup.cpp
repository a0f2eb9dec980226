/*
 * Gives pickups their touch test and their simple physics. Subclasses start a hop(), then ask
 * about_to_hit_solid() in their step() and choose how to land or rebound.
 */
#include "hero/pickups/pickup.h"

#include <algorithm>

#include "frame/solid.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {
constexpr double pickup_gravity = 0.5;
constexpr double fastest_fall = 8;
}  // namespace

void Pickup::create() {
  sprite = picture_id;
  depth = depths::pickup;
  image_speed = 0;
}

void Pickup::collisions() {
  if (can_take()) touch(&Pickup::collision_Player);
}

void Pickup::collision_Player(Player& kelm) { give_to(kelm); }

Vec Pickup::label_place_beside(const Player& kelm) { return kelm.position() + Vec{32, -32}; }

void Pickup::hop(double speed) {
  vspeed = -speed;
  gravity = pickup_gravity;
}

void Pickup::limit_fall() { vspeed = std::min(vspeed, fastest_fall); }

// Looks one frame ahead: falling at 3 it tests 3.5 pixels down. A landed pickup has no drop, so
// the floor under it no longer counts as a hit.
bool Pickup::about_to_hit_solid() const { return next_drop() != 0 && meets<Solid>({0, next_drop()}); }

void Pickup::land() {
  // Must come before the speeds are cleared, since next_drop() is worked out from them.
  if (!rising()) move_until(kind_of<Solid>, {0, next_drop()});
  hspeed = vspeed = gravity = 0;
}

void Pickup::land_or_rebound() {
  if (!about_to_hit_solid()) return;
  if (!rising()) return land();
  vspeed = -vspeed;
}

}  // namespace tolvane
