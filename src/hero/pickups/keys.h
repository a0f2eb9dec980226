#pragma once

#include "hero/pickups/pickup.h"

namespace tolvane {

// Hops once, lands and glints until it is taken.
class KeyBase : public Pickup {
 public:
  void create() override;
  void step() override;

 protected:
  using Pickup::Pickup;

  void take(const Player& kelm, Colour label_colour);
};

// Opens the level's exit.
class Key final : public KeyBase {
 public:
  Key() : KeyBase("key"_sprite) {}

 private:
  void give_to(Player& kelm) override;
};

// Opens one locked chest.
class ChestKey final : public KeyBase {
 public:
  ChestKey() : KeyBase("chest_key"_sprite) {}

 private:
  void give_to(Player& kelm) override;
};

// The faint shape of a chest key, which Magic Glasses found in the same room make real.
class KeySpawn final : public Entity {
 public:
  Vec footing() const override { return standing("key_spawn"_sprite); }
  void create() override;
};

}  // namespace tolvane
