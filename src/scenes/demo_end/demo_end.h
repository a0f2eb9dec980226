#pragma once

#include "frame/entity.h"

// The last picture of the demo: Kelm and the slime king side by side, and the thanks.

namespace tolvane {

// Kelm striking a pose for a shot of its own, breathing where the room puts him.
class PlayerTry final : public Entity {
 public:
  Vec footing() const override { return standing("rework_kelm_stand_left"_sprite); }
  void create() override;
};

class PlayerAlphaend final : public Entity {
 public:
  void create() override;
  void alarm_0() override;  // the thanks
};

class SlimeBossAlphaend final : public Entity {
 public:
  void create() override;
};

}  // namespace tolvane
