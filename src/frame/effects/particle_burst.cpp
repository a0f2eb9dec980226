/*
 * Throws particles in the colours of a figure, part by part from the head down, and keeps a burst
 * alive until its last particle is gone.
 */
#include "frame/effects/particle_burst.h"

namespace tolvane {
namespace {

struct BodyPart {
  Vec offset;
  Colour colour;
  int bits;
};

constexpr Colour olive{112, 127, 32};
constexpr Colour glove{226, 226, 226};
constexpr BodyPart body_parts[] = {
    {{0, -38}, olive, 48},  {{0, -28}, {207, 116, 71}, 24}, {{0, -20}, {163, 103, 79}, 40},
    {{-16, -8}, glove, 12}, {{16, -8}, glove, 12},          {{0, 0}, olive, 80},
};

}  // namespace

void ParticleBurst::step() {
  p_system.step();
  // Fill the system before the first step, or the burst removes itself empty.
  if (p_system.count() == 0) remove();
}

void burst_into_kelm_bits(ParticleSystem& system, Vec at, double share, Random& random) {
  for (const BodyPart& part : body_parts) {
    // Fractions are dropped: a share of 0.5 turns 12 bits into 6, but 0.05 turns them into none.
    system.burst(at + part.offset, static_cast<int>(part.bits * share), part.colour, random);
  }
}

}  // namespace tolvane
