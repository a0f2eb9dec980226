#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// Rests inside its shell, where nothing hurts it. It deals with every weapon itself, so it never bleeds.
class HermitCrab : public Walker {
 public:
  void collision_Attack(Attack& weapon) override;
  void draw(Canvas& canvas) const override;

 protected:
  HermitCrab(const MonsterTraits& traits, const Gait& gait, SpriteId shell) : Walker(traits, gait), shell_(shell) {}

 private:
  bool at_ledge() const override;

  SpriteId shell_;
};

class Crab final : public HermitCrab {
 public:
  Crab();
};

class BigCrab final : public HermitCrab {
 public:
  BigCrab();
};

}  // namespace tolvane
