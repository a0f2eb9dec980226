#pragma once

#include "monsters/hoppers/hopper.h"

namespace tolvane {

// A toadstool that bounces off every floor and ceiling, and never stands.
class Spore : public Hopper {
 protected:
  Spore(const MonsterTraits& traits, double walk_speed, double bounce_speed)
      : Hopper(traits, walk_speed), bounce_speed_(bounce_speed) {}

  // Shakes out a cloud of dust and, unless it is rising already, goes up.
  void pop_up(double speed);

 private:
  void bump() override;
  void strike_pose() override;

  double bounce_speed_;
};

class MushGreen final : public Spore {
 public:
  MushGreen();
};

// Pops up when hit.
class MushBlue final : public Spore {
 public:
  MushBlue();

  void collision_Attack(Attack& weapon) override;
};

// Leaps at the hero when hit, and keeps that speed for two seconds.
class MushRed final : public Spore {
 public:
  MushRed();

  void alarm_1() override;
  void collision_Attack(Attack& weapon) override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int leap_timer = 1;
};

}  // namespace tolvane
