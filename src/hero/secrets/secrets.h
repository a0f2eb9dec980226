#pragma once

#include "frame/entity.h"
#include "hero/pickups/pickup.h"

namespace tolvane {

class Attack;

// A crack in the backdrop with a gem behind it. The Magic Glasses make it sparkle, and one hit breaks it.
class Secretgem final : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void collisions() override;
  void destroy() override;

 private:
  static constexpr int sparkle_timer = 0;

  void collision_Attack(Attack& weapon);
  void wake_blood_ghost(Vec remark_at);
};

// The flash where a secret block was.
class Spark final : public Entity {
 public:
  void create() override;
  void animation_end() override { remove(); }
};

// Unseen, and no obstacle but to weapons. The fourth hit turns it into ground.
class HiddenPlatform : public Entity {
 public:
  int hp = 3;

  void create() override;
  void alarm_0() override;
  void collisions() override;

 private:
  static constexpr int give_way_timer = 0;

  void collision_Attack(Attack& weapon);
};

// Also brings the room's equipment out of hiding.
class HiddenPlatform4 final : public HiddenPlatform {
 public:
  void destroy() override;
};

// The picture of ground that was hidden, and so has no tile.
class RevealedPlatform final : public Entity {
 public:
  void create() override;
};

// Unlocks every row of the upgrade table.
class UpgradeUnlock final : public Pickup {
 public:
  UpgradeUnlock() : Pickup("upgrade_unlock"_sprite) {}

 private:
  void give_to(Player&) override;
};

}  // namespace tolvane
