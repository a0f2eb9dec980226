#pragma once

#include "runtime/core/geometry.h"

namespace tolvane {

// What a collision test is made with: a box, upright or turned, a line or a circle.
class Shape {
 public:
  Shape(const Box& upright) : bounds_(upright) {}
  // `box` is given from `pivot`, and turned about it.
  static Shape turned_box(const Box& box, double degrees, Vec pivot);
  static Shape line(Vec from, Vec to);
  static Shape circle(Vec centre, double radius);
  static Shape point(Vec at) { return line(at, at); }

  const Box& bounds() const { return bounds_; }
  Shape moved(Vec by) const {
    Shape copy = *this;
    copy.bounds_ = bounds_.moved(by);
    return copy;
  }

  // An empty box overlaps nothing. At most one of the two is a circle.
  bool overlaps(const Shape& other) const {
    if (!bounds_.overlaps(other.bounds_)) return false;
    if (form_ == Form::upright && other.form_ == Form::upright) return !bounds_.empty() && !other.bounds_.empty();
    return overlaps_closely(other);
  }

 private:
  enum class Form { upright, turned, circle };

  Shape(Vec centre, Vec half_size, Vec axis);
  bool overlaps_closely(const Shape& other) const;
  Vec half_size() const { return form_ == Form::turned ? half_size_ : bounds_.size() / 2; }
  double reach_along(Vec direction) const;

  Box bounds_;
  Form form_ = Form::upright;
  Vec axis_{1, 0};  // along the width of a turned box
  Vec half_size_;
};

}  // namespace tolvane
