#pragma once

#include "hero/pickups/pickup.h"

// What chests hold besides gems.
namespace tolvane {

// Raises the attack power, or pays in gems when it is at its highest.
class PowerPickup final : public Pickup {
 public:
  PowerPickup() : Pickup("power_pickup"_sprite) {}

  void create() override;
  void step() override;

 private:
  void give_to(Player& kelm) override;
};

// Hardcore's upgrade for the rest of the run: a level of one of the first six rows. It vanishes if that row is full.
class UpgradeItems final : public Pickup {
 public:
  UpgradeItems() : Pickup("upgrade_icons"_sprite) {}

  UpgradeRow index = UpgradeRow::MaximumLife;

  void create() override;
  void step() override;

 private:
  void give_to(Player& kelm) override;
  bool row_is_full() const;
};

// Makes the weapons cause bleeding.
class WmodBleed final : public Pickup {
 public:
  WmodBleed() : Pickup("wmod_bleed"_sprite) {}

  void create() override;
  void step() override;

 private:
  void give_to(Player&) override;
};

}  // namespace tolvane
