#include "monsters/flyers/jellyfish.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr MonsterTraits jolyon{
    .name = "Jolyon",
    .hit_points = {.normal = 5, .retro = 8},
    .sprite = "jellyfish"_sprite,
    .habitat = Habitat::air,
    .drops = {Drop{2, {GemKind::gem2}}},
    .drops_escape_walls = true,
    .death_sprite = "jellyfish_dead"_sprite,
    .corpse = CorpseMotion::float_up,
};

constexpr int alarm_time = 120;    // frames between kicks
constexpr double move_speed = -2;  // px per frame, up
constexpr double sinking = 0.02;   // px per frame, each frame
constexpr double animation = 0.05;

constexpr double gone_above = -64;
constexpr double back_below = 32;  // under the room's bottom edge, and a picture's height more
constexpr int back_from_sides = 128;

}  // namespace

Jellyfish::Jellyfish() : Flyer(jolyon) {}

void Jellyfish::create() {
  Enemy::create();
  facing = -1;  // so its corpse is always mirrored
  vspeed = move_speed;
  gravity = sinking;
  image_speed = animation;
  alarm[kick_timer].set(alarm_time);
}

void Jellyfish::alarm_0() {
  alarm[kick_timer].set(alarm_time);
  vspeed = move_speed;
}

void Jellyfish::step() {
  if (paused() || y >= gone_above) return;
  const Vec room = world().room_size();
  y = room.y + sprite_size().y + back_below;
  // A room too narrow for the margins gets it back in its middle.
  x = random().whole(back_from_sides, std::max(back_from_sides, static_cast<int>(room.x) - back_from_sides));
  if (room.x < 2 * back_from_sides) x = room.x / 2;
}

}  // namespace tolvane
