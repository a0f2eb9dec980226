#include "monsters/flyers/bats.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "hero/secrets/secrets.h"
#include "monsters/voices.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits patrol_bat = bat_traits("Bat", {2, 5}, "bat"_sprite, "bat_dead"_sprite);
constexpr double patrol_top_speed = 0.7;  // px per frame; one more step takes it to 0.71
constexpr double patrol_gather = 0.01;

constexpr MonsterTraits roaming_bat = bat_traits("Bat", {4, 6}, "bat_roam"_sprite, "bat_roam_dead"_sprite);
constexpr Vec roam_speed{2, 1};
constexpr int roam_trail_chance = 2;  // in 15 frames
constexpr double roam_trail_scale = 0.5;

constexpr MonsterTraits cave_bat = bat_traits("Cave Bat", {8, 12}, "cave_bat"_sprite, "cave_bat_dead"_sprite);
constexpr Wingbeat cave_bat_wings{};

constexpr MonsterTraits evil_bat = bat_traits("Cave Bat", {8, 12}, "evil_bat"_sprite, "evil_bat_dead"_sprite, gem3);
constexpr Wingbeat evil_bat_wings{.flap_speed = 4, .friction = 0.02, .flaps_below = 0.5};

constexpr double drift_top_speed = 2;
constexpr double drift_gather = 0.01;
constexpr double flight_side_margin = 32;
constexpr int flap_puffs = 8;
constexpr Box flap_puff_area{-12, -4, 12, -1};  // from the bottom middle of its mask

}  // namespace

Bat::Bat() : Flyer(patrol_bat) {}

void Bat::create() {
  Enemy::create();
  facing = random().pick({face_up, face_down});
  vspeed = 0;
}

void Bat::begin_step() {
  if (paused()) {
    // It hangs where it is: no flash, and no death until the pause is over.
    vspeed = 0;
    return;
  }
  if (at_most(std::abs(vspeed), patrol_top_speed)) vspeed += facing * patrol_gather;
  facing = vspeed > 0 ? face_down : face_up;
  if (meets_any({kind_of<EnemyBlocker>, kind_of<Solid>}, {0, 1.0 * facing})) {
    vspeed = 0;
    facing = -facing;
  }
  Enemy::begin_step();
}

void Bat::record_kill() { count_kill({.reward_height = 0}); }

BatRoam::BatRoam() : Flyer(roaming_bat) {}

void BatRoam::create() {
  Enemy::create();
  facing = random().pick({face_left, face_right});
  set_velocity({facing * roam_speed.x, roam_speed.y});
}

void BatRoam::step() {
  // It flies on in a pause.
  facing = hspeed > 0 ? face_right : face_left;
  if (random().chance(roam_trail_chance, 15)) {
    Dust& trail = passing_puff(world(), position());
    trail.draw_color = colours::white;
    trail.set_scale(roam_trail_scale);
  }
  // It knows the ground only, and flies through any other wall.
  const auto blocked = [&](Vec by) { return meets_any({kind_of<Platform>, kind_of<HiddenPlatform>}, by); };
  if (beyond_top_or_bottom(y) || blocked({0, vspeed})) vspeed = -vspeed;
  if (beyond_sides(x) || blocked({hspeed, 0})) hspeed = -hspeed;
}

CaveBat::CaveBat() : Flapper(cave_bat, cave_bat_wings) {}

EvilBat::EvilBat() : Flapper(evil_bat, evil_bat_wings) {}

void Flapper::create() {
  Enemy::create();
  facing = random().pick({face_up, face_down});
  image_xscale = random().pick({-1, 1});
  hspeed = image_xscale * wings_->flap_speed;
  friction = wings_->friction;
}

void Flapper::step() {
  if (paused()) {
    // So it flaps as soon as the pause is over.
    set_velocity({});
    return;
  }
  if (at_most(std::abs(vspeed), drift_top_speed)) vspeed += facing * drift_gather;
  if (below(std::abs(hspeed), wings_->flaps_below)) flap();
  image_xscale = hspeed > 0 ? 1 : -1;
  facing = vspeed > 0 ? face_down : face_up;

  const auto blocked = [&](Vec by) { return meets_any({kind_of<Solid>, kind_of<HiddenPlatform>}, by); };
  if (blocked({0, vspeed})) {
    vspeed = 0;
    facing = -facing;
  }
  // Only one still heading out is turned at the room's sides, so that one put down in the margins flies in.
  const bool heading_out = (x < flight_side_margin && below(hspeed, 0)) ||
                           (x > world().room_size().x - sprite_size().x / 2 && above(hspeed, 0));
  if (heading_out || blocked({hspeed, 0})) hspeed = -hspeed;
}

void Flapper::flap() {
  if (wings_->hunts) image_xscale = hero() ? (hero()->x > x ? 1 : -1) : random().pick({-1, 1});
  hspeed = image_xscale * wings_->flap_speed;
  if (!wings_->hunts || hero()) play("bat_wings"_sound);
  const Vec under{x, box().bottom};
  for (int puffs = 0; puffs < flap_puffs; ++puffs) passing_puff(world(), under + random().point_in(flap_puff_area));
}

void Flapper::draw(Canvas& canvas) const {
  // On whole pixels, so that the slow glide does not shimmer.
  SpriteStyle style = sprite_style();
  style.angle = tilt;
  canvas.draw_sprite(sprite, image_index, {std::floor(x), std::floor(y)}, style);
}

}  // namespace tolvane
