#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/core/name.h"
#include "runtime/core/random.h"
#include "runtime/draw/style.h"

namespace tolvane {

struct Sprite;
struct SpriteIndex;

// What draw operations draw on. It keeps no current colour, font or opacity: each call says all that it wants.
class Canvas {
 public:
  // Draws the stretch `view` into `list`.
  Canvas(DrawList& list, const SpriteIndex& sprites, Box view, std::uint64_t flicker_seed);

  // What is shown, in the coordinates that are drawn in: the view on the room layer, the whole of the GUI layer.
  const Box& view() const { return view_; }
  // For flicker. Nothing drawn from it changes the run.
  Random& random() { return random_; }

  void draw_sprite(SpriteId sprite, double frame, Vec at, const SpriteStyle& style = {});
  void draw_sprite(const Sprite& sprite, double frame, Vec at, const SpriteStyle& style = {});
  // Puts the picture's point `origin`, measured from its top-left corner, on `at`, and scales and turns about it.
  void draw_sprite_origin_ext(SpriteId sprite, double frame, Vec origin, Vec at, const SpriteStyle& style = {});

  void draw_text(Vec at, std::string_view text, const TextStyle& style);
  void draw_text_outlined(Vec at, std::string_view text, const TextStyle& style, Colour outline = colours::black);

  void draw_rectangle(const Box& box, const ShapeStyle& style);
  void draw_line(Vec from, Vec to, double width, const ShapeStyle& style);
  // Covers everything drawn so far.
  void draw_veil(double alpha, Colour colour = colours::black) { draw_rectangle(view_, {colour, alpha}); }

  // See `ShadeCommand`.
  void draw_shade(Vec at, int cell_size, int columns, std::vector<std::uint8_t> opacities);
  // Fills the view with a picture that `World::take_snapshot` took.
  void draw_snapshot(const Snapshot& snapshot);
  // A picture of a stretch of the room, drawn at `texel_size` pixels a texel, whose top-left corner lies at `at`.
  void draw_picture(const Snapshot& picture, Vec at, int texel_size);

 private:
  DrawList& list_;
  const SpriteIndex& sprites_;
  Box view_;
  Random random_;
};

}  // namespace tolvane
