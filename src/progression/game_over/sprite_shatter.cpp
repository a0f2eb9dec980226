/*
 * Cuts pictures into small squares that drift, spin and fade until none is left, when the entity
 * removes itself. `shatter` only adds pieces, so one entity can hold several copies. The first
 * call must come before the first `step`, which would otherwise find no pieces and remove the
 * entity.
 */
#include "progression/game_over/sprite_shatter.h"

#include <algorithm>

#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr double grid_step = 6;
constexpr int shortest_life = 100;
constexpr int longest_life = 200;
constexpr double least_speed = 0.2;  // px per frame
constexpr double most_speed = 1;
constexpr double most_spin = 1;         // degrees per frame
constexpr double least_fading = 0.008;  // opacity a frame
constexpr double most_fading = 0.02;

}  // namespace

void SpriteShatter::shatter(SpriteId picture, Vec size, Vec centre) {
  for (double top = 0; top < size.y; top += grid_step) {
    for (double left = 0; left < size.x; left += grid_step) {
      // The grid stays at 6 px whatever the side, so smaller squares leave gaps. On a 64 px edge
      // the last column starts at 60 and is cut at 64.
      const double side = random().pick({2, 4, 6, 6});
      const Box part{left, top, std::min(left + side, size.x), std::min(top + side, size.y)};
      const double direction = random().real(0, 360);
      pieces.push_back({
          .picture = picture,
          .part = part,
          .at = centre - size / 2 + part.centre(),
          .velocity = toward(direction, random().real(least_speed, most_speed)),
          .spin = random().real(-most_spin, most_spin),
          .fading = random().real(least_fading, most_fading),
          .frames_left = random().whole(shortest_life, longest_life),
      });
    }
  }
}

void SpriteShatter::step() {
  for (Piece& piece : pieces) {
    piece.at = piece.at + piece.velocity;
    piece.angle += piece.spin;
    piece.alpha -= piece.fading;
    --piece.frames_left;
  }
  // A piece goes at the first of two ends: faded out, after 50 to 125 frames, or out of frames,
  // after 100 to 200.
  std::erase_if(pieces, [](const Piece& piece) { return piece.frames_left <= 0 || piece.alpha <= 0; });
  if (pieces.empty()) remove();
}

void SpriteShatter::draw_gui(Canvas& canvas) const {
  for (const Piece& piece : pieces) {
    canvas.draw_sprite_origin_ext(piece.picture, 0, piece.part.centre(), piece.at,
                                  {.angle = piece.angle, .alpha = piece.alpha, .part = piece.part});
  }
}

}  // namespace tolvane
