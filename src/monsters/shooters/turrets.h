#pragma once

#include "monsters/enemy.h"

namespace tolvane {

struct TurretTraits;

// Stands, turns to face the hero, and fires on its own clock, whether he is in sight or not.
class Turret : public Enemy {
 public:
  void create() override;
  void step() override;
  void alarm_0() override;

 protected:
  // Both are constants of the kind.
  Turret(const MonsterTraits& traits, const TurretTraits& gun) : Enemy(traits), gun_(&gun) {}

 private:
  static constexpr int fire_timer = 0;

  const TurretTraits* gun_;
};

class MechTurret final : public Turret {
 public:
  MechTurret();
};

class MechTurret2 final : public Turret {
 public:
  MechTurret2();
};

class CaveMech final : public Turret {
 public:
  CaveMech();
};

class CaveMech2 final : public Turret {
 public:
  CaveMech2();
};

}  // namespace tolvane
