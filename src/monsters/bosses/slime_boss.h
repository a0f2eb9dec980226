#pragma once

#include "monsters/bosses/boss.h"

namespace tolvane {

// The boss of the keep: a huge slime that crosses its hall in a fixed round of big jumps and runs of small hops. Every
// landing calls a goo down from the ceiling, and one from full height shakes the screen.
class SlimeBoss final : public Boss {
 public:
  enum class State { idle, jump };

  SlimeBoss();

  State state = State::idle;
  int next_facing = face_left;
  double hsp = 0;
  double vsp = 0;
  int jump_count = 0;        // big jumps in the current series
  int small_jump_count = 0;  // hops in the current run

  bool grounded() const { return on_ground; }

  Vec footing() const override { return standing("slime_boss_idle_left2"_sprite); }

  void create() override;
  void alarm_0() override { big_jump_or_hops(); }
  void alarm_1() override { hop(); }
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int jump_timer = 0;
  static constexpr int hop_timer = 1;

  void big_jump_or_hops();
  void hop();
  void land();
  void leave_defeat() override;
  SpriteId look() const;

  bool on_ground = false;
  bool can_shake = false;  // it fell at full speed, and will shake the screen as it lands
};

class SlimeBossDead2 final : public BossDefeat {
 public:
  SlimeBossDead2();

  void destroy() override;
};

// What is left of the slime king: a harmless baby that hops about the hall until the room ends.
class MiniSlime final : public Entity {
 public:
  bool grounded = false;

  void create() override;
  void alarm_0() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int hop_timer = 0;

  double hsp = 1;
  double vsp = 0;
  int facing = 1;
};

}  // namespace tolvane
