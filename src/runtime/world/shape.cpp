/*
 * Builds the shapes and settles the overlaps that bounds alone cannot. Each form is centred on its
 * bounds, so the close test can measure from centre to centre, and moving the bounds moves the
 * shape.
 */
#include "runtime/world/shape.h"

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

// A line is a box just thick enough to touch what it runs along.
constexpr double half_line_width = 4 * tolerance;

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
Vec across(Vec axis) { return {-axis.y, axis.x}; }

}  // namespace

Shape::Shape(Vec centre, Vec half_size, Vec axis) : form_(Form::turned), axis_(axis), half_size_(half_size) {
  // `half_size()` gives the stored size only because the form is already `turned`; the bounds are
  // not worked out yet. A 40 by 20 box turned by 90 degrees reaches 10 across and 20 down, so its
  // bounds are 20 by 40.
  const Vec reach{reach_along({1, 0}), reach_along({0, 1})};
  bounds_ = Box::at(centre - reach, reach * 2);
}

Shape Shape::turned_box(const Box& box, double degrees, Vec pivot) {
  if (box.empty()) return Box::at(pivot, {});
  return {pivot + rotated(box.centre(), degrees), box.size() / 2, toward(degrees)};
}

Shape Shape::line(Vec from, Vec to) {
  const double length = length_of(to - from);
  // A point has no direction, so it takes the x axis instead of dividing by zero.
  const Vec axis = length > 0 ? (to - from) / length : Vec{1, 0};
  return {(from + to) / 2, {length / 2 + half_line_width, half_line_width}, axis};
}

Shape Shape::circle(Vec centre, double radius) {
  Shape circle = Box::at(centre, {}).grown(radius);
  circle.form_ = Form::circle;
  return circle;
}

double Shape::reach_along(Vec direction) const {
  return std::abs(dot(axis_, direction)) * half_size().x + std::abs(dot(across(axis_), direction)) * half_size().y;
}

bool Shape::overlaps_closely(const Shape& other) const {
  if (bounds_.empty() || other.bounds_.empty()) return false;
  const Vec apart = other.bounds_.centre() - bounds_.centre();

  if (form_ == Form::circle || other.form_ == Form::circle) {
    const Shape& circle = form_ == Form::circle ? *this : other;
    const Shape& box = form_ == Form::circle ? other : *this;
    // How far the circle's centre lies outside the box along each box axis, 0 if within. With half
    // sizes of 10, a centre (13, 14) away leaves (3, 4), a distance of 5, which a radius of 6
    // covers.
    const Vec gap{std::max(std::abs(dot(apart, box.axis_)) - box.half_size().x, 0.0),
                  std::max(std::abs(dot(apart, across(box.axis_))) - box.half_size().y, 0.0)};
    return below(length_of(gap), circle.half_size().x);
  }

  // Two boxes overlap unless one of their four edge directions separates them.
  const Vec directions[] = {axis_, across(axis_), other.axis_, across(other.axis_)};
  return std::ranges::all_of(directions, [&](Vec direction) {
    return below(std::abs(dot(apart, direction)), reach_along(direction) + other.reach_along(direction));
  });
}

}  // namespace tolvane
