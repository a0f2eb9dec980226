#pragma once

#include <cmath>

#include "runtime/core/geometry.h"

namespace tolvane {

// Goes round a circle, clockwise on the screen, setting off to the right from its top.
struct Orbit {
  double length;     // px a frame
  double angle_inc;  // radians a frame
  double angle = 0;

  Vec next_step() {
    angle += angle_inc;
    return {length * std::cos(angle), length * std::sin(angle)};
  }
};

}  // namespace tolvane
