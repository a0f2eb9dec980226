#pragma once

#include "support/scene.h"

namespace tolvane {

// A key and the pad's button that do the same thing on one menu, so that a test plays it by either.
struct Press {
  KeyCode key;
  PadButton button;
};
inline constexpr Press up{KeyCode::up, PadButton::up};
inline constexpr Press down{KeyCode::down, PadButton::down};
inline constexpr Press left{KeyCode::left, PadButton::left};
inline constexpr Press right{KeyCode::right, PadButton::right};

enum class PlayedBy { keyboard, pad };
inline constexpr PlayedBy both_hands[] = {PlayedBy::keyboard, PlayedBy::pad};

inline void push(Scene& scene, PlayedBy hands, Press press, int times = 1) {
  for (int time = 0; time < times; ++time) {
    hands == PlayedBy::pad ? scene.press(press.button) : scene.press(press.key);
  }
}

}  // namespace tolvane
