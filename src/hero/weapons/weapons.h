#pragma once

#include "frame/entity.h"

namespace tolvane {

class Target;

// Throws the current weapon from a hero at `from`. Gives the frames until he may throw again.
int fire_weapon(Game& game, Vec from, int facing);

// A thrown weapon. It flies until it meets a wall, a target or the room's edge, or its time is up. Whatever else it
// can break reacts to its touch by itself.
class Attack : public Entity {
 public:
  int attack_power = 0;

  // Bounces off something hard, and ends.
  void glance();

  void create() override;
  void alarm_0() override { remove(); }
  void step() override;
  void collisions() override;
  void intersect_boundary() override { remove(); }
  void outside_room() override { remove(); }
  void destroy() override;

 protected:
  explicit Attack(WeaponKind weapon) : weapon(weapon) {}

 private:
  static constexpr int life_timer = 0;

  void collision_Target(Target& target);

  WeaponKind weapon;
};

class KelmKnife final : public Attack {
 public:
  KelmKnife() : Attack(WeaponKind::dagger) {}
};

class Chakram final : public Attack {
 public:
  Chakram() : Attack(WeaponKind::chakram) {}
};

class TripleDagger final : public Attack {
 public:
  TripleDagger() : Attack(WeaponKind::triple_dagger) {}
};

class Axe final : public Attack {
 public:
  Axe() : Attack(WeaponKind::axe) {}
};

class TwinAxes final : public Attack {
 public:
  TwinAxes() : Attack(WeaponKind::twin_axes) {}
};

// What a hit with that weapon in hand takes from a boss.
int boss_damage(WeaponKind weapon);

// A weapon tumbling back from a wall, harmless.
class Bounce : public Entity {
 public:
  void animation_end() override { remove(); }

 protected:
  Bounce() = default;
  void tumble(SpriteId picture, SoundId sound, int least_rise, int most_rise);
};

class KnifeBounce final : public Bounce {
 public:
  void create() override { tumble("knife_bounce"_sprite, "knifehitwall"_sound, 5, 8); }
};

class ChakramBounce final : public Bounce {
 public:
  void create() override { tumble("chakram_bounce"_sprite, "chakram_bounce"_sound, 7, 10); }
};

}  // namespace tolvane
