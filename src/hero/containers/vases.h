#pragma once

#include "frame/entity.h"

namespace tolvane {

class Attack;

// Cracks twice, then breaks and leaves a gem.
class Vase : public Entity {
 public:
  int hp = 0;  // the hits that it has taken

  Vec footing() const override { return standing("vase"_sprite); }
  void create() override;
  void collisions() override;
  void destroy() override;

 private:
  void collision_Attack(Attack& weapon);
};

// A vase of any of the four shapes.
class Rvase final : public Vase {
 public:
  void create() override;
};

class VasePiece final : public Entity {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void step() override;

 private:
  static constexpr int life_timer = 0;
};

}  // namespace tolvane
