/*
 * Moves a walker frame by frame: step() turns it to its course, sets its pace, applies gravity,
 * turns it at walls and ledges, moves it, and lets a rush wear off. The numbers come from the
 * kind's Gait, and kinds that rest are switched between resting and walking by an alarm that sets
 * itself again.
 */
#include "monsters/walkers/walker.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr FrameRange first_walk{160, 320};
constexpr FrameRange rest_or_walk{120, 200};

constexpr double rush_drag = 0.04;
constexpr double fastest_stroll = 2;
constexpr double stroll_animation = 0.1;
constexpr double rush_animation = 0.2;

}  // namespace

void Walker::create() {
  Enemy::create();
  hspd = gait_->first_speed;
  image_speed = stroll_animation;
  if (gait_->speed_after_rest > 0) set_alarm(rest_timer, first_walk);
}

void Walker::start_at_any_frame() { image_index = random().whole(0, frame_count() - 1); }

void Walker::walk(double speed) {
  resting_ = false;
  hspd = speed;
}

void Walker::rest() {
  resting_ = true;
  hspd = 0;
}

void Walker::rest_or_walk_on() {
  // Goes by the speed and not by resting_, so a walker standing still for another reason is sent
  // off too, to a random side.
  if (sign(hspd) == 0) {
    walk(random().pick({face_left, face_right}) * gait_->speed_after_rest);
  } else {
    rest();
  }
  set_alarm(rest_timer, rest_or_walk);
}

void Walker::step() {
  if (paused()) return;
  face_course();
  set_pace();
  apply_gravity();
  if (!resting_) {
    turn_at_wall();
    if (at_ledge()) turn_round();
    x += hspd;
  }
  if (move_vertically()) {
    vspd = 0;
    touch_ground();
  }
  stay_in_room();
  tire();
}

void Walker::set_pace() {
  const bool rushing = gait_->cruise_speed > 0 && above(std::abs(hspd), fastest_stroll);
  image_speed = resting_ ? 0 : rushing ? rush_animation : stroll_animation;
  if (resting_) image_index = 0;
}

void Walker::turn_at_wall() {
  if (gait_->at_wall == AtWall::pass_through) return;
  if (gait_->at_wall == AtWall::turn ? wall_ahead() : close_in_on_wall()) turn_round();
}

bool Walker::at_ledge() const { return !floor_at(facing * (width() + gait_->ledge_margin)); }

void Walker::tire() {
  const double cruise = gait_->cruise_speed;
  // Only a speed above the cruise is eased, towards the same side: from 3 to a cruise of 1 takes
  // 50 frames at 0.04 each.
  if (cruise > 0 && above(std::abs(hspd), cruise)) hspd = approach(hspd, sign(hspd) * cruise, rush_drag);
}

}  // namespace tolvane
