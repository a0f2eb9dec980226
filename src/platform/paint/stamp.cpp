#include "platform/paint/stamp.h"

namespace tolvane {
namespace {

// Blending a few clear texels is quicker than starting another run.
constexpr int shortest_gap = 8;

}  // namespace

Stamp::Stamp(ImageView texels) : texels_(texels) {
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width(); ++x) {
      const Pixel alpha = row(y)[x] >> 24;
      if (alpha == 0) continue;
      if (runs_.size() == first_runs_.back() || x - runs_.back().end >= shortest_gap) runs_.push_back({x, x, true});
      Run& run = runs_.back();
      run.opaque = run.opaque && alpha == 255 && run.end == x;
      run.end = x + 1;
    }
    first_runs_.push_back(runs_.size());
  }
}

}  // namespace tolvane
