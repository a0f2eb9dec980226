#pragma once

#include <deque>

#include "frame/entity.h"

namespace tolvane {

// How much of the light a world's rooms lose where nothing shines.
double darkness_of(int world);

// Darkens the room, but for a soft hole at each `Entity::light`. The dark closes in again a share at a time, so it
// fades in as a room starts, and lights leave a short trail. A step only notes the lights; `draw` works out the rest.
class LightMap final : public Entity {
 public:
  void create() override { depth = depths::darkness; }
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  struct Spot {
    Light light;
    int step;
  };

  int steps_ = 0;
  std::deque<Spot> spots_;  // of the last few steps, oldest first
};

// Dims the whole view to a quarter, lights and all.
class Darkness final : public Entity {
 public:
  void create() override { depth = depths::darkness; }
  void draw(Canvas& canvas) const override;
};

}  // namespace tolvane
