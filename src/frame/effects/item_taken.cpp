/*
 * Shows a short text, with a picture if one is given, that rises while it fades and then removes
 * itself. `show_label` covers the plain case and returns the label for further changes.
 */
#include "frame/effects/item_taken.h"

#include <algorithm>

#include "frame/fonts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr double left_margin = 120;
constexpr double right_margin = 128;
constexpr double rise_speed = 0.5;
constexpr Vec picture_offset{20, -14};

}  // namespace

void ItemTaken::create() {
  depth = depths::label;
  image_speed = 0;
  vspeed = -rise_speed;
  // Keeps the text from running off the sides: in a room 1280 wide, an x of 50 becomes 120 and
  // 1200 becomes 1152.
  x = std::min(std::max(x, left_margin), world().room_size().x - right_margin);
}

void ItemTaken::step() {
  // From 1, steps of 0.02 last about 50 frames, in which the label rises some 25 px.
  alpha -= alpha_decrease;
  if (at_most(alpha, 0)) remove();
}

void ItemTaken::draw(Canvas& canvas) const {
  // Beside a picture the text ends where the picture is about to begin.
  const TextStyle style{fonts::upgrade3, text_color, alpha, got_sprite ? Align::right : Align::centre};
  canvas.draw_text_outlined({x, y - mytexty}, text, style, text_color2);
  canvas.draw_sprite(got_sprite, image_index, position() + picture_offset,
                     {.scale = {draw_scale, draw_scale}, .alpha = alpha});
}

ItemTaken& show_label(World& world, Vec at, std::string text, Colour fill, Colour outline) {
  ItemTaken& label = world.spawn<ItemTaken>(at);
  label.text = std::move(text);
  label.text_color = fill;
  label.text_color2 = outline;
  return label;
}

}  // namespace tolvane
