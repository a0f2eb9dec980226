#pragma once

#include "monsters/flyers/bats.h"
#include "monsters/worms/worms.h"

namespace tolvane {

// The guards of the secret chests. Each one's death shows its room's chest, and pays a bonus.

// Woken by the last secret gem of a room that is marked for it. It enters from the side away from the hero and
// drifts after him through everything, for as long as it lives.
class Bloodghost final : public Enemy {
 public:
  Bloodghost();

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void destroy() override;
};

// Where breaking a room's last secret gem wakes a blood ghost.
class SpawnBloodghost final : public Entity {};

// One Eye: a cave bat that hunts. Each beat of its wings throws it toward the hero's side.
class ShadowBat final : public Flapper {
 public:
  ShadowBat();

  void create() override;
  void destroy() override;
};

// Turns into a shadow bat, outside Hardcore.
class MinibossSpawner final : public Entity {
 public:
  Vec footing() const override { return centred(); }
  void create() override;
};

// A worm twice as fast as the others, which also closes up to walls before it turns.
class ShadowWorm final : public Crawler {
 public:
  ShadowWorm();

  void destroy() override;
};

}  // namespace tolvane
