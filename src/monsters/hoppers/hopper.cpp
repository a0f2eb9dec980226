/*
 * Moves a walking monster one frame at a time and adds a timed hop to it. `Hopper::step()` looks
 * for walls and ledges first, then moves, calls `bump()` on contact and `strike_pose()` last.
 * `TimedHopper` fills in those two, and `jumping_` links its timer, its landings and its pose.
 */
#include "monsters/hoppers/hopper.h"

#include "frame/solid.h"
#include "hero/weapons/weapons.h"

namespace tolvane {
namespace {

constexpr double animation = 0.1;
constexpr double waking_animation = 0.2;  // frames a frame, until its first unpaused step
constexpr double ledge_margin = -4;
constexpr double ledge_reach_down = 20;

constexpr FrameRange first_hop{120, 220};
constexpr double hop_speed = 8;  // px per frame
constexpr double short_hop_speed = 6;
constexpr double angry_speed = 2;

}  // namespace

std::optional<double> leap_frame(double vspd) {
  if (above(vspd, 4)) return 4;
  if (above(vspd, 2)) return 3;
  if (above(vspd, 0)) return 2;
  // Rising at 5 gives frame 0 and at 3 frame 1; at 7, at 1 or at a standstill there is none.
  if (above(vspd, -2) || below(vspd, -6)) return std::nullopt;
  return above(vspd, -4) ? 1 : 0;
}

void Hopper::create() {
  Enemy::create();
  hspd = walk_speed_;
  image_speed = waking_animation;
}

void Hopper::step() {
  if (paused()) return;
  face_course();
  apply_gravity();
  image_speed = animation;
  if (wall_ahead()) turn_round();
  if (!floor_at(facing * (width() + ledge_margin), ledge_reach_down)) turn_round();
  x += hspd;
  if (move_vertically()) bump();
  stay_in_room();
  strike_pose();
}

void TimedHopper::create() {
  Hopper::create();
  set_alarm(hop_timer, first_hop);
}

void TimedHopper::hop() {
  // The angry range is there whenever `got_attacked_` is set, since only a kind that has one sets
  // it.
  set_alarm(hop_timer, got_attacked_ ? *hops_->between_angry_hops : hops_->between_hops);
  vspd = got_attacked_ ? -random().pick({short_hop_speed, hop_speed}) : -hop_speed;
  jumping_ = true;
  if (hero_in_earshot()) play("slime_jump"_sound);
}

void TimedHopper::bump() {
  // Only a solid one pixel below ends the leap; a ceiling met in mid-air just stops the rise.
  jumping_ = !meets<Solid>({0, 1});
  vspd = 0;
}

void TimedHopper::strike_pose() {
  sprite = jumping_ ? hops_->jump_sprite : traits().sprite;
  if (jumping_) image_index = jump_frame().value_or(image_index);
}

void TimedHopper::collision_Attack(Attack& weapon) {
  if (hops_->between_angry_hops && hero()) {
    got_attacked_ = true;
    hspd = side_of(weapon) * angry_speed;
  }
  Enemy::collision_Attack(weapon);
}

}  // namespace tolvane
