/*
 * Scatters decorations over a room's ground and draws its background, props and tiles. dress sorts
 * what it picks into inlays and props, which draw_ground and draw_backdrop paint later, so it runs
 * once, before any drawing. The tiles take another path: picture_ground records the whole room
 * into a DrawList, and draw_ground shows that recording under the inlays.
 */
#include "runtime/room/scenery.h"

#include <algorithm>
#include <cmath>

#include "runtime/content/sprite.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/room/theme.h"

namespace tolvane {
namespace {

constexpr int frames_per_pose = 10;
constexpr int art_pixel = 2;  // screen pixels a side

// Whether the cell offers that footing. What is buried keeps a cell away from the air.
bool offers(const Ground& ground, Cell cell, Footing footing) {
  switch (footing) {
    case Footing::standing: return !ground.at(cell) && ground.at(cell.moved(0, 1));
    case Footing::hanging: return !ground.at(cell) && ground.at(cell.moved(0, -1)) && !ground.at(cell.moved(0, 1));
    case Footing::centred: return ground.depth_of(cell) > 0;
  }
  return false;
}

void draw_from_corner(Canvas& canvas, const Sprite& sprite, double frame, Vec corner, Colour tint = colours::white) {
  canvas.draw_sprite(sprite, frame, corner + sprite.origin, {.colour = tint});
}

void draw_decorations(Canvas& canvas, const std::vector<Decoration>& decorations, std::int64_t frame, Colour tint) {
  for (const Decoration& each : decorations) {
    // Whole-number division holds each pose for 10 frames, and the decoration's own frame shifts
    // its start: at frame 25 an animated prop with frame 3 shows 3 + 2 = 5.
    draw_from_corner(canvas, *each.sprite, each.frame + (each.animated ? frame / frames_per_pose : 0), each.corner,
                     tint);
  }
}

// Where the first visible copy begins, of a picture that repeats every `period` from `start`.
double first_copy(double start, double period, double view_start) {
  // Rounding the distance from the view keeps the copies at whole pixels from its edge. The result
  // lies at that edge or less than one period before it: start 100, period 64 and view 0 give 100
  // - 2 * 64 = -28.
  const double on_screen = std::round(start - view_start);
  return view_start + on_screen - std::ceil(on_screen / period) * period;
}

void draw_row(Canvas& canvas, const Sprite& sprite, Vec start) {
  const Box& view = canvas.view();
  for (double x = first_copy(start.x, sprite.size.x, view.left); x < view.right; x += sprite.size.x) {
    draw_from_corner(canvas, sprite, 0, {x, start.y});
  }
}

void draw_layer(Canvas& canvas, const Layer& layer, Vec position, double room_bottom) {
  const Box& view = canvas.view();
  const Sprite& sprite = *layer.sprite;
  if (layer.fit == LayerFit::tiled) {
    for (double y = first_copy(position.y, sprite.size.y, view.top); y < view.bottom; y += sprite.size.y) {
      draw_row(canvas, sprite, {position.x, y});
    }
  } else if (layer.fit == LayerFit::skyline) {
    // With the view's bottom 40 pixels above the room's floor and a drift of 0.25, the picture
    // sinks 10 pixels below the view's edge. The max keeps it from rising when the view reaches
    // past the floor.
    const double sunk = std::round(std::max(room_bottom - view.bottom, 0.0) * layer.drift);
    draw_row(canvas, sprite, {position.x, view.bottom + sunk - sprite.size.y});
  } else {
    draw_row(canvas, sprite, {position.x, view.top - std::round(std::max(view.top, 0.0) * layer.drift)});
  }
}

}  // namespace

Decoration Decoration::in_cell(const Sprite& sprite, Footing footing, Cell cell) {
  const Vec spare = Vec{cell_size, cell_size} - sprite.size;
  // Half the spare room, in whole art pixels.
  const Vec half{2 * std::floor(spare.x / 4), 2 * std::floor(spare.y / 4)};
  const double down = footing == Footing::standing ? spare.y : footing == Footing::hanging ? 0 : half.y;
  return {&sprite, cell.corner() + Vec{half.x, down}};
}

void Scenery::dress(const std::vector<Cell>& taken, std::uint32_t seed) {
  if (!theme) return;
  for (int row = 0; row < ground.rows(); ++row) {
    for (int column = 0; column < ground.columns(); ++column) {
      const Cell cell{column, row};
      // Each cell has dice of its own, so a throw made for one cell does not shift the results of
      // the next. Row and column fill separate halves of the low 32 bits, which keeps the seeds
      // distinct.
      Random dice(std::uint64_t{seed} << 32 | row << 16 | column);
      // The first dressing that fits and wins its throw is taken, so their order matters: with 25
      // and then 50 percent for the same footing, the second gets half of the other 75, about 37
      // in 100.
      const auto chosen = std::ranges::find_if(theme->dressing, [&](const Dressing& dressing) {
        return offers(ground, cell, dressing.footing) && dice.chance(dressing.percent, 100);
      });
      if (chosen == theme->dressing.end() || std::ranges::count(taken, cell) > 0) continue;

      Decoration decoration = Decoration::in_cell(*chosen->sprite, chosen->footing, cell);
      decoration.frame = dice.whole(0, chosen->sprite->frame_count() - 1);
      (chosen->footing == Footing::centred ? inlays : props).push_back(decoration);
    }
  }
}

void Scenery::draw_sky(Canvas& canvas, const LayerPositions& layers) const {
  if (!theme) return;
  canvas.draw_veil(1, theme->background);
  for (const Layer& layer : theme->layers) {
    if (layer.number == 0) draw_layer(canvas, layer, layers[0], ground.rows() * cell_size);
  }
}

void Scenery::draw_backdrop(Canvas& canvas, const LayerPositions& layers, std::int64_t frame) const {
  if (theme) {
    for (const Layer& layer : theme->layers) {
      if (layer.number > 0) draw_layer(canvas, layer, layers[layer.number], ground.rows() * cell_size);
    }
  }
  draw_decorations(canvas, props, frame, theme ? theme->tint : colours::white);
}

Snapshot Scenery::picture_ground(const SpriteIndex& sprites) const {
  if (!theme || !theme->tiles) return nullptr;
  auto picture = std::make_shared<DrawList>();
  // The view spans the whole room, so that draw_tiles leaves out no cell.
  Canvas canvas(*picture, sprites,
                Box::at({}, Vec{ground.columns() * 1.0 * cell_size, ground.rows() * 1.0 * cell_size}), 0);
  draw_tiles(canvas, ground, *theme->tiles);
  return picture;
}

void Scenery::draw_ground(Canvas& canvas, const Snapshot& tiles, std::int64_t frame) const {
  canvas.draw_picture(tiles, {}, art_pixel);
  draw_decorations(canvas, inlays, frame, colours::white);
}

}  // namespace tolvane
