#pragma once

#include "monsters/ground_monster.h"

namespace tolvane {

// An armoured beetle. It answers a hit by backing off, pawing the ground, and then charging the side it came from.
class Charger : public GroundMonster {
 public:
  void create() override;
  void alarm_1() override { charge(); }
  void alarm_2() override { walk_off(); }
  void step() override;
  void collision_Attack(Attack& weapon) override;
  // On whole pixels, so that the slow back-off does not shimmer.
  void draw(Canvas& canvas) const override;

 protected:
  Charger(const MonsterTraits& traits, int charge_frames) : GroundMonster(traits), charge_frames_(charge_frames) {}

 private:
  enum class Mood { walk, back_off, charge };
  static constexpr int back_off_timer = 1;
  static constexpr int charge_timer = 2;

  void walk_off();
  void back_away_from(const Attack& weapon);
  void charge();
  void mind_walls_and_ledges();

  int charge_frames_;
  Mood mood_ = Mood::walk;
};

class TempleBug final : public Charger {
 public:
  TempleBug();
};

class CaveBug final : public Charger {
 public:
  CaveBug();
};

}  // namespace tolvane
