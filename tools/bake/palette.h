#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/picture.h"
#include "runtime/core/lines.h"

namespace tolvane::bake {

using Ramp = std::vector<Pixel>;  // dark to light

class Palette {
 public:
  static Result<Palette> parse(const SourceFile& file);

  const Pixel* find(std::string_view name) const;
  Pixel colour(std::string_view name) const;

  // A ramp by its name, or one colour as a ramp of one.
  Ramp colours(std::string_view name) const;
  Ramp all_colours() const;

  // Null for a colour that is not in the palette.
  const Ramp* ramp_of(Pixel pixel) const;
  // `steps` lighter along its ramp, stopping at the ends.
  Pixel stepped(Pixel pixel, int steps) const;

 private:
  struct Place {
    int ramp;
    int step;
  };

  std::vector<Ramp> ramps_;
  std::map<std::string, int, std::less<>> ramps_by_name_;
  std::map<std::string, Pixel, std::less<>> colours_by_name_;
  std::unordered_map<std::uint32_t, Place> places_;
};

// The share of an ordered dither that must be covered before this texel is.
double dither_threshold(int x, int y);

// Hard alpha and only `colours`: the nearest, or with `dither` a pattern of the two that mix best.
Picture snapped(const Picture& picture, const Ramp& colours, bool dither);

}  // namespace tolvane::bake
