/*
 * Folds the keyboard, the touch buttons' keys and the pad into one set of wishes for a frame. The
 * chosen profile decides which keys jump and enter doors, and nothing is remembered between
 * frames.
 */
#include "frame/run/control_input.h"

namespace tolvane {

KeyBindings bindings_of(KeyboardProfile profile) {
  switch (profile) {
    case KeyboardProfile::space_jumps: return {KeyCode::space, KeyCode::up};
    case KeyboardProfile::up_jumps: return {KeyCode::up, KeyCode::s};
    // Leaves the switch, so that a value outside the three profiles gets the same keys.
    case KeyboardProfile::s_jumps: break;
  }
  return {KeyCode::s, KeyCode::up};
}

Actions control_input(const Input& input, KeyBindings keys) {
  constexpr double half_way = 0.5;
  // Walking answers to held controls, but jump, attack and cancel only to the frame of the press,
  // so holding jump asks for one jump.
  return {
      .key_left = input.held(KeyCode::left) || input.held(PadButton::left) || input.stick().x < -half_way,
      .key_right = input.held(KeyCode::right) || input.held(PadButton::right) || input.stick().x > half_way,
      .key_jump =
          input.pressed(keys.jkey) || input.pressed(PadButton::face1) || input.pressed(PadButton::left_shoulder),
      .key_attack =
          input.pressed(KeyCode::a) || input.pressed(PadButton::face3) || input.pressed(PadButton::right_shoulder),
      .key_up = input.pressed(keys.ikey) || input.held(PadButton::up) || input.stick().y < -half_way,
      .key_cancel = input.pressed(KeyCode::escape) || input.pressed(PadButton::face2),
  };
}

}  // namespace tolvane
