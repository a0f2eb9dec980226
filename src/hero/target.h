#pragma once

#include "frame/contracts.h"

namespace tolvane {

class Attack;

struct HitPoints {
  int normal = 1;
  int retro = 1;
};

struct FoeSounds {
  SoundId hit_snd;
  SoundId dead_snd;
};

// What the hero's weapons can damage. It flashes red when hit, and is removed once its hit points are gone.
class Target : public Foe {
 public:
  static constexpr int face_left = -1;
  static constexpr int face_right = 1;

  int facing = face_right;
  bool got_hurt = false;

  // Its own reaction to a weapon's touch. If that leaves the weapon flying, `take_hit` follows and the weapon ends.
  virtual void collision_Attack(Attack&) {}
  virtual void take_hit(const Attack& weapon) = 0;

  void begin_step() override;
  void alarm_9() final { got_hurt = false; }

 protected:
  static constexpr int hurt_timer = 9;

  void fill_hit_points(HitPoints hit_points);
  void hurt(int damage);
};

}  // namespace tolvane
