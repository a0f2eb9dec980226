#include "hero/traps/moving_traps.h"

#include "frame/solid.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

constexpr double patrol_speed = 2;  // px a frame
constexpr double wall_gap = 12;
constexpr double fellow_gap = 4;
constexpr double bounce_speed = 3;  // along each axis
constexpr double scythe_turn = 2;   // degrees a frame

bool near_edge(double place, double margin, double room_extent) {
  return below(place, margin) || above(place, room_extent - margin);
}

}  // namespace

void PatrolTrap::create() { set_velocity(axis * random().pick({-patrol_speed, patrol_speed})); }

void PatrolTrap::step() {
  const Vec ahead = velocity() / patrol_speed;
  if (meets<Solid>(ahead * wall_gap) || meets(kind().id, ahead * fellow_gap)) set_velocity(velocity() * -1);
  if (near_edge(x, sprite_size().x / 2, world().room_size().x)) hspeed = -hspeed;
}

void BounceTrap::create() {
  set_velocity({bounce_speed, bounce_speed});
  image_speed = 0.5;
}

void BounceTrap::step() {
  const Vec margin = sprite_size(), room = world().room_size();
  if (near_edge(x, margin.x, room.x) || meets<Platform>({hspeed, 0})) hspeed = -hspeed;
  if (near_edge(y, margin.y, room.y) || meets<Platform>({0, vspeed})) vspeed = -vspeed;
  // Head on into a corner, neither test sees it coming, and once inside it would shiver there for ever.
  if (meets<Platform>(velocity())) set_velocity(velocity() * -1);
}

void Scyte::create() {
  mask_turns = true;
  image_angle = random().whole(0, 359);
}

void Scyte::step() { image_angle = std::fmod(image_angle - scythe_turn + 360, 360); }

}  // namespace tolvane
