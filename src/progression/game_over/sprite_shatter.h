#pragma once

#include <vector>

#include "frame/entity.h"

namespace tolvane {

// The square pieces of a broken picture, flying apart and fading on the GUI layer.
class SpriteShatter final : public Entity {
 public:
  // Breaks one more copy of the picture, whose middle is at `centre`.
  void shatter(SpriteId picture, Vec size, Vec centre);

  void create() override { depth = depths::fade - 2; }
  void step() override;
  void draw_gui(Canvas& canvas) const override;

 private:
  struct Piece {
    SpriteId picture;
    Box part;
    Vec at;
    Vec velocity;
    double spin;
    double fading;
    int frames_left;
    double angle = 0;
    double alpha = 1;
  };

  std::vector<Piece> pieces;
};

}  // namespace tolvane
