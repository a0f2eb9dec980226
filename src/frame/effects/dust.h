#pragma once

#include <span>

#include "frame/entity.h"

namespace tolvane {

// A puff that drifts up and is gone when its animation ends. Its creator may retint and rescale it.
class Puff : public Entity {
 public:
  void set_scale(double scale) { image_xscale = image_yscale = scale; }
  // Slower, smaller and straighter than usual, like an ember.
  void waft(double frame_speed);

  void create() override;
  void animation_end() override { remove(); }
};

// In the colour of the world's ground. It sleeps outside the view.
class Dust final : public Puff {
 public:
  void create() override;
};

// Dust that is gone at once unless it is in view. Left asleep, the dust of a restless monster would pile up for as long
// as nobody looked.
Dust& passing_puff(World& world, Vec at);
// The same at half or full size, in one of those tints: what missiles trail and burst into.
Dust& small_puff(World& world, Vec at, std::span<const Colour> tints);

// White until its creator tints it.
class StartDust final : public Puff {};

class Sparkle final : public Entity {
 public:
  bool is_rotate = false;

  void create() override;
  void step() override;
  void animation_end() override { remove(); }
  std::optional<Light> light() const override;
};

// Puts a sparkle somewhere on it, unless one is there.
void keep_sparkling(Instance& treasure);

// Eight coloured sparkles, drifting up from something that has just come out of hiding.
void reveal_sparkles(World& world, const Box& area);

// Of a random bright colour, spinning in front of everything.
Sparkle& festive_sparkle(World& world, Vec at);

// Eight coloured puffs and sixteen sparkles, drifting up from random points of the two areas.
void ConfettiBurst(World& world, const Box& puffs, const Box& sparkles);

}  // namespace tolvane
