/*
 * Takes a confirming press away from the game while it closes a message box, and draws the box at
 * the front of the queue. `filter` takes messages off the queue and `draw` just reads the front
 * one, so a box vanishes from the picture as soon as its press has been filtered.
 */
#include "platform/window/message_boxes.h"

#include <algorithm>

#include "runtime/draw/canvas.h"
#include "runtime/input/input.h"

namespace tolvane {
namespace {

constexpr Font font{2};
constexpr double text_width = 720;
constexpr double margin = 24;
constexpr Colour paper{0x1c, 0x17, 0x2d};
constexpr Colour border{0xa5, 0xb2, 0xc4};

Controls without_confirming(Controls controls) {
  for (KeyCode key : {KeyCode::enter, KeyCode::escape, KeyCode::space}) controls.keys.set(key, false);
  controls.buttons.set(PadButton::face1, false);
  for (Touch& touch : controls.touches) touch.down = false;
  return controls;
}

}  // namespace

Controls MessageBoxes::filter(const Controls& controls) {
  const Controls rest = without_confirming(controls);
  const bool confirming = rest.keys != controls.keys || rest.buttons != controls.buttons ||
                          std::ranges::any_of(controls.touches, &Touch::down);
  // Needs a fresh press: a key held from the frame before closes nothing, so one long press cannot
  // run through several boxes.
  if (confirming && !was_confirming_ && !waiting_.empty()) {
    waiting_.pop_front();
    closing_ = true;
  }
  was_confirming_ = confirming;
  // The closing press stays hidden until it is let go. With Enter held for two frames, both return
  // `rest`; on the frame of its release the controls pass whole again.
  closing_ = closing_ && confirming;
  return closing_ ? rest : controls;
}

void MessageBoxes::draw(DrawList& gui) const {
  if (waiting_.empty()) return;
  const SpriteIndex no_sprites;
  Canvas canvas(gui, no_sprites, Box::at({}, gui_size), 0);

  const std::string text = wrap_text(waiting_.front(), font, text_width) + "##[ OK ]";
  const Vec size = text_size(text, font);
  const Box box = Box::at((gui_size - size) / 2, size).grown(margin);
  canvas.draw_veil(0.5);
  canvas.draw_rectangle(box.grown(4), {paper});
  canvas.draw_rectangle(box.grown(2), {border});
  canvas.draw_rectangle(box, {paper});
  canvas.draw_text(box.centre(), text, {.font = font, .align = Align::centre, .vertical = VerticalAlign::middle});
}

}  // namespace tolvane
