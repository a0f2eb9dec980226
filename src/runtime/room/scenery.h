#pragma once

#include <array>
#include <cstdint>

#include "runtime/core/geometry.h"

namespace tolvane {

class Canvas;

// Where in the room each background layer lies. The game moves them as the view scrolls.
using LayerPositions = std::array<Vec, 4>;

// The part of a room that is only looked at.
struct Scenery {
  // Instances deeper than this are drawn behind the ground.
  static constexpr int ground_depth = 50;

  // Behind every instance.
  void draw_backdrop(Canvas&, const LayerPositions&, std::int64_t /*frame*/) const {}
  void draw_ground(Canvas&, std::int64_t /*frame*/) const {}
};

}  // namespace tolvane
