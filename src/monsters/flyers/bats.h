#pragma once

#include "monsters/flyers/flyer.h"

namespace tolvane {

// Flies up and down between walls and markers, gathering speed after each turn. `facing` is up or down.
class Bat final : public Flyer {
 public:
  static constexpr int face_up = -1;
  static constexpr int face_down = 1;

  Bat();

  void create() override;
  // Its flight comes before the contract's flash and death.
  void begin_step() override;
  void draw(Canvas& canvas) const override { draw_mirrored(canvas, 1, tilt); }

 private:
  void record_kill() override;
};

// Crosses the room diagonally, glancing off the ground and the room's edges.
class BatRoam final : public Flyer {
 public:
  BatRoam();

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override { draw_mirrored(canvas, facing, tilt); }
};

// How a flapping bat flies. Speeds are px per frame.
struct Wingbeat {
  double flap_speed = 2;
  double friction = 0.01;
  double flaps_below = 0.01;  // it flaps once its speed across has fallen this low
};

// Beats its wings for a burst of speed across, and glides until the air has slowed it, drifting up or down between
// floor and ceiling. `facing` is up or down; its x scale is the way across.
class Flapper : public Flyer {
 public:
  static constexpr int face_up = -1;
  static constexpr int face_down = 1;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 protected:
  // Both are constants of the kind.
  Flapper(const MonsterTraits& traits, const Wingbeat& wings) : Flyer(traits), wings_(&wings) {}

 private:
  void flap();

  const Wingbeat* wings_;
};

class CaveBat final : public Flapper {
 public:
  CaveBat();
};

class EvilBat final : public Flapper {
 public:
  EvilBat();
};

}  // namespace tolvane
