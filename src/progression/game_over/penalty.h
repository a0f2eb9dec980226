#pragma once

#include "frame/fades/fade.h"

namespace tolvane {

// The last stage of a game over: takes the hero's equipment, saves, waits a while, and fades to the hub.
class FadeInToStartGameover final : public Fade {
 public:
  void create() override;
  void step() override;
  void destroy() override;
  bool claims(Claim claim) const override { return Fade::claims(claim) || claim == Claim::music; }

 private:
  static constexpr int hold_timer = 0;
};

}  // namespace tolvane
