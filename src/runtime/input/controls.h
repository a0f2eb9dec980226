#pragma once

#include <array>
#include <bitset>

#include "runtime/core/geometry.h"

namespace tolvane {

// The usual virtual-key codes. The class `Key` is the one that opens doors.
enum class KeyCode {
  enter = 13,
  escape = 27,
  space = 32,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
  digit1 = 49,
  a = 65,
  r = 82,
  s = 83,
  f2 = 113,
};

// The face buttons are 1 bottom, 2 right, 3 left, 4 top.
enum class PadButton {
  face1,
  face2,
  face3,
  face4,
  left_shoulder,
  right_shoulder,
  start,
  select,
  left,
  right,
  up,
  down,
};

// Which members of an enumeration are held down.
template <class Enum, int count>
class HeldSet {
 public:
  bool operator[](Enum member) const { return bits_[static_cast<int>(member)]; }
  void set(Enum member, bool held = true) { bits_[static_cast<int>(member)] = held; }
  bool any() const { return bits_.any(); }
  HeldSet without(const HeldSet& other) const {
    HeldSet rest;
    rest.bits_ = bits_ & ~other.bits_;
    return rest;
  }
  friend bool operator==(const HeldSet&, const HeldSet&) = default;

 private:
  std::bitset<count> bits_;
};

inline constexpr int key_code_count = 128;
using KeySet = HeldSet<KeyCode, key_code_count>;
using ButtonSet = HeldSet<PadButton, 16>;

struct Touch {
  bool down = false;
  Vec at;  // pixels from the view's top-left corner
};

// What the player's hands are doing during one frame. It is all the input that the simulation gets.
struct Controls {
  KeySet keys;

  bool pad_connected = false;
  ButtonSet buttons;
  Vec stick;  // -1 to 1, down positive

  // The mouse comes first and has a place also while it is up; the rest are fingers.
  std::array<Touch, 6> touches;
};

}  // namespace tolvane
