#pragma once

#include "monsters/enemy.h"

namespace tolvane {

// A monster that moves itself along floors. These are the moves; each family puts them together in its own `step`.
class GroundMonster : public Enemy {
 public:
  double hspd = 0;  // px per frame; the runtime's own speeds stay 0
  double vspd = 0;

  bool set_up(std::string_view field, std::string_view value) override;

 protected:
  using Enemy::Enemy;

  double grv = 0.5;
  double max_vspd = 10;

  double width() const { return sprite_size().x; }

  // Standing still, it keeps facing the way it did.
  void face_course();
  void turn_round() { hspd = -hspd; }
  void limit_speed(double top_speed);
  void apply_gravity();

  bool wall_ahead() const;
  // If this frame's move would meet a wall, goes right up to it and says so.
  bool close_in_on_wall();
  // Felt for below the height at which it was placed, so that a hop never takes it off its own floor.
  bool floor_at(double offset, double reach_down = 30) const;
  // Moves by `vspd`. If a floor or a ceiling is in the way it stops there, and the result is true.
  bool move_vertically();
  // Turns round at the room's sides.
  void stay_in_room();
};

}  // namespace tolvane
