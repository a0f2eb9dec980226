#pragma once

#include "hero/hazard.h"
#include "monsters/bosses/boss.h"

namespace tolvane {

class Solid;

// The boss of the caves. It rises out of the floor with its drill, hovers firing three looping embers, then dives away
// while the drill bores up through the ceiling and comes down on Kelm from above; then it rises again.
class Driller final : public Boss {
 public:
  enum class State { idle, dive };

  Driller();

  State state = State::idle;
  int ball_count = 0;  // embers fired in this hover

  void create() override;
  void alarm_0() override { fire(); }
  void alarm_1() override { stop(); }
  void alarm_2() override { dive(); }
  void alarm_3() override { come_back(); }
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int shot_timer = 0;
  static constexpr int move_timer = 1;
  static constexpr int dive_timer = 2;
  static constexpr int return_timer = 3;

  void rise();
  void fire();
  void stop();
  void dive();
  void come_back();
  void leave_defeat() override;
  void clear_the_air() override;
};

// Rides under the driller until the dive, then bores up and out of the room, follows Kelm unseen, and drops on him.
class DrillerDrill final : public Hazard {
 public:
  enum class State { idle, turn, rise, fall };

  State state = State::idle;
  bool falling = false;  // its drop has begun

  void create() override;
  void alarm_0() override;
  void alarm_1() override;
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int rise_timer = 0;
  static constexpr int drop_timer = 1;

  void collision_Solid(Solid&);
  void bore(double from_top, double to_top);

  double start_height = 0;
};

// An ember that drifts toward where Kelm stood, looping as it goes. Only the driller's death puts it out.
class DrillerShot final : public Hazard {
 public:
  void create() override;
  void alarm_0() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int launch_timer = 0;

  double angle = 0;  // radians
  double angle_inc = 0.05;
};

// The drill, thrown off as the driller dies: it hops away and falls out of the room through everything.
class DrillDead final : public Entity {
 public:
  void create() override;
  void outside_room() override { remove(); }
};

class DrillerDead final : public BossDefeat {
 public:
  DrillerDead();

 private:
  // Its origin is at its snout; the dust comes from its whole hull.
  Box burst_area() const override;
};

}  // namespace tolvane
