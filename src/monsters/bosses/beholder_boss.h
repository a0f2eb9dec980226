#pragma once

#include "hero/hazard.h"
#include "monsters/bosses/boss.h"

namespace tolvane {

// The boss of the temple: a floating eye that goes its rounds through walls. It enters from the right, then for as
// long as it lives fires five shots to the side, rises, crosses the room dropping nine shots, and sinks again.
class BeholderBoss final : public Boss {
 public:
  static constexpr int face_down = 2;
  enum class State { idle, shot };

  BeholderBoss();

  State state = State::idle;
  double hsp = -2;
  double vsp = 0;
  int shot_count = 0;

  void create() override;
  void alarm_0() override;
  void alarm_1() override { side_shot(); }
  void alarm_2() override { rise_or_cross(); }
  void alarm_3() override { down_shot(); }
  void alarm_4() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int halt_timer = 0;
  static constexpr int side_shot_timer = 1;
  static constexpr int climb_timer = 2;
  static constexpr int down_shot_timer = 3;
  static constexpr int sink_timer = 4;

  void side_shot();
  void rise_or_cross();
  void down_shot();
  void fire(Vec from, Vec speed);
  void leave_defeat() override;
  void clear_the_air() override;
  SpriteId look(State as) const;
};

// A shot gathering itself while it already flies. It ripens into a `BeholderShot`.
class BeholderShotStart final : public Hazard {
 public:
  void create() override;
  void step() override;
  void animation_end() override;
};

// Passes through walls and flies on until the eye dies.
class BeholderShot final : public Hazard {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  int facing = 1;
};

class BeholderBossDead final : public BossDefeat {
 public:
  BeholderBossDead();
};

}  // namespace tolvane
