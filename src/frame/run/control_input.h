#pragma once

#include "frame/state/global_state.h"
#include "runtime/input/input.h"

namespace tolvane {

// What the player asks of the hero in one frame, by keyboard, touch buttons and gamepad together.
struct Actions {
  bool key_left = false;
  bool key_right = false;
  bool key_jump = false;
  bool key_attack = false;
  bool key_up = false;
  bool key_cancel = false;
};

struct KeyBindings {
  KeyCode jkey = KeyCode::s;   // jumps
  KeyCode ikey = KeyCode::up;  // enters doors
};

KeyBindings bindings_of(KeyboardProfile profile);
Actions control_input(const Input& input, KeyBindings keys);

}  // namespace tolvane
