/*
 * Builds a pool cell by cell, splashes it, and animates drops under a ceiling. A water cell spawns
 * its right neighbour, which does the same in turn until something ends the row. The hero's touch
 * scatters splashes, which an alarm removes. A drop switches between two animation speeds, by its
 * alarm and at the end of its animation.
 */
#include "frame/scenery/water.h"

#include "frame/solid.h"
#include "runtime/room/ground.h"

namespace tolvane {
namespace {

constexpr int settling = 0;  // an alarm of the water
constexpr int settling_frames = 120;
constexpr int drops_per_splash = 20;
constexpr int splash_life = 60;  // frames

constexpr int swelling = 0;  // an alarm of the drop
constexpr int swelling_frames = 120;
constexpr int last_hanging_frame = 2;
constexpr double swelling_speed = 0.02;  // sprite frames a frame
constexpr double falling_speed = 0.1;

}  // namespace

void Water::create() {
  sprite = "water"_sprite;
  // A room may draw the whole row, although its first cell would have done.
  if (meets<Water>()) return remove();
  depth = depths::effect;
  image_speed = 0.05;
  image_index = random().whole(0, 2);
  // A cell whose right edge reaches the room's edge spawns no other, which ends the chain.
  if (!meets<Solid>({cell_size, 0}) && x < world().room_size().x - cell_size) spawn<Water>({x + cell_size, y});
}

void Water::collision_Player(Hero& wader) {
  // Standing or walking level in the water makes no splash. The alarm belongs to this cell, so a
  // neighbour can still splash.
  if (same(wader.vsp, 0) || alarm[settling].running()) return;
  alarm[settling].set(settling_frames);
  for (int drop = 0; drop < drops_per_splash; ++drop) {
    spawn<WaterSplash>(random().point_in(Box::at(position(), {cell_size, 4})));
  }
}

void WaterSplash::create() {
  sprite = "water_splash"_sprite;
  depth = depths::effect;
  draw_color = {64, 227, random().whole(220, 245)};
  image_xscale = image_yscale = random().real(0.5, 1);
  image_alpha = random().real(0.5, 0.8);
  image_speed = 0.5;
  gravity = random().real(0.5, 1);
  set_velocity({random().real(-2, 2), random().real(-4, -2)});
  friction = 0.1;
  alarm[0].set(splash_life);
}

void Waterdrop::create() {
  sprite = "waterdrop"_sprite;
  depth = depths::wall_decoration;
  image_index = random().whole(0, frame_count() - 1);
  image_speed = image_index <= last_hanging_frame ? swelling_speed : falling_speed;
  alarm[swelling].set(swelling_frames);
}

// At 0.02 the 120 frames advance the sprite by 2.4, so a drop that began at frame 0 is on frame 2,
// the last hanging one, when it speeds up.
void Waterdrop::alarm_0() { image_speed = falling_speed; }

void Waterdrop::animation_end() {
  image_speed = swelling_speed;
  alarm[swelling].set(swelling_frames);
}

}  // namespace tolvane
