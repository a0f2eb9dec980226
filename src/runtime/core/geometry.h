#pragma once

namespace tolvane {

// Reals that differ by less than this are the same, so fifty steps of 0.02 reach 1 on the fiftieth.
inline constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double limit) { return value > limit - tolerance; }
constexpr bool at_most(double value, double limit) { return value < limit + tolerance; }
constexpr bool above(double value, double limit) { return !at_most(value, limit); }
constexpr bool below(double value, double limit) { return !at_least(value, limit); }
constexpr bool same(double a, double b) { return at_least(a, b) && at_most(a, b); }
constexpr int sign(double value) { return above(value, 0) - below(value, 0); }

// `value` moved by `step` toward `target`, never past it.
constexpr double approach(double value, double target, double step) {
  if (below(value + step, target)) return value + step;
  if (above(value - step, target)) return value - step;
  return target;
}

// A point or an offset in pixels; y grows downward.
struct Vec {
  double x = 0;
  double y = 0;

  friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec operator/(Vec a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec, Vec) = default;
};

// Directions are degrees, counter-clockwise on the screen: 0 is right, 90 up, 270 down.
Vec toward(double direction, double length = 1);
double direction_of(Vec offset);
double length_of(Vec offset);
Vec rotated(Vec offset, double degrees);

// An upright rectangle. Boxes that only share an edge do not overlap, so what stands on a floor is not in it.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box at(Vec corner, Vec size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec size() const { return {width(), height()}; }
  constexpr Vec corner() const { return {left, top}; }
  constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool empty() const { return right <= left || bottom <= top; }

  constexpr Box moved(Vec by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

  // Includes the edges, as tap boxes do.
  constexpr bool contains(Vec point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
  constexpr bool overlaps(const Box& other) const {
    return below(left, other.right) && below(other.left, right) && below(top, other.bottom) && below(other.top, bottom);
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

}  // namespace tolvane
