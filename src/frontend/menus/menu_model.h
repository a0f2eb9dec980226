#pragma once

#include "frame/entity.h"

// What the title menus and the pause menus of every edition share: the keys they read, the cursor, the stepping of
// the options and the rows of candles that show a volume.

namespace tolvane {

// The presses of one frame. The pad counts beside the keyboard only while one is connected.
struct MenuKeys {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  bool jump = false;     // the left face button, or S
  bool attack = false;   // the right face button, or A
  bool cancel = false;   // the bottom face button, or Escape
  bool confirm = false;  // attack, jump or Enter

  static MenuKeys sample(const Input& input, bool gamepad);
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

// Tap boxes of menus whose pictures hold their words; these hold only what lies strictly inside.
bool strictly_inside(const Box& box, Vec point);

}  // namespace tolvane
