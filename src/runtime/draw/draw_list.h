#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/content/sprite.h"
#include "runtime/draw/font.h"
#include "runtime/draw/style.h"

namespace tolvane {

// The simulation draws no pixels. It lists what is to be drawn, back to front, and the platform paints the list.
// Positions are from the top-left corner of the layer.

struct SpriteCommand {
  const Sprite* sprite;
  int frame;
  Vec at;  // of the sprite's origin, which it is scaled and turned about
  SpriteStyle style;
};

struct RectangleCommand {
  Box box;
  ShapeStyle style;
};

struct LineCommand {
  Vec from;
  Vec to;
  double width;
  ShapeStyle style;
};

// One line of text.
struct TextCommand {
  std::string text;
  Vec at;  // top left
  Font font;
  CornerColours colours;
  double alpha;
};

// Black whose opacity (0 to 255) is given row by row on a coarse grid and runs smoothly from cell to cell.
struct ShadeCommand {
  Vec at;  // top left
  int cell_size;
  int columns;
  std::vector<std::uint8_t> opacities;
};

// A picture taken earlier. It never changes, so a painter may keep its pixels. It fills the layer, or, placed, lies
// with its top-left corner at `at`, painted at `texel_size` layer pixels to each of its own.
struct SnapshotCommand {
  Snapshot picture;
  std::optional<Vec> at;
  int texel_size = 1;
};

using DrawCommand =
    std::variant<SpriteCommand, RectangleCommand, LineCommand, TextCommand, ShadeCommand, SnapshotCommand>;

struct DrawList {
  Vec size;
  std::vector<DrawCommand> commands;
};

// One frame. The room layer starts black; the GUI layer is stretched over it.
struct Screen {
  DrawList room;
  DrawList gui;
};

}  // namespace tolvane
