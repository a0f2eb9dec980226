#pragma once

#include "hero/hazard.h"

namespace tolvane {

struct ShotTraits;

// Fires a shot of that kind from `at`; the runtime's motion carries it from then on.
Instance& launch(World& world, ObjectKind shot, Vec at, Vec speed, double gravity = 0);
template <class Shot>
Shot& launch(World& world, Vec at, Vec speed, double gravity = 0) {
  return static_cast<Shot&>(launch(world, kind_of<Shot>, at, speed, gravity));
}

// What the machines and the fire spirit shoot. It glows, trails smoke, flies on through the hero, and bursts on the
// first wall or floor it meets.
class ParMechshot : public Hazard {
 public:
  void create() override;
  void step() override;
  void collisions() override;
  void outside_room() override { remove(); }
  void draw(Canvas& canvas) const override;
  std::optional<Light> light() const override;

 protected:
  explicit ParMechshot(const ShotTraits& traits) : traits_(&traits) {}

  virtual bool passes_walls() const { return false; }

 private:
  void burst();

  const ShotTraits* traits_;
};

// The red bolt of the temple's machines.
class MechShot final : public ParMechshot {
 public:
  MechShot();
};

// A green blob of venom.
class MechShot2 final : public ParMechshot {
 public:
  bool cauldron_shot = false;  // spat up by a cauldron, and so free of walls until it falls fast

  MechShot2();

 private:
  bool passes_walls() const override;
};

// The caves' purple shard, lobbed.
class CaveMechShot final : public ParMechshot {
 public:
  CaveMechShot();
};

// A fire spirit's falling comet.
class EvilBallFire final : public ParMechshot {
 public:
  EvilBallFire();
};

// A gem bird's egg. It is tossed up and falls through anything, and hatches into dust after two seconds.
class BirdShot final : public Hazard {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void step() override;
  void outside_room() override { remove(); }
  void destroy() override;

 private:
  static constexpr int life_timer = 0;

  double vspd = -8;  // px per frame, down; it falls by its own rule, and only its sideways speed is the runtime's
  double grv = 0.5;
};

}  // namespace tolvane
