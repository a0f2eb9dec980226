#pragma once

#include "monsters/flyers/flyer.h"
#include "monsters/voices.h"

namespace tolvane {

// What every bat has. Its gems fall where it dies, and it sends none of them out of a wall.
constexpr MonsterTraits bat_traits(std::string_view name, HitPoints hit_points, SpriteId sprite, SpriteId death_sprite,
                                   GemKind sure_gem = GemKind::gem1) {
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = voices::bat,
      .sprite = sprite,
      .habitat = Habitat::air,
      .drops = {Drop{1, {sure_gem}, 0}, Drop{1, {GemKind::gem2, GemKind::none, GemKind::none}, 0}},
      .death_sprite = death_sprite,
      .corpse = CorpseMotion::tossed,
      .pale_corpse = true,
  };
}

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
  bool hunts = false;         // each beat throws it toward the hero's side, and it beats in silence without him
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
