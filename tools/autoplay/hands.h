#pragma once

#include "runtime/input/controls.h"

namespace tolvane {

// The autoplayer changes its input only on a beat, which keeps it to what a person can do.
inline constexpr int frames_per_beat = 6;

// The keys that are down during one beat.
struct Hands {
  signed char side = 0;
  bool jump = false;
  bool attack = false;
  bool up = false;

  Controls controls() const {
    Controls controls;
    controls.keys.set(KeyCode::left, side < 0);
    controls.keys.set(KeyCode::right, side > 0);
    controls.keys.set(KeyCode::s, jump);
    controls.keys.set(KeyCode::a, attack);
    controls.keys.set(KeyCode::up, up);
    return controls;
  }
};

}  // namespace tolvane
