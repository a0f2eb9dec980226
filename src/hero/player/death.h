#pragma once

#include "frame/fades/fade.h"

namespace tolvane {

class ParticleBurst;

// Where the hero burst, for the moment before the screen goes black.
class PlayerDead2 final : public Entity {
 public:
  void create() override;
  void alarm_0() override;
  void animation_end() override { visible = false; }
  // Paused and quit before his fade, he would reach the hub with no life spent, or with none left and nothing lost.
  // The last death has the game-over jingle, which the clock must not cut short.
  bool claims(Claim claim) const override { return claim == Claim::pause_keys || (claim == Claim::music && ends_run); }

 private:
  bool ends_run = false;
};

// The black after a death, at whose end a life is spent or the run is over.
class FadeInDead final : public Fade {
 public:
  void step() override;
  void destroy() override;
  bool claims(Claim claim) const override {
    return Fade::claims(claim) || (claim == Claim::music && state().kelm_life <= 0);
  }

 private:
  void respawn();
  void end_run();
};

// The flash of a barrier that has swallowed a hit.
class BarrierActivate final : public Entity {
 public:
  void create() override;
  void step() override;
  void animation_end() override { remove(); }
};

// Bursts a Kelm at `at` into bits of that opacity.
ParticleBurst& death_particle_init(World& world, Vec at, double alpha = 1);

}  // namespace tolvane
