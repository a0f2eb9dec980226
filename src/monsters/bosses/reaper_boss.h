#pragma once

#include "hero/hazard.h"
#include "monsters/bosses/boss.h"

namespace tolvane {

class EnemyBlocker;
class Solid;

// Where the reaper will come: mist that gathers once `appear` is set, then calls up the reaper's shape.
class ReaperAppear final : public Entity {
 public:
  bool appear = true;

  bool set_up(std::string_view field, std::string_view value) override;
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
};

// The reaper's shape, fading in over the mist. Once whole it is the reaper.
class ReaperBossAppear final : public Entity {
 public:
  double myalpha = 0;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
};

// The last boss: it floats with two orbs of ghost-fire. It roams, throwing pairs of lobbed fireballs, goes home and
// fires ten ever wider volleys, rests, and roams again; at 40 percent or less it fires faster and rests less.
class ReaperBoss final : public Boss {
 public:
  enum class State { idle, roam };

  ReaperBoss();

  State state = State::idle;
  bool change_facing = false;  // it ignores turn markers for a while after a turn
  int rage_fire_count = 0;
  int spd_direction = 1;  // +1 while its bob sinks, -1 while it rises

  Vec home() const;

  void create() override;
  void alarm_0() override { start_roam(); }
  void alarm_1() override { change_facing = false; }
  void alarm_2() override { fire_while_roaming(); }
  void alarm_3() override { rage_volley(); }
  void alarm_5() override { end_roam(); }
  void step() override;
  void collisions() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int roam_timer = 0;
  static constexpr int turn_latch = 1;
  static constexpr int roaming_fire_timer = 2;
  static constexpr int volley_timer = 3;
  static constexpr int roam_end_timer = 5;
  static constexpr int hold_timer = 8;

  bool enraged() const { return at_most(hp_percentage(), 40); }
  void start_roam();
  void fire_while_roaming();
  void end_roam();
  void rage_volley();
  void throw_pair(double left_speed, double right_speed, double rise);
  void collision_EnemyBlocker(EnemyBlocker&);
  void leave_defeat() override;
  void clear_the_air() override;
};

// A lobbed ball of ghost-fire. It bursts on ground into green dust, and lights the dark of the cemetery.
class ReaperFire final : public Hazard {
 public:
  void create() override;
  void alarm_0() override;
  void step() override;
  void collisions() override;
  void destroy() override;
  void draw(Canvas& canvas) const override;
  std::optional<Light> light() const override;

 private:
  static constexpr int trail_timer = 0;

  void collision_Solid(Solid&) { remove(); }
};

// The reaper's end: its empty shroud crumbles, then fades, while its orbs fall and shatter on the ground.
class ReaperBossDead final : public BossDefeat {
 public:
  ReaperBossDead();

  bool alpha_dec = false;  // its crumbling is over, and it fades

  void create() override;
  void animation_end() override;

 private:
  Box burst_area() const override { return box().grown(-12); }
  bool fade() override;
};

// One of the reaper's orbs, dropped as it dies. It hops, falls, and breaks where it lands.
class ReaperBallDestroy final : public Entity {
 public:
  void create() override;
  void step() override;
  void animation_end() override { remove(); }

 private:
  bool landed = false;
};

}  // namespace tolvane
