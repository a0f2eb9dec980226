#pragma once

#include "frame/entity.h"

namespace tolvane {

class Attack;

enum class SleeperState { wait, move };

// How a sleeper wakes, and what it wakes as.
struct Slumber {
  SpriteId sprite;
  double wakes_within = 100;  // px from its middle to any of the hero
  ObjectKind wakes_as;
};

// Harmless until the hero comes near or a weapon touches it; then it wakes as a monster, the same one of the level's
// tally. Weapons fly on through it.
class Sleeper : public Entity {
 public:
  SleeperState state = SleeperState::wait;

  Vec footing() const override { return centred(); }
  void create() override;
  void step() override;
  void collisions() override;

 protected:
  // A constant of the kind.
  explicit Sleeper(const Slumber& slumber) : slumber_(&slumber) {}

  bool woken() const { return state == SleeperState::move; }
  void turn_into_monster() { become(slumber_->wakes_as); }
  // Each frame once it is awake.
  virtual void stir() = 0;

 private:
  void collision_Attack(Attack&) { state = SleeperState::move; }

  const Slumber* slumber_;
};

// Rises for a moment, and becomes an Evil Tome.
class BookIdle final : public Sleeper {
 public:
  BookIdle();

  void alarm_0() override { turn_into_monster(); }

 private:
  static constexpr int rise_timer = 0;

  void stir() override;
};

// Plays its waking once through, and becomes a Guul.
class GhostIdle final : public Sleeper {
 public:
  GhostIdle();

  void animation_end() override;

 private:
  void stir() override;
};

}  // namespace tolvane
