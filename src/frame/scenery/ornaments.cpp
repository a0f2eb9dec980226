/*
 * Sets up three wall decorations at one depth, of which only the portrait reacts to being hit.
 */
#include "frame/scenery/ornaments.h"

namespace tolvane {
namespace {

constexpr int just_hit = 0;  // an alarm
constexpr int frames_between_turns = 30;

}  // namespace

void Picture::create() {
  sprite = "picture"_sprite;
  depth = depths::wall_decoration;
  image_speed = 0;
  image_index = random().whole(0, 2);
}

void Picture::collision_Attack(Instance&) {
  // Touches are ignored while the alarm runs, so a weapon that passes through over several frames
  // turns the picture just once.
  if (alarm[just_hit].running()) return;
  alarm[just_hit].set(frames_between_turns);
  image_index = (static_cast<int>(image_index) + 1) % frame_count();
}

void PumkinFace1::create() {
  sprite = "pumkin_face"_sprite;
  depth = depths::wall_decoration;
  image_speed = random().pick({0.1, 0.2});
  image_index = random().whole(0, 1);
}

void Doorshield::create() {
  sprite = "doorshield"_sprite;
  depth = depths::wall_decoration;
  image_speed = 0;
}

}  // namespace tolvane
