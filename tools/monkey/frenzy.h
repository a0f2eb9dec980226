#pragma once

#include <span>
#include <vector>

#include "frame/edition.h"
#include "monkey/dice.h"
#include "runtime/draw/draw_list.h"
#include "runtime/input/controls.h"

namespace tolvane {

// Near the middles of the phone's touch buttons, on the GUI layer, as its HUD lays them out.
struct TouchButtons {
  Vec left, right, attack, jump, up, pause;
};
inline constexpr TouchButtons touch_buttons{{69, 504}, {227, 504}, {816, 522}, {950, 504}, {144, 410}, {990, 34}};

// Points of the view where a sprite or a line of text is drawn, the topmost first: where a tap is worth making.
std::vector<Vec> things_drawn(const Screen& screen);

// A frantic player's hands on one edition. They fall from one mood into another: running with bursts of jumps and
// blows, mashing, opening and closing menus, holding keys down, idling, throwing the stick about, pulling the pad out;
// on the phone tapping whatever is drawn, holding the touch buttons, dragging and laying several fingers on at once.
class Frenzy {
 public:
  Frenzy(const Edition& edition, std::uint64_t seed);

  // This frame's controls. Taps and clicks favour the things drawn on the last frame's screen.
  const Controls& next(const Screen& screen);
  // Lets go of everything, and starts a new mood on the next frame.
  void let_go();

 private:
  enum class Mood { run, mash, menus, idle, hold, stick, click, unplug, taps, fingers, drag, swarm, back };

  void begin(Mood mood);
  void run();
  void mash();
  void menus();
  void hold();
  void stick();
  void click();
  void taps();
  void fingers();
  void drag();
  void swarm();

  // Somewhere worth touching: mostly a target, now and then anywhere.
  Vec somewhere();
  // One of the keys, or while the pad plays one of the buttons.
  int one_of(std::span<const int> keys, std::span<const int> buttons);
  void press_briefly(int input);
  void set_input(int input, bool down);
  bool input_held(int input) const;
  void toggle(int input) { set_input(input, !input_held(input)); }

  bool phone_;
  double pad_share_;  // of the moods that can be played by keys or by pad
  Dice dice_;
  Controls controls_;
  const Screen* screen_ = nullptr;
  std::vector<Vec> targets_;
  bool targets_found_ = false;  // on this frame's screen
  Vec view_size_;

  Mood mood_ = Mood::idle;
  int mood_frames_ = 0;
  bool by_pad_ = false;
  int side_ = 0;
  int countdown_ = 0;      // frames to the next press, or until a held press lets go
  int pressed_ = -1;       // an input let go when the countdown runs out
  std::vector<int> held_;  // what a mood holds throughout
  int finger_ = 0;
  Vec velocity_;
};

}  // namespace tolvane
