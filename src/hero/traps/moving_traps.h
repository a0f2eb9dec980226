#pragma once

#include "hero/hazard.h"
#include "hero/traps/orbit.h"

namespace tolvane {

// A trap that keeps moving outside the view.
class MovingTrap : public Hazard {
 public:
  Vec footing() const override { return centred(); }

 protected:
  static constexpr SpriteId temple_saw = "saw_trap"_sprite;
  static constexpr SpriteId crystal_burr = "cave_trap"_sprite;

  explicit MovingTrap(SpriteId picture) { sprite = picture; }
};

inline constexpr Vec horizontal{1, 0};
inline constexpr Vec vertical{0, 1};

// Goes to and fro along an axis, turning at walls and at others of its own kind.
class PatrolTrap : public MovingTrap {
 public:
  void create() override;
  void step() override;

 protected:
  PatrolTrap(SpriteId picture, Vec axis) : MovingTrap(picture), axis(axis) {}

 private:
  Vec axis;
};

class HorTrap final : public PatrolTrap {
 public:
  HorTrap() : PatrolTrap(temple_saw, horizontal) {}
};

class VerTrap final : public PatrolTrap {
 public:
  VerTrap() : PatrolTrap(temple_saw, vertical) {}
};

class CaveHorTrap final : public PatrolTrap {
 public:
  CaveHorTrap() : PatrolTrap(crystal_burr, horizontal) {}
};

class CaveVerTrap final : public PatrolTrap {
 public:
  CaveVerTrap() : PatrolTrap(crystal_burr, vertical) {}
};

// Circles a point 40 px below its place.
class CirclingTrap : public MovingTrap {
 public:
  void step() override { move_to(position() + orbit.next_step()); }

 protected:
  using MovingTrap::MovingTrap;

 private:
  Orbit orbit{.length = 2, .angle_inc = 0.05};
};

class CircleTrap final : public CirclingTrap {
 public:
  CircleTrap() : CirclingTrap(temple_saw) {}
};

class CaveCircleTrap final : public CirclingTrap {
 public:
  CaveCircleTrap() : CirclingTrap(crystal_burr) {}
};

// Flies diagonally, and bounces off platforms and short of the room's edges.
class BounceTrap final : public MovingTrap {
 public:
  BounceTrap() : MovingTrap("bounce_trap"_sprite) {}

  void create() override;
  void step() override;
};

// Turns about the end of its handle. Only the blade kills.
class Scyte final : public MovingTrap {
 public:
  Scyte() : MovingTrap("scyte"_sprite) {}

  void create() override;
  void step() override;
};

}  // namespace tolvane
