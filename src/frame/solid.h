#pragma once

#include "frame/entity.h"

namespace tolvane {

// An invisible cell, or a stretch of cells, that is only there to be touched.
class Marker : public Entity {
 public:
  static constexpr bool is_fixture = true;

  void create() override { mask = Box{0, 0, 32, 32}; }
};

// A wall or floor.
class Solid : public Marker {};

// The ground of every room. The room's tiles draw it.
class Platform final : public Solid {};

// Movers turn round on it.
class EnemyBlocker final : public Marker {};

// In the staged scenes: an actor that runs onto one leaps, each in its own way.
class JumpMarker final : public Marker {};

// In the staged scenes: an actor that passes over one throws confetti there.
class SparkleMarker final : public Marker {};

}  // namespace tolvane
