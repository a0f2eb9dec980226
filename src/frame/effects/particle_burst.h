#pragma once

#include "frame/entity.h"
#include "runtime/draw/particles.h"

namespace tolvane {

// Particles that outlive whatever threw them. It goes with the last of them.
class ParticleBurst final : public Entity {
 public:
  ParticleSystem p_system;

  void create() override { depth = depths::particles; }
  void step() override;
  void draw(Canvas& canvas) const override { p_system.draw(canvas); }
};

// Bursts a figure at `at` into bits of Kelm's clothes, hair and gloves. A share of 1 is a whole Kelm.
void burst_into_kelm_bits(ParticleSystem& system, Vec at, double share, Random& random);

}  // namespace tolvane
