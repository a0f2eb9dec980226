#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// Walks, and that is all.
class SlimeBasic final : public Walker {
 public:
  SlimeBasic();

  void create() override;
};

// Rests now and then, and charges whatever hits it.
class SlimeBasic2 final : public Walker {
 public:
  SlimeBasic2();

  void collision_Attack(Attack& weapon) override;
};

// Hops as it walks, and answers a hit, without a sound, by coming for the hero.
class SlimeAdv final : public Walker {
 public:
  SlimeAdv();

  void alarm_0() override;
  void alarm_1() override;
  void collision_Attack(Attack& weapon) override;

 private:
  static constexpr int hop_timer = 1;
};

// The slime boss's brood. It walks off ledges, turns to the hero just once, and its death is no kill.
class MobSlime final : public Walker {
 public:
  MobSlime();

  // As the boss drops it: frail, falling gently, and standing where it lands until it notices the hero.
  void rain_down();

  void create() override;
  void alarm_0() override;
  void step() override;

 private:
  static constexpr int notice_timer = 0;

  bool at_ledge() const override { return false; }
  void drop_loot() override;
  void record_kill() override { play_death_sound(); }
};

}  // namespace tolvane
