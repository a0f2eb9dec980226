#pragma once

#include "frame/entity.h"
#include "frame/run/control_input.h"

// The little that this floor needs to know of kinds on higher ones.

namespace tolvane {

// What the camera, the HUD, scenery and monsters read of Kelm.
class Hero : public Entity {
 public:
  static constexpr int face_left = -1;
  static constexpr int face_right = 1;

  int facing = face_right;
  double hsp = 0;  // he moves himself, so the runtime's speeds stay 0
  double vsp = 0;
  Actions actions;
  bool look_up = false;
  bool look_down = false;
  bool can_complete = false;  // he stands at a door that Up would take him through

 protected:
  Hero() = default;
};

// A monster or a boss.
class Foe : public Entity {
 public:
  int enemy_max_hp = 1;
  int enemy_hp = 1;

  double hp_percentage() const { return 100.0 * enemy_hp / enemy_max_hp; }
  // Whether its name and health bar stand at the top of the view just now, under the HUD's counters.
  virtual bool shows_health_bar() const { return false; }

 protected:
  Foe() = default;
};

class PhoneServices : public Entity {
 public:
  static constexpr bool is_single = true;

  // A new run controller has set its defaults: time to reload the progress and ask the cloud.
  virtual void run_began() = 0;
};

}  // namespace tolvane
