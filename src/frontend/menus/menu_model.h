#pragma once

#include <string_view>

#include "frame/entity.h"
#include "runtime/draw/font.h"

// What the title menus and the pause menus of every edition share: the keys they read, the cursor, the stepping of
// the options and the rows of candles that show a volume.

namespace tolvane {

// Which face buttons a menu reads for what: each menu of the family lays the pad out in its own way.
struct PadLayout {
  PadButton jump = PadButton::face3;
  PadButton attack = PadButton::face2;
  PadButton cancel = PadButton::face1;
  // A held d-pad counts sideways in every frame, as pressed anew.
  bool sideways_held = false;
};

// The presses of one frame. The pad counts beside the keyboard only while one is connected.
struct MenuKeys {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  bool jump = false;     // S, or the pad's jump button
  bool attack = false;   // A, or the pad's attack button
  bool cancel = false;   // Escape, or the pad's cancel button
  bool confirm = false;  // attack, jump or Enter

  static MenuKeys sample(const Input& input, bool gamepad, const PadLayout& pad = {});
};

// One step of the stick per push past half-way, on each axis; nothing without a pad.
Vec stick_tilt(const Input& input, bool gamepad);

// The chosen line of a page, which wraps at both ends.
struct MenuCursor {
  int mpos = 0;

  // True if it moved.
  bool move(int by, int item_count);
};

// The next of the first `count` languages, after the last of which comes the first.
Language next_language(Language language, int count = language_count);

// A volume one way or the other, by the sign of `way`; 0 leaves it.
Volume stepped(Volume volume, int way);

// The candles of a volume flicker through four frames, one every few frames.
inline constexpr int candle_period = 5;  // frames
inline constexpr int candle_frames = 4;
constexpr int next_candle_frame(int frame) { return (frame + 1) % candle_frames; }

// A holder with one lit candle for each tenth, its top-left corner at `holder`.
void draw_volume_candles(Canvas& canvas, Vec holder, Volume volume, int candle_frame);

// The menus drawn as text: white with a black outline, centred on `at` from top to bottom.
void draw_menu_text(Canvas& canvas, Vec at, std::string_view text, Font font, Colour colour = colours::white);
// The coin that marks the chosen row of a text menu, its left edge at `at.x` and centred on `at.y`.
void draw_coin_cursor(Canvas& canvas, Vec at);

// Tap boxes of menus whose pictures hold their words; these hold only what lies strictly inside.
bool strictly_inside(const Box& box, Vec point);

}  // namespace tolvane
