#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/draw/style.h"
#include "runtime/room/ground.h"

namespace tolvane {

class Canvas;
struct Sprite;
struct SpriteIndex;
struct Theme;

// Where in the room each background layer lies. The game moves them as the view scrolls.
using LayerPositions = std::array<Vec, 4>;

// Where in its cell a decoration is fixed.
enum class Footing { standing, hanging, centred };

struct Decoration {
  const Sprite* sprite = nullptr;
  Vec corner;  // top left
  int frame = 0;
  bool animated = false;

  static Decoration in_cell(const Sprite& sprite, Footing footing, Cell cell);
};

// The part of a room that is only looked at.
struct Scenery {
  // Instances deeper than these are drawn behind the backdrop, and behind the ground.
  static constexpr int backdrop_depth = 900;
  static constexpr int ground_depth = 50;

  std::shared_ptr<const Theme> theme;  // a room may have none
  Ground ground;
  std::vector<Decoration> props;   // on the backdrop
  std::vector<Decoration> inlays;  // on the ground

  // Strews the theme's small things over the ground, the same way every time, and keeps clear of the `taken` cells.
  void dress(const std::vector<Cell>& taken, std::uint32_t seed);

  // From back to front. The sky is layer 0, and lies behind every instance.
  void draw_sky(Canvas& canvas, const LayerPositions& layers) const;
  void draw_backdrop(Canvas& canvas, const LayerPositions& layers, std::int64_t frame) const;
  // The tiles of the whole room, which never change: made once a room, painted once, and then shown a part at a time.
  Snapshot picture_ground(const SpriteIndex& sprites) const;
  void draw_ground(Canvas& canvas, const Snapshot& tiles, std::int64_t frame) const;
};

}  // namespace tolvane
