/*
 * Drives a ball that runs back and forth along one axis, easing through its turns, and throws Kelm
 * back on touch; its two alarms serve only as locks on turning and on knocking.
 */
#include "hero/traps/tower_balls.h"

#include "frame/solid.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {

constexpr double top_speed = 6;  // px a frame
constexpr double acceleration = 0.2;
constexpr double knock_speed = 6;  // up, and back
constexpr int knock_back_frames = 60;
constexpr int frames_between_knocks = 120;

}  // namespace

void TowerBall::create() {
  sprite = "tower_ball"_sprite;
  image_speed = 0.2;
  depth = depths::object;
  facing = random().pick({-1, 1});
  speed = top_speed * facing;
}

void TowerBall::step() {
  speed = approach(speed, top_speed * facing, acceleration);
  set_velocity(axis * speed);
}

void TowerBall::collisions() {
  touch(&TowerBall::collision_EnemyBlocker);
  touch(&TowerBall::collision_Player);
}

void TowerBall::collision_EnemyBlocker(EnemyBlocker&) {
  // A turn from 6 to -6 takes 60 frames at 0.2 a frame, so the ball coasts past the marker and
  // comes back over it; the lock keeps that marker from flipping it again meanwhile.
  if (alarm[turn_lock].running()) return;
  facing = -facing;
  alarm[turn_lock].set(turn_lock_frames);
}

void TowerBall::collision_Player(Player& kelm) {
  if (alarm[knock_lock].running()) return;
  kelm.knock_back(knock_back_frames, {-knock_speed * kelm.facing, -knock_speed});
  alarm[knock_lock].set(frames_between_knocks);
}

}  // namespace tolvane
