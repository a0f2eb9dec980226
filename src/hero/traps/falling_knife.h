#pragma once

#include "hero/hazard.h"

namespace tolvane {

// One of the red-hot knives that sink through the room once the level's time has run out.
class FallingKnife final : public Hazard {
 public:
  void create() override;
  void alarm_0() override { shed_ember(); }
  void step() override;
  void draw(Canvas& canvas) const override;
  std::optional<Light> light() const override { return Light{middle(), 0.5}; }

 private:
  static constexpr int ember_timer = 0;

  Vec middle() const { return {x + 12, y + 20}; }
  void shed_ember();

  double vspd = 0;
};

}  // namespace tolvane
