#pragma once

namespace tolvane {

// A rise to its top and a fall to 0, over and over, a fixed step a frame. Each turn lands exactly on its end.
struct GlowPulse {
  double value = 0;
  bool rising = true;

  void advance(double pace, double top = 1);
};

}  // namespace tolvane
