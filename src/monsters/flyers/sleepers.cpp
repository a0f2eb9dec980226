/*
 * Holds a sleeper on one still picture until the hero's box overlaps its circle or a weapon
 * touches it, then calls the kind's `stir` each frame. The hero's leaving does not put it back to
 * sleep. `stir` starts the waking, and a timer or the end of the animation turns it into its
 * monster.
 */
#include "monsters/flyers/sleepers.h"

#include "frame/contracts.h"
#include "hero/weapons/weapons.h"
#include "monsters/flyers/floaters.h"
#include "runtime/world/shape.h"

namespace tolvane {
namespace {

constexpr Slumber sleeping_tome{"book_idle"_sprite, 100, kind_of<Book>};
constexpr double tome_rise = -2;  // px per frame
constexpr int tome_rise_frames = 20;

constexpr Slumber sleeping_ghost{"ghost_idle"_sprite, 120, kind_of<Ghost>};
constexpr double waking_animation = 0.1;

}  // namespace

void Sleeper::create() {
  sprite = slumber_->sprite;
  depth = depths::monster;
  image_speed = 0;
  image_index = 0;
  state = SleeperState::wait;
}

void Sleeper::step() {
  // The pause does not keep it asleep.
  const Hero* kelm = hero();
  if (kelm && Shape::circle(position(), slumber_->wakes_within).overlaps(kelm->box())) state = SleeperState::move;
  if (woken()) stir();
}

void Sleeper::collisions() { touch(&Sleeper::collision_Attack); }

BookIdle::BookIdle() : Sleeper(sleeping_tome) {}

void BookIdle::stir() {
  // The tome keeps this speed as the first of its sway.
  vspeed = tome_rise;
  // `stir` runs every frame, so without this test the timer would keep starting over and never run
  // out.
  if (!alarm[rise_timer].running()) alarm[rise_timer].set(tome_rise_frames);
}

GhostIdle::GhostIdle() : Sleeper(sleeping_ghost) {}

void GhostIdle::stir() {
  // The animation speed is 0 only until the first `stir`, so the sound plays once.
  if (image_speed == 0) play("guul_appear"_sound);
  image_speed = waking_animation;
}

void GhostIdle::animation_end() {
  if (woken()) turn_into_monster();
}

}  // namespace tolvane
