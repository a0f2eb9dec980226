#pragma once

#include "monsters/ground_monster.h"

namespace tolvane {

// Walks off ledges and jumps the walls in its way. Only turn markers keep it to one place. It takes hits in silence.
class Climber : public GroundMonster {
 public:
  void create() override;
  void step() override;
  void collisions() override;
  void collision_Attack(Attack&) override {}

 protected:
  Climber(const MonsterTraits& traits, SpriteId jump_sprite) : GroundMonster(traits), jump_sprite_(jump_sprite) {}

  bool jumping() const { return jumping_; }
  virtual void jump();

 private:
  SpriteId jump_sprite_;
  bool jumping_ = false;
};

class Skeleton final : public Climber {
 public:
  Skeleton();
};

// Dashes at whatever hits it, at most once in two seconds.
class SkeletonAdv final : public Climber {
 public:
  SkeletonAdv();

  void alarm_1() override { end_dash(); }
  void step() override;
  void collision_Attack(Attack& weapon) override;

 private:
  static constexpr int attacked_latch = 1;

  bool dashing() const;
  void end_dash();
  void jump() override;
  void drop_loot() override;
};

}  // namespace tolvane
