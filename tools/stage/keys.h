/*
 * Two constexpr tables pair the words of a script with key codes and pad buttons. `Stage::hold`
 * searches the keys first and the buttons second, so a word added to both would mean the key.
 */
#pragma once

#include <string_view>
#include <utility>

#include "runtime/input/controls.h"

namespace tolvane {

// What scripts call the keys and the pad's buttons.

inline constexpr std::pair<std::string_view, KeyCode> key_names[] = {
    {"left", KeyCode::left},   {"right", KeyCode::right}, {"up", KeyCode::up},         {"down", KeyCode::down},
    {"a", KeyCode::a},         {"s", KeyCode::s},         {"r", KeyCode::r},           {"1", KeyCode::digit1},
    {"space", KeyCode::space}, {"enter", KeyCode::enter}, {"escape", KeyCode::escape}, {"f2", KeyCode::f2},
};

// The prefix keeps the two tables apart: "left" is the arrow key, "pad-left" the pad's button.
// Holding or releasing one also marks the pad as connected.
inline constexpr std::pair<std::string_view, PadButton> button_names[] = {
    {"pad1", PadButton::face1},
    {"pad2", PadButton::face2},
    {"pad3", PadButton::face3},
    {"pad4", PadButton::face4},
    {"pad-start", PadButton::start},
    {"pad-select", PadButton::select},
    {"pad-left", PadButton::left},
    {"pad-right", PadButton::right},
    {"pad-up", PadButton::up},
    {"pad-down", PadButton::down},
    {"pad-left-shoulder", PadButton::left_shoulder},
    {"pad-right-shoulder", PadButton::right_shoulder},
};

}  // namespace tolvane
