/*
 * Converts between directions in degrees and offsets in pixels, and turns offsets by an angle. The
 * sign of y flips on the way in and out, since angles run counter-clockwise while y grows
 * downward.
 */
#include "runtime/core/geometry.h"

#include <cmath>
#include <numbers>

namespace tolvane {
namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

Vec toward(double direction, double length) {
  // Exact along the axes, so that falling straight down never drifts sideways.
  if (direction == 270) return {0, length};
  if (direction == 0) return {length, 0};
  if (direction == 90) return {0, -length};
  if (direction == 180) return {-length, 0};
  const double radians = direction * radians_per_degree;
  return {std::cos(radians) * length, -std::sin(radians) * length};
}

double direction_of(Vec offset) {
  const double degrees = std::atan2(-offset.y, offset.x) / radians_per_degree;
  // atan2 gives -180 to 180, so straight down comes out as -90 and becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

double length_of(Vec offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }

Vec rotated(Vec offset, double degrees) {
  // Where a unit step to the right ends up after the turn. Turned by 90, the offset {0, 1} becomes
  // {1, 0}: down turns to right.
  const Vec right = toward(degrees);
  return {offset.x * right.x - offset.y * right.y, offset.x * right.y + offset.y * right.x};
}

}  // namespace tolvane
