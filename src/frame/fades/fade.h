#pragma once

#include "frame/entity.h"

namespace tolvane {

// A black veil over everything, behind which one room gives way to another. Its `destroy` does the handing over.
class Fade : public Entity {
 public:
  double alpha = 0.01;

  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;
  // While one room gives way to another there is nothing to pause. A pause would only hold up the handing over, and its
  // Quit would cut past it: past a game over's penalty, for one.
  bool claims(Claim claim) const override { return claim == Claim::pause_keys; }

 protected:
  static constexpr double usual_pace = 0.02;  // opacity a frame
  static constexpr double slow_pace = 0.004;

  Fade() { depth = depths::fade; }

  // Darkens by a frame's worth. True once the veil is as dark as `goal`.
  bool darken_to(double goal);
  // True once it is clear.
  bool lighten();
};

}  // namespace tolvane
