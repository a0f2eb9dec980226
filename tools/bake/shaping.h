#pragma once

#include "bake/picture.h"
#include "runtime/core/geometry.h"

// Operations that move pixels. Measures are texels.
namespace tolvane::bake {

Picture shifted(const Picture& picture, int dx, int dy);
Picture mirrored(const Picture& picture);
Picture flipped(const Picture& picture);
Picture made_symmetric(const Picture& left_half, int shared_columns);

Picture turned(const Picture& picture, double degrees);
Picture pivoted(const Picture& picture, double degrees, Vec pivot);
Picture resized(const Picture& picture, int width, int height);
Picture squashed(const Picture& picture, Vec factors);

// The top moves by `reach`, and each row by its share of the height raised to `power`.
Picture leaned(const Picture& picture, double reach, double power);

struct Wave {
  double amplitude;
  double length;
  double phase;  // turns
};
Picture with_rows_waved(const Picture& picture, Wave wave);
Picture with_columns_waved(const Picture& picture, Wave wave);

Picture tiled(const Picture& picture, int width, int height);
Picture rolled(const Picture& picture, int dx, int dy);
Picture nine_sliced(const Picture& picture, int border, int width, int height);
Picture scattered(const Picture& picture, int count, int width, int height, int seed);

// `progress` runs from 0, whole, to 1, gone.
Picture crumbled(const Picture& picture, double progress);
Picture dissolved(const Picture& picture, double progress);

}  // namespace tolvane::bake
