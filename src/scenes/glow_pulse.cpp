/*
 * Steps a value toward its top or 0 by pace, reversing once it arrives.
 */
#include "scenes/glow_pulse.h"

#include "runtime/core/geometry.h"

namespace tolvane {

void GlowPulse::advance(double pace, double top) {
  const double goal = rising ? top : 0;
  value = approach(value, goal, pace);
  if (same(value, goal)) {
    value = goal;
    rising = !rising;
  }
}

}  // namespace tolvane
