#pragma once

#include <algorithm>

#include "runtime/core/geometry.h"

// How Kelm runs, jumps and falls, in pixels and frames.
namespace tolvane::gait {

inline constexpr double grav = 0.5;
inline constexpr double max_hsp = 3.4;
inline constexpr double sprint_shoes_bonus = 1;
inline constexpr double run_acceleration = 0.2;
inline constexpr double jump_speed = 9;
inline constexpr double top_fall_speed = 16;

constexpr double top_speed(bool sprint_shoes) { return max_hsp + (sprint_shoes ? sprint_shoes_bonus : 0); }

// His speed after a frame of running toward `side`, -1 or 1. He turns without a skid.
constexpr double run(double hsp, int side, double top_speed) {
  return below(hsp * side, top_speed) ? side * (std::max(hsp * side, 0.0) + run_acceleration) : hsp;
}

constexpr double fall(double vsp) { return std::min(vsp + grav, top_fall_speed); }

}  // namespace tolvane::gait
