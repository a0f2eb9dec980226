#pragma once

#include "monsters/enemy.h"

namespace tolvane {

// Broods on its nest and tosses an egg every four seconds.
class CrystalBird final : public Enemy {
 public:
  CrystalBird();

  void create() override;
  void alarm_0() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int egg_timer = 0;
};

// Bubbles, and spits two blobs of venom up and out every two and a half seconds.
class Cauldron final : public Enemy {
 public:
  Cauldron();

  void create() override;
  void alarm_1() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int spit_timer = 1;
};

}  // namespace tolvane
