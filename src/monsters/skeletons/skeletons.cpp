/*
 * Moves the skeletons, which walk, fall and leap over walls. The shared step applies gravity,
 * looks for walls, moves sideways and then vertically, and picks the sprite last, from the
 * outcome. The stronger kind lays a dash over this: a hit sets its speed and starts an alarm,
 * which both ends the dash and bars the next one until it has run out. jump() is virtual so that
 * this kind can drop to walking speed before it takes off.
 */
#include "monsters/skeletons/skeletons.h"

#include <cmath>

#include "frame/solid.h"
#include "hero/pickups/power_ups.h"
#include "hero/weapons/weapons.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr MonsterTraits skel{
    .name = "Skel",
    .hit_points = {.normal = 8, .retro = 12},
    .sounds = voices::skeleton,
    .sprite = "skeleton_walk"_sprite,
    .drops = {Drop{2, {GemKind::gem2}}},
    .death_sprite = "skeleton_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr MonsterTraits skelon{
    .name = "Skelon",
    .hit_points = {.normal = 10, .retro = 18},
    .sounds = {"skeleton_adv_hit"_sound, "skeleton_adv_death"_sound},
    .sprite = "skeleton_adv_walk"_sprite,
    .drops = {Drop{2, {GemKind::gem2}}},
    .death_sprite = "skeleton_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr double walk_speed = 1;  // px per frame
constexpr double walk_animation = 0.2;
constexpr double run_up = 18;  // px before a wall
constexpr double low_wall_height = 64;
constexpr double low_jump_speed = 10;
constexpr double high_jump_speed = 12;

constexpr double dash_speed = 2;
constexpr double dash_animation = 0.4;
constexpr int dash_frames = 120;
constexpr int first_stamping_frame = 2;
constexpr Scuff dash_dust{.puffs = 4, .lowest = 2};
constexpr double power_height = 16;

}  // namespace

void Climber::create() {
  Enemy::create();
  hspd = walk_speed;
  image_speed = walk_animation;
}

void Climber::step() {
  if (paused()) return;
  face_course();
  apply_gravity();
  // In the air it ignores walls. One too high to clear catches it, and it jumps off that the other way.
  if (!jumping_) {
    if (meets<Solid>({facing * run_up, 0})) jump();
    if (close_in_on_wall()) turn_round();
  }
  x += hspd;
  // A true result ends both the fall and the jump, and wall checks resume with the next step.
  if (move_vertically()) {
    vspd = 0;
    jumping_ = false;
  }
  stay_in_room();
  // Vertical speed counts as well as the flag, so it also wears the jump sprite when it has merely
  // walked off a ledge.
  sprite = jumping_ || sign(vspd) != 0 ? jump_sprite_ : traits().sprite;
}

void Climber::jump() {
  jumping_ = true;
  // Tests the same spot ahead, 64 px higher. A wall of 48 px is clear up there and gets the low
  // jump; one of 96 px still blocks and gets the high one.
  vspd = meets<Solid>({facing * run_up, -low_wall_height}) ? -high_jump_speed : -low_jump_speed;
  if (hero_in_earshot()) play("skeleton_jump"_sound);
}

void Climber::collisions() {
  // Once, however many markers it touches: two turns would cancel.
  if (meets<EnemyBlocker>()) turn_round();
}

Skeleton::Skeleton() : Climber(skel, "skeleton_jump"_sprite) {}

SkeletonAdv::SkeletonAdv() : Climber(skelon, "skeleton_adv_jump"_sprite) {}

// Judged by speed and not by the alarm: a jump ends the dash early, while the alarm runs on and
// still bars a new one.
bool SkeletonAdv::dashing() const { return above(std::abs(hspd), walk_speed); }

void SkeletonAdv::end_dash() { limit_speed(walk_speed); }

void SkeletonAdv::step() {
  // Climber::step() has this check too, but its return leaves only the base's part. Without this
  // one, a paused dash would go on kicking up dust.
  if (paused()) return;
  Climber::step();
  image_speed = dashing() ? dash_animation : walk_animation;
  if (dashing() && at_least(image_index, first_stamping_frame)) kick_up_dust(dash_dust);
}

void SkeletonAdv::jump() {
  end_dash();
  Climber::jump();
}

void SkeletonAdv::collision_Attack(Attack& weapon) {
  if (alarm[attacked_latch].running() || !hero()) return;
  alarm[attacked_latch].set(dash_frames);
  facing = side_of(weapon);
  // A hit in mid-air turns it round and uses up the latch, but starts no dash.
  if (jumping()) return;
  hspd = facing * dash_speed;
  play("skeleton_run"_sound);
}

void SkeletonAdv::drop_loot() {
  Enemy::drop_loot();
  if (state().world == 1 && state().kelm_life > 1) spawn<PowerPickup>({x, y - power_height});
}

}  // namespace tolvane
