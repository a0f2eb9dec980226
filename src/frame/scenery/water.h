#pragma once

#include "frame/contracts.h"

namespace tolvane {

// A cell of a shallow pool. It spreads to the right as far as a wall or the room's edge.
class Water final : public Entity {
 public:
  void create() override;
  void collisions() override { touch(&Water::collision_Player); }

 private:
  void collision_Player(Hero& wader);
};

class WaterSplash final : public Entity {
 public:
  void create() override;
  void alarm_0() override { remove(); }
};

// Swells slowly under a ceiling, then falls.
class Waterdrop final : public Entity {
 public:
  Vec footing() const override { return {centred().x, 0}; }
  void create() override;
  void alarm_0() override;
  void animation_end() override;
};

}  // namespace tolvane
