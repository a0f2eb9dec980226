#pragma once

#include "hero/traps/moving_traps.h"

namespace tolvane {

class Player;

// A pressure plate. The first step on it launches an arrow or a wheel from the point that the room gives it.
class ArrowTrigger final : public Entity {
 public:
  bool got_trigger = false;

  void create() override;
  bool set_up(std::string_view field, std::string_view value) override;
  void collisions() override;

 private:
  void collision_Player(Player& kelm);
  void fire_arrow() { world().spawn(arrow, {arrow_x, arrow_y}); }

  ObjectKind arrow = "ArrowRight"_kind;
  double arrow_x = 0;
  double arrow_y = 0;
};

// What a plate launches. It flies through everything, from the top-left corner of a cell along its row or column.
class LaunchedTrap : public MovingTrap {
 public:
  Vec footing() const override { return {}; }

 protected:
  using MovingTrap::MovingTrap;
  void launch(Vec heading);
};

// Arrows are called after the edge of the room that they come from.
class Arrow : public LaunchedTrap {
 public:
  void create() override;

 protected:
  Arrow(SpriteId picture, Vec heading) : LaunchedTrap(picture), heading(heading) {}

 private:
  Vec heading;
};

class ArrowRight final : public Arrow {
 public:
  ArrowRight() : Arrow("arrow_right"_sprite, {-1, 0}) {}
};

class ArrowLeft final : public Arrow {
 public:
  ArrowLeft() : Arrow("arrow_left"_sprite, {1, 0}) {}
};

class ArrowUp final : public Arrow {
 public:
  ArrowUp() : Arrow("arrow_up"_sprite, {0, 1}) {}
};

class ArrowDown final : public Arrow {
 public:
  ArrowDown() : Arrow("arrow_down"_sprite, {0, -1}) {}
};

// Wobbles toward the middle of the room, and on.
class TrapWheel final : public LaunchedTrap {
 public:
  TrapWheel() : LaunchedTrap("trap_wheel"_sprite) {}

  void create() override;
  void step() override { move_to(position() + wobble.next_step()); }

 private:
  Orbit wobble{.length = 2, .angle_inc = 0.2};
};

}  // namespace tolvane
