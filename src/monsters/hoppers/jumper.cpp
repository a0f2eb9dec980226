/*
 * Makes a monster jump on the spot with the runtime's own `vspeed` and `gravity`. The timer starts
 * a jump, and `step()` pulls it down, lands it and picks its sprite. `gravity` doubles as the
 * ground flag: `step()` sets it each frame and zeroes it again on contact, so `alarm_0()` can read
 * it between steps.
 */
#include "monsters/hoppers/jumper.h"

#include <algorithm>

#include "frame/solid.h"
#include "monsters/hoppers/hopper.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr MonsterTraits jumper{
    .name = "Jumper",
    .hit_points = {.normal = 6, .retro = 8},
    .sounds = voices::slime,
    .sprite = "slime4"_sprite,
    .drops = {Drop{2, {GemKind::gem1, GemKind::gem2}}},
    .death_sprite = "slime4_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .gibs = "dead_piece4"_sprite,
};

constexpr int frames_to_first_jump = 60;
constexpr FrameRange between_tries{10, 30};
constexpr double jump_speed = 12;  // px per frame
constexpr double fastest_fall = 10;
constexpr double weight = 0.5;

}  // namespace

Jumper::Jumper() : Enemy(jumper) {}

void Jumper::create() {
  Enemy::create();
  image_speed = 0.1;
  friction = 0.05;
  alarm[jump_timer].set(frames_to_first_jump);
}

void Jumper::alarm_0() {
  if (on_ground()) {
    vspeed = -jump_speed;
    if (hero_in_earshot()) play("slime_jump"_sound);
  }
  // A try in mid-air is lost, and the next comes 10 to 30 frames later.
  set_alarm(jump_timer, between_tries);
}

void Jumper::step() {
  if (hero()) facing = side_of(*hero());
  vspeed = std::min(vspeed, fastest_fall);
  gravity = weight;
  // Looks as far as the next move can reach: 10 + 0.5 = 10.5 px at the fastest fall.
  if (meets<Platform>({0, vspeed + gravity})) {
    // A ceiling too puts it straight back on the floor.
    move_until(kind_of<Platform>, {0, std::max(world().room_size().y - y, 0.0)});
    gravity = vspeed = 0;
  }
  sprite = on_ground() ? jumper.sprite : "slime4_jump"_sprite;
  if (!on_ground()) image_index = leap_frame(vspeed).value_or(image_index);
}

}  // namespace tolvane
