#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/picture.h"

namespace tolvane::bake {

struct Lettering {
  enum class Align { left, centre, right };

  int width = 0;  // screen pixels
  int height = 0;
  Pixel colour;
  std::vector<double> sizes{1};  // font scales, of which the first that fits is used
  Align align = Align::centre;
  bool bold = false;
  std::optional<Pixel> shadow;
  std::optional<Pixel> edge;

  // A '#' breaks the line.
  Picture of(std::string_view text) const;
};

}  // namespace tolvane::bake
