#pragma once

#include "monsters/enemy.h"

namespace tolvane {

// Watches the hero and jumps on the spot, again and again. Only a `Platform` bears it, and the pause does not stop it.
class Jumper final : public Enemy {
 public:
  Jumper();

  void create() override;
  void alarm_0() override;
  void step() override;

 private:
  static constexpr int jump_timer = 0;

  // Not by its speed, which is also 0 at the top of a jump.
  bool on_ground() const { return gravity == 0; }
};

}  // namespace tolvane
