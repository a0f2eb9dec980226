#pragma once

#include "monsters/flyers/flyer.h"

namespace tolvane {

// Kicks itself up through the room every two seconds, through anything, and comes back in from below.
class Jellyfish final : public Flyer {
 public:
  Jellyfish();

  void create() override;
  void alarm_0() override;
  void step() override;
  void draw(Canvas& canvas) const override { draw_mirrored(canvas, 1); }

 private:
  static constexpr int kick_timer = 0;
};

}  // namespace tolvane
