#pragma once

#include "hero/pickups/pickup.h"

namespace tolvane {

// An item that changes the run. Beyond the first level it is hidden until a `HiddenPlatform4` of its room gives way.
class ItemEquip : public Pickup {
 public:
  void reveal();

  void create() override;
  void alarm_1() override;

 protected:
  ItemEquip(SpriteId picture, TextId item_desc) : Pickup(picture), item_desc(item_desc) {}

  virtual void equip() = 0;

 private:
  static constexpr int sparkle_timer = 1;

  void give_to(Player&) final;

  TextId item_desc;
};

class EqBarrier final : public ItemEquip {
 public:
  EqBarrier() : ItemEquip("eq_barrier"_sprite, "pickup.barrier"_text) {}
  void equip() override { state().barrier = true; }
};

class EqTripleDagger final : public ItemEquip {
 public:
  EqTripleDagger() : ItemEquip("eq_triple_dagger"_sprite, "pickup.triple_dagger"_text) {}
  void equip() override { state().current_weapon = WeaponKind::triple_dagger; }
};

class EqAxe final : public ItemEquip {
 public:
  EqAxe() : ItemEquip("eq_axe"_sprite, "pickup.axe"_text) {}
  void equip() override { state().current_weapon = WeaponKind::axe; }
};

// A shield would do nothing in Hardcore, so there it turns into one of the others.
class EqShield final : public ItemEquip {
 public:
  EqShield() : ItemEquip("shield2"_sprite, "pickup.shield"_text) {}
  void create() override;
  void equip() override { state().got_protection = true; }
};

class EqGlasses final : public ItemEquip {
 public:
  EqGlasses() : ItemEquip("secret_glasses"_sprite, "pickup.glasses"_text) {}
  void equip() override;
};

class EqBoots final : public ItemEquip {
 public:
  EqBoots() : ItemEquip("boots"_sprite, "pickup.boots"_text) {}
  void equip() override { state().speed_up = true; }
};

class EqClock final : public ItemEquip {
 public:
  EqClock() : ItemEquip("eq_clock"_sprite, "pickup.clock"_text) {}
  void equip() override { state().got_extra_time = true; }
};

}  // namespace tolvane
