#pragma once

#include "frame/entity.h"

namespace tolvane {

// The world and stage, fading in and out near the top of the view as a level begins.
class RoomText2 final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  double alpha = 0;
  bool alpha_increase = true;
};

}  // namespace tolvane
