/*
 * Runs the standing guns, which share one firing loop and differ only in two constants: their
 * monster traits and their gun. create() draws the first wait, and from then on alarm_0() draws
 * the next wait and fires. step() does nothing but aim, and the shot leaves towards whichever side
 * it last chose.
 */
#include "monsters/shooters/turrets.h"

#include "monsters/shooters/shots.h"
#include "monsters/voices.h"

namespace tolvane {

struct TurretTraits {
  // Waits are drawn from these ranges, in frames. Equal ends, as in {200, 200}, make the wait
  // fixed.
  FrameRange first_shot;
  FrameRange between_shots;
  ObjectKind shot;
  Vec shot_speed;  // px per frame, forward and down
  double shot_gravity = 0;
};

namespace {

using enum GemKind;

constexpr double animation = 0.1;
constexpr Vec muzzle{4, 2};  // forward and down

constexpr double drop_height = 24;

constexpr MonsterTraits mech(std::string_view name, HitPoints hit_points, SpriteId sprite, SpriteId death_sprite) {
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = voices::mech,
      .sprite = sprite,
      .drops = {Drop{2, {gem1}, drop_height}, Drop{1, {gem3}, drop_height}},
      .death_sprite = death_sprite,
  };
}

constexpr MonsterTraits sx01 = mech("Mech SX-01", {10, 14}, "mech_turret"_sprite, "mech_turret_dead"_sprite);
constexpr TurretTraits sx01_gun{{0, 240}, {200, 200}, kind_of<MechShot>, {6, 0}};

// The better machine pays a Gem2 more.
constexpr MonsterTraits sx8 = [] {
  MonsterTraits traits = mech("Mech SX-8", {16, 22}, "mech_turret2"_sprite, "mech_turret2_dead"_sprite);
  traits.drops[2] = Drop{1, {gem2}, drop_height};
  return traits;
}();
constexpr TurretTraits sx8_gun{{0, 120}, {120, 180}, kind_of<MechShot2>, {5, 0}};

// The caves' mortars lob theirs.
constexpr Vec lob{4, -4};
// At 4 up and 0.2 of gravity the shot is back at muzzle height after about 40 frames, some 160 px
// ahead.
constexpr double lob_gravity = 0.2;

constexpr MonsterTraits sc04 = mech("Mech SC-04", {12, 20}, "cave_mech"_sprite, "cave_mech_dead"_sprite);
constexpr TurretTraits sc04_gun{{0, 240}, {200, 200}, kind_of<CaveMechShot>, lob, lob_gravity};

constexpr MonsterTraits sc12 = mech("Mech SC-12", {18, 26}, "cave_mech2"_sprite, "cave_mech2_dead"_sprite);
constexpr TurretTraits sc12_gun{{0, 240}, {100, 140}, kind_of<MechShot2>, lob, lob_gravity};

}  // namespace

void Turret::create() {
  Enemy::create();
  image_speed = animation;
  // A wait drawn as 0 fires in the next frame.
  set_alarm(fire_timer, gun_->first_shot);
}

void Turret::step() {
  // Paused, it keeps its aim, and its clock still runs.
  if (paused() || !hero()) return;
  // A hero at exactly the same x counts as being on the left.
  facing = hero()->x > x ? face_right : face_left;
}

void Turret::alarm_0() {
  set_alarm(fire_timer, gun_->between_shots);
  // facing serves as a sign, so a gun is described once, for forward. An SX-01 at (100, 50) that
  // faces left fires from (96, 52) at -6 px a frame. The downward parts are not mirrored.
  const Vec speed{facing * gun_->shot_speed.x, gun_->shot_speed.y};
  launch(world(), gun_->shot, position() + Vec{facing * muzzle.x, muzzle.y}, speed, gun_->shot_gravity);
}

MechTurret::MechTurret() : Turret(sx01, sx01_gun) {}

MechTurret2::MechTurret2() : Turret(sx8, sx8_gun) {}

CaveMech::CaveMech() : Turret(sc04, sc04_gun) {}

CaveMech2::CaveMech2() : Turret(sc12, sc12_gun) {}

}  // namespace tolvane
