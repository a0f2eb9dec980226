#pragma once

#include "hero/traps/moving_traps.h"

namespace tolvane {

class EnemyBlocker;
class Player;

// Swings to and fro between two turn markers. It does not kill, but throws the hero back.
class TowerBall : public Entity {
 public:
  Vec footing() const override { return centred(); }
  void create() override;
  void step() override;
  void collisions() override;

 protected:
  TowerBall(Vec axis, int turn_lock_frames) : axis(axis), turn_lock_frames(turn_lock_frames) {}

 private:
  static constexpr int turn_lock = 0;
  static constexpr int knock_lock = 1;

  void collision_EnemyBlocker(EnemyBlocker&);
  void collision_Player(Player& kelm);

  Vec axis;
  int turn_lock_frames;
  int facing = 1;  // along the axis
  double speed = 0;
};

class TowerBallHor final : public TowerBall {
 public:
  TowerBallHor() : TowerBall(horizontal, 90) {}
};

class TowerBallVer final : public TowerBall {
 public:
  TowerBallVer() : TowerBall(vertical, 60) {}
};

}  // namespace tolvane
