#pragma once

#include <map>
#include <string>

#include "bake/studio.h"
#include "bake/words.h"

namespace tolvane::bake {

struct SvgDrawing {
  using Parameters = std::map<std::string, std::string>;

  double width = 0;  // art pixels
  double height = 0;
  std::string elements;
  Parameters defaults{{"show", ""}};
  Ramp colours;  // to snap to; empty for the usual choice
  bool dither = false;
  bool smooth = false;
  bool fine = false;

  // One frame for each value in the longest list among `settings`.
  Frames frames(const std::vector<Setting>& settings, const Studio& studio) const;
};

}  // namespace tolvane::bake
