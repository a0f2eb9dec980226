#pragma once

#include <span>

#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace tolvane {

class Canvas;

// A soft light added over what lies behind a fire or a shot, so that it shines in every world, dark or not. The
// room's darkness is cut apart from this, by the light the thing gives.
struct Halo {
  SpriteId sprite;
  double scale;
  double alpha;
};

// Each halo in turn, its centre at `at`, shaken by up to `jitter` px each way and grown by `growth`.
void draw_halos(Canvas& canvas, std::span<const Halo> halos, Vec at, int jitter, double growth = 1);

}  // namespace tolvane
