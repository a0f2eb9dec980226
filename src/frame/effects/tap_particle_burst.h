#pragma once

#include "frame/entity.h"
#include "runtime/draw/particles.h"

namespace tolvane {

// Wherever the pointer is pressed, half a Kelm's worth of bits flies up.
class TapParticleBurst final : public Entity {
 public:
  ParticleSystem p_system;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override { p_system.draw(canvas); }
};

}  // namespace tolvane
