/*
 * Keeps one particle system running and adds a burst at each press. Unlike `ParticleBurst`, it
 * stays when the system is empty, ready for the next press.
 */
#include "frame/effects/tap_particle_burst.h"

#include "frame/effects/particle_burst.h"

namespace tolvane {

void TapParticleBurst::create() {
  depth = depths::particles;
  p_system =
      ParticleSystem({.size = {0.1, 0.1}, .speed = {2, 4}, .direction = {90, 100}, .gravity = 0.2, .life = {1, 120}});
}

void TapParticleBurst::step() {
  p_system.step();
  if (input().pointer_pressed()) burst_into_kelm_bits(p_system, input().pointer(), 0.5, random());
}

}  // namespace tolvane
