#pragma once

#include <initializer_list>

#include "monsters/enemy.h"

namespace tolvane {

// A monster of the air. Each family feels for a different set of obstacles, and most fly straight through the rest.
class Flyer : public Enemy {
 protected:
  using Enemy::Enemy;

  // Those that keep `facing` for up and down tilt their picture, and choose their own mirroring.
  static constexpr double tilt = 1;  // degrees

  // Whether its mask, moved by `offset`, would overlap any of those kinds.
  bool meets_any(std::initializer_list<ObjectKind> obstacles, Vec offset) const;
  // Whether that position lies in a margin along the room's sides, as wide as its picture.
  bool beyond_sides(double at_x) const;
  bool beyond_top_or_bottom(double at_y) const;

  void draw_mirrored(Canvas& canvas, double xscale, double angle = 0) const;
};

}  // namespace tolvane
