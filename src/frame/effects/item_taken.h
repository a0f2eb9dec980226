#pragma once

#include <string>

#include "frame/entity.h"

namespace tolvane {

// The label that rises and fades from a pickup or a hit. Its creator fills it in.
class ItemTaken final : public Entity {
 public:
  std::string text;
  Colour text_color = colours::white;
  Colour text_color2 = colours::white;  // the outline
  SpriteId got_sprite;                  // drawn beside the text, at `image_index`
  double draw_scale = 0.5;
  double mytexty = 20;  // how far above its position the text is
  double alpha = 1;
  double alpha_decrease = 0.02;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
};

ItemTaken& show_label(World& world, Vec at, std::string text, Colour fill, Colour outline);

}  // namespace tolvane
