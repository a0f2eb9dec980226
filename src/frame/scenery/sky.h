#pragma once

#include "frame/entity.h"

namespace tolvane {

// Drifts to the left for ever, each time at a new height.
class Cloud final : public Entity {
 public:
  void create() override;
  void step() override;

 private:
  void come_in_at(double left);
};

// So far away that it follows the view a little.
class FarThing : public Entity {
 public:
  void end_step() override;

 protected:
  FarThing(SpriteId look, int view_px_per_px) : look_(look), view_px_per_px_(view_px_per_px) {}
  void create() override;

 private:
  SpriteId look_;
  int view_px_per_px_;
};

class Halfmoon final : public FarThing {
 public:
  Halfmoon() : FarThing("halfmoon"_sprite, 4) {}
};

class Hclouds final : public FarThing {
 public:
  Hclouds() : FarThing("hclouds"_sprite, 6) {}
};

// Falls behind the keep's windows, and in no other world. Where each drop is follows from the frame's number.
class Rain final : public Entity {
 public:
  void create() override;
  void room_start() override;
  void draw(Canvas& canvas) const override;
};

}  // namespace tolvane
