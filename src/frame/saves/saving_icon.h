/*
 * Draws the saving icon, whose image index grows by 0.1 per world frame.
 */
#pragma once

#include "runtime/draw/canvas.h"
#include "runtime/world/world.h"

namespace tolvane {

inline void draw_saving_icon(Canvas& canvas, const World& world, Vec at = {1016, 526}) {
  constexpr double frame_speed = 0.1;
  canvas.draw_sprite("saving"_sprite, world.frame() * frame_speed, at);
}

}  // namespace tolvane
