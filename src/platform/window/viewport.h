#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/geometry.h"

namespace tolvane {

// The view in the window: as large as fits, in the middle, with its aspect kept.
struct Viewport {
  Vec window_size{1024, 576};
  Vec view_size{1024, 576};

  Box area() const {
    const double zoom = std::min(window_size.x / view_size.x, window_size.y / view_size.y);
    const Vec size{std::round(view_size.x * zoom), std::round(view_size.y * zoom)};
    return Box::at({std::floor((window_size.x - size.x) / 2), std::floor((window_size.y - size.y) / 2)}, size);
  }

  Vec in_view(Vec in_window) const {
    const Box shown = area();
    const Vec offset = in_window - shown.corner();
    return {offset.x * view_size.x / shown.width(), offset.y * view_size.y / shown.height()};
  }
};

}  // namespace tolvane
