#pragma once

#include <span>
#include <vector>

#include "platform/paint/image.h"

namespace tolvane {

// Texels to paint with, and where in each row there is anything to paint.
class Stamp {
 public:
  struct Run {
    int begin;
    int end;
    bool opaque;
  };

  // The texels must outlive it.
  explicit Stamp(ImageView texels);

  int width() const { return texels_.width; }
  int height() const { return texels_.height; }
  const Pixel* row(int y) const { return texels_.row(y); }
  // Whether any run is opaque, which only long runs of opaque texels are.
  bool has_opaque_runs() const { return has_opaque_runs_; }
  std::span<const Run> runs(int y) const {
    return {runs_.begin() + first_runs_[y], runs_.begin() + first_runs_[y + 1]};
  }

 private:
  void add(const Run& run);

  ImageView texels_;
  std::vector<Run> runs_;
  std::vector<std::size_t> first_runs_{0};
  bool has_opaque_runs_ = false;
};

}  // namespace tolvane
