#pragma once

#include "frame/entity.h"

namespace tolvane {

// A fire in a bracket, which now and then throws an ember.
class WallFire : public Entity {
 public:
  Vec footing() const override { return {centred().x, 0}; }
  void create() override;
  void alarm_0() override;
  std::optional<Light> light() const override;

 protected:
  WallFire() = default;

  void draw_in_bracket(Canvas& canvas, double red_glow, double fire_glow) const;

  int fire_frame = 0;
};

// It sleeps outside the view. Beyond the keep it is only the fire: the room draws what it burns in.
class Torch final : public WallFire {
 public:
  void draw(Canvas& canvas) const override;
};

// For fixed screens: it never sleeps, and glows the brighter the more of them burn together.
class TorchStable final : public WallFire {
 public:
  void draw(Canvas& canvas) const override;
};

class Candlelight final : public Entity {
 public:
  Vec footing() const override { return standing("candles"_sprite); }
  void create() override;
  void draw(Canvas& canvas) const override;
  std::optional<Light> light() const override;
};

// The glow of a crystal, and nothing else.
class CaveLight final : public Entity {
 public:
  Vec footing() const override { return {centred().x, 0}; }
  void create() override;
  void draw(Canvas& canvas) const override;
};

// A lamp post. It lights the dark only in its own world.
class CemeteryLight final : public Entity {
 public:
  Vec footing() const override { return standing("cemetery_light"_sprite); }
  void create() override;
  std::optional<Light> light() const override;
};

}  // namespace tolvane
