/*
 * Turns each drawing call into commands at the end of the caller's `DrawList`, so the order of
 * calls is the order of painting. Positions come in the coordinates of the view and are stored
 * less its corner. Sprites, text, rectangles and lines with no opacity add nothing, and neither do
 * sprites and rectangles outside the view.
 */
#include "runtime/draw/canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw/draw_list.h"

namespace tolvane {
namespace {

Vec scaled(Vec offset, Vec scale) { return {offset.x * scale.x, offset.y * scale.y}; }

// Holds the sprite however it is turned.
Box reach_of(const Sprite& sprite, Vec at, const SpriteStyle& style) {
  // Two opposite corners of the scaled picture, measured from its origin. A negative scale swaps
  // them, hence the min and max below.
  const Vec a = scaled(Vec{} - sprite.origin, style.scale), b = scaled(sprite.size - sprite.origin, style.scale);
  // No corner of the picture lies further from the origin than these two lengths together, so the
  // box holds it at any angle without turning it.
  if (style.angle != 0) return Box::at(at, {}).grown(length_of(a) + length_of(b));
  return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.moved(at);
}

template <class Style>
Style with_alpha_in_range(Style style) {
  style.alpha = std::min(style.alpha, 1.0);
  return style;
}

// The share of a text's size that lies before its anchor: 0, a half or all.
template <class Alignment>
double share_before(Alignment alignment) {
  // Relies on both enums listing their values from start to end: `centre` and `middle` are 1 and
  // give 0.5.
  return static_cast<int>(alignment) / 2.0;
}

}  // namespace

// The list and the sprites are held by reference and must outlive the canvas. Commands already in
// the list stay.
Canvas::Canvas(DrawList& list, const SpriteIndex& sprites, Box view, std::uint64_t flicker_seed)
    : list_(list), sprites_(sprites), view_(view), random_(flicker_seed) {
  list_.size = view.size();
}

void Canvas::draw_sprite(SpriteId sprite, double frame, Vec at, const SpriteStyle& style) {
  if (const Sprite* found = sprites_.sprites.find(sprite)) draw_sprite(*found, frame, at, style);
}

void Canvas::draw_sprite(const Sprite& sprite, double frame, Vec at, const SpriteStyle& style) {
  if (at_most(style.alpha, 0) || !reach_of(sprite, at, style).overlaps(view_)) return;
  // The command points at the sprite, which must therefore stay in place until the list has been
  // painted.
  list_.commands.emplace_back(
      SpriteCommand{&sprite, sprite.frame_number(frame), at - view_.corner(), with_alpha_in_range(style)});
}

void Canvas::draw_sprite_origin_ext(SpriteId sprite, double frame, Vec origin, Vec at, const SpriteStyle& style) {
  const Sprite* found = sprites_.sprites.find(sprite);
  // Shifts the anchor by the gap between the two origins, scaled and turned like the picture. With
  // the sprite's own origin at (0, 0), `origin` at (8, 8), scale 2 and no turn, it is drawn 16
  // pixels left of and above `at`.
  if (found) draw_sprite(*found, frame, at - rotated(scaled(origin - found->origin, style.scale), style.angle), style);
}

void Canvas::draw_text(Vec at, std::string_view text, const TextStyle& style) {
  if (at_most(style.alpha, 0)) return;
  const std::vector<std::string_view> lines = split_lines(text);
  // Three lines at scale 1 are 48 pixels tall, so `middle` starts 24 above `at`.
  double top = at.y - share_before(style.vertical) * lines.size() * style.font.line_height();
  for (std::string_view line : lines) {
    // Each line is aligned by its own width, not by that of the widest.
    const double left = at.x - share_before(style.align) * text_size(line, style.font).x;
    // An empty line needs no command but still takes up its height below.
    if (!line.empty()) {
      list_.commands.emplace_back(TextCommand{std::string(line), Vec{left, top} - view_.corner(), style.font,
                                              style.colour, std::min(style.alpha, 1.0)});
    }
    top += style.font.line_height();
  }
}

void Canvas::draw_text_outlined(Vec at, std::string_view text, const TextStyle& style, Colour outline) {
  TextStyle edge = style;
  edge.colour = outline;
  // The four shifted copies come first, so that the text itself covers their middle.
  for (Vec offset : {Vec{-1, 0}, Vec{1, 0}, Vec{0, -1}, Vec{0, 1}}) draw_text(at + offset, text, edge);
  draw_text(at, text, style);
}

void Canvas::draw_rectangle(const Box& box, const ShapeStyle& style) {
  if (at_most(style.alpha, 0) || !box.overlaps(view_)) return;
  list_.commands.emplace_back(RectangleCommand{box.moved(Vec{} - view_.corner()), with_alpha_in_range(style)});
}

void Canvas::draw_line(Vec from, Vec to, double width, const ShapeStyle& style) {
  if (at_most(style.alpha, 0)) return;
  list_.commands.emplace_back(
      LineCommand{from - view_.corner(), to - view_.corner(), width, with_alpha_in_range(style)});
}

void Canvas::draw_shade(Vec at, int cell_size, int columns, std::vector<std::uint8_t> opacities) {
  list_.commands.emplace_back(ShadeCommand{at - view_.corner(), cell_size, columns, std::move(opacities)});
}

void Canvas::draw_snapshot(const Snapshot& snapshot) {
  if (snapshot) list_.commands.emplace_back(SnapshotCommand{snapshot});
}

void Canvas::draw_picture(const Snapshot& picture, Vec at, int texel_size) {
  if (picture) list_.commands.emplace_back(SnapshotCommand{picture, at - view_.corner(), texel_size});
}

}  // namespace tolvane
