/*
 * Splits each row of an image into runs of texels with something to paint, leaving out longer
 * clear stretches. The constructor finds stretches of equal cover from left to right, and `add`
 * joins or separates them.
 */
#include "platform/paint/stamp.h"

#include <algorithm>

namespace tolvane {
namespace {

// Blending a few clear or opaque texels along with their neighbours is quicker than starting another run.
constexpr int shortest_gap = 8;
constexpr int shortest_opaque_run = 12;

enum class Cover { none, partial, full };

Cover cover_of(Pixel texel) {
  return texel >> 24 == 0 ? Cover::none : texel >> 24 == 255 ? Cover::full : Cover::partial;
}

bool stands_alone(const Stamp::Run& run) { return run.opaque && run.end - run.begin >= shortest_opaque_run; }

}  // namespace

Stamp::Stamp(ImageView texels) : texels_(texels) {
  for (int y = 0; y < height(); ++y) {
    for (int x = 0; x < width();) {
      const int begin = x;
      const Cover cover = cover_of(row(y)[x]);
      while (x < width() && cover_of(row(y)[x]) == cover) ++x;
      if (cover != Cover::none) add({begin, x, cover == Cover::full});
    }
    first_runs_.push_back(runs_.size());
  }
  has_opaque_runs_ = std::ranges::any_of(runs_, &Run::opaque);
}

void Stamp::add(const Run& run) {
  const bool first_of_row = runs_.size() == first_runs_.back();
  // Joining takes in the gap, and the result no longer counts as opaque: {0, 3} and {5, 10} become
  // {0, 10}, but an opaque {5, 20} stays apart. Runs of different rows never join.
  if (first_of_row || run.begin - runs_.back().end >= shortest_gap || stands_alone(run) || stands_alone(runs_.back())) {
    runs_.push_back(run);
  } else {
    runs_.back() = {runs_.back().begin, run.end, false};
  }
}

}  // namespace tolvane
