#pragma once

#include "frame/entity.h"

// The last picture of the demo: Kelm and the slime king side by side, and the thanks.

namespace tolvane {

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
