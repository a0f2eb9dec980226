#pragma once

#include <memory>
#include <optional>

#include "runtime/core/colour.h"
#include "runtime/core/geometry.h"
#include "runtime/draw/font.h"

namespace tolvane {

// An off-screen picture. It is a value: copy it, keep it, drop it.
using Snapshot = std::shared_ptr<const struct DrawList>;

enum class Blend {
  normal,
  add,
  subtract,  // multiplies what is below by one minus the colour
};

struct SpriteStyle {
  Vec scale{1, 1};   // a negative one mirrors
  double angle = 0;  // degrees, counter-clockwise
  Colour colour = colours::white;
  double alpha = 1;
  Blend blend = Blend::normal;
  std::optional<Box> part;  // only this much of the frame, in pixels from its top-left corner, where it belongs
};

struct ShapeStyle {
  Colour colour = colours::black;
  double alpha = 1;
  Blend blend = Blend::normal;
};

// A text is shaded from corner to corner.
struct CornerColours {
  Colour top_left, top_right, bottom_right, bottom_left;

  constexpr CornerColours(Colour all) : CornerColours(all, all, all, all) {}
  constexpr CornerColours(Colour a, Colour b, Colour c, Colour d)
      : top_left(a), top_right(b), bottom_right(c), bottom_left(d) {}
  friend constexpr bool operator==(const CornerColours&, const CornerColours&) = default;
};

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
  Font font;
  CornerColours colour = colours::white;
  double alpha = 1;
  Align align = Align::left;
  VerticalAlign vertical = VerticalAlign::top;
};

}  // namespace tolvane
