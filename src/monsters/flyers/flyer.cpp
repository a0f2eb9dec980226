/*
 * Answers what flying monsters ask about obstacles and the room's margins, and draws their
 * pictures mirrored or tilted.
 */
#include "monsters/flyers/flyer.h"

#include "runtime/draw/canvas.h"

namespace tolvane {

bool Flyer::meets_any(std::initializer_list<ObjectKind> obstacles, Vec offset) const {
  for (ObjectKind obstacle : obstacles) {
    if (meets(obstacle, offset)) return true;
  }
  return false;
}

bool Flyer::beyond_sides(double at_x) const {
  // With a picture 32 px wide in a room of 640, positions under 32 or over 608 count, but 32 and
  // 608 themselves do not.
  return at_x > world().room_size().x - sprite_size().x || at_x < sprite_size().x;
}

bool Flyer::beyond_top_or_bottom(double at_y) const {
  return at_y > world().room_size().y - sprite_size().y || at_y < sprite_size().y;
}

void Flyer::draw_mirrored(Canvas& canvas, double xscale, double angle) const {
  SpriteStyle style = sprite_style();
  style.scale.x *= xscale;
  style.angle = angle;
  canvas.draw_sprite(sprite, image_index, position(), style);
}

}  // namespace tolvane
