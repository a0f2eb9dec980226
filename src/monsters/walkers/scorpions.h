#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// Feels for floor on both sides, and so keeps well clear of ledges.
class WaryWalker : public Walker {
 protected:
  using Walker::Walker;

 private:
  bool at_ledge() const override;
};

class Scorpion final : public WaryWalker {
 public:
  Scorpion();
};

// Rests now and then. Woken by a hit, it comes for the hero.
class ScorpionAdv final : public WaryWalker {
 public:
  ScorpionAdv();

  void collision_Attack(Attack& weapon) override;
};

// Runs and rests. Woken by a hit, it pounces.
class ScorpionEvil final : public WaryWalker {
 public:
  ScorpionEvil();

  void collision_Attack(Attack& weapon) override;

 private:
  void touch_ground() override;
};

}  // namespace tolvane
