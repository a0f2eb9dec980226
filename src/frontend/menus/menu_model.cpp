/*
 * Supplies the parts that menus share and keeps no state of its own between calls.
 * `MenuKeys::sample` folds keyboard and pad into one set of presses, which a menu then feeds to
 * `MenuCursor` and `stepped`. The drawing helpers place everything relative to a corner or row the
 * menu passes in.
 */
#include "frontend/menus/menu_model.h"

#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr Vec first_candle{1, 1};  // from the holder's corner
constexpr double candle_spacing = 20;
constexpr Vec coin_offset{0, -4};  // so that the coin stands centred on the row

}  // namespace

MenuKeys MenuKeys::sample(const Input& input, bool gamepad, const PadLayout& pad) {
  const auto pressed = [&](KeyCode key, PadButton button) {
    return input.pressed(key) || (gamepad && input.pressed(button));
  };
  // With `sideways_held` the pad's d-pad counts in each frame it is down, while the arrow keys
  // still count once per press.
  const auto sideways = [&](KeyCode key, PadButton button) {
    return pad.sideways_held ? input.pressed(key) || (gamepad && input.held(button)) : pressed(key, button);
  };
  MenuKeys keys{
      .left = sideways(KeyCode::left, PadButton::left),
      .right = sideways(KeyCode::right, PadButton::right),
      .up = pressed(KeyCode::up, PadButton::up),
      .down = pressed(KeyCode::down, PadButton::down),
      .jump = pressed(KeyCode::s, pad.jump),
      .attack = pressed(KeyCode::a, pad.attack),
      .cancel = pressed(KeyCode::escape, pad.cancel),
  };
  // Worked out last because it builds on two of the fields. Enter sets `confirm` alone.
  keys.confirm = keys.attack || keys.jump || input.pressed(KeyCode::enter);
  return keys;
}

Vec stick_tilt(const Input& input, bool gamepad) { return gamepad ? input.stick_pushed() : Vec{}; }

// A step past an end lands on the opposite end, with no remainder carried over: of four items, 3 +
// 2 gives 0 and 0 - 1 gives 3. With a single item it still reports a move, though the line stays
// 0.
bool MenuCursor::move(int by, int item_count) {
  if (by == 0) return false;
  mpos += by;
  if (mpos < 0) mpos = item_count - 1;
  if (mpos >= item_count) mpos = 0;
  return true;
}

// With a count of 3, language 2 is followed by (2 + 1) % 3 = 0. The count must not be 0.
Language next_language(Language language, int count) {
  return static_cast<Language>((static_cast<int>(language) + 1) % count);
}

Volume stepped(Volume volume, int way) {
  if (way > 0) return volume.next();
  return way < 0 ? volume.previous() : volume;
}

void draw_volume_candles(Canvas& canvas, Vec holder, Volume volume, int candle_frame) {
  canvas.draw_sprite("sound_setting"_sprite, 0, holder);
  // Three tenths put candles 1, 21 and 41 to the right of the holder's corner; silence leaves the
  // holder empty.
  for (int tenth = 0; tenth < volume.tenths(); ++tenth) {
    canvas.draw_sprite("sound_candle"_sprite, candle_frame, holder + first_candle + Vec{candle_spacing * tenth, 0});
  }
}

void draw_menu_text(Canvas& canvas, Vec at, std::string_view text, Font font, Colour colour) {
  canvas.draw_text_outlined(at, text, {.font = font, .colour = colour, .vertical = VerticalAlign::middle});
}

void draw_coin_cursor(Canvas& canvas, Vec at) { canvas.draw_sprite("kelmcoin"_sprite, 0, at + coin_offset); }

bool strictly_inside(const Box& box, Vec point) {
  return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

}  // namespace tolvane
