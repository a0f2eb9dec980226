/*
 * Paints the ground cell by cell from the pictures of a TileSet. draw_tiles goes over the cells in
 * view twice: first with draw_body, which picks a texture and its shading by depth, then with
 * draw_edges, which looks at the neighbouring cells for borders and corners.
 */
#include "runtime/room/tiles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/content/sprite.h"
#include "runtime/draw/canvas.h"
#include "runtime/room/ground.h"

namespace tolvane {
namespace {

// The frames of `TileSet::corners`: four outer corners, then the four inner ones, in this order.
constexpr std::array<Cell, 4> diagonals{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// `TileSet::shade` has a frame for each choice of a cell's corners that lie deeper than the rest, at each depth.
constexpr int shades_per_depth = 16;

// Visits the ground in view, and one cell more all round, since edges may overhang.
template <class Visit>
void for_each_in_view(const Box& view, const Ground& ground, Visit visit) {
  // floor rather than a plain cast, which would put a position just left of 0 in cell 0 instead of
  // -1.
  const auto index = [](double position) { return static_cast<int>(std::floor(position / cell_size)); };
  for (int row = index(view.top) - 1; row <= index(view.bottom) + 1; ++row) {
    for (int column = index(view.left) - 1; column <= index(view.right) + 1; ++column) {
      if (ground.at({column, row})) visit(Cell{column, row});
    }
  }
}

void draw_texture(Canvas& canvas, const Sprite& texture, Cell cell) {
  const auto wrapped = [](double position, double period) { return position - std::floor(position / period) * period; };
  // The texture is pinned to the room, not the cell: at x 96, a texture 64 wide shows its part
  // from 32 on, and its own corner goes to 64. Its sides need to be whole multiples of cell_size,
  // or the part would run past its edge.
  const Vec within{wrapped(cell.corner().x, texture.size.x), wrapped(cell.corner().y, texture.size.y)};
  canvas.draw_sprite(texture, 0, cell.corner() - within, {.part = Box::at(within, {cell_size, cell_size})});
}

void draw_body(Canvas& canvas, const Ground& ground, const TileSet& tiles, Cell cell) {
  const std::array depths{ground.depth_of_corner(cell), ground.depth_of_corner(cell.moved(1, 0)),
                          ground.depth_of_corner(cell.moved(0, 1)), ground.depth_of_corner(cell.moved(1, 1))};
  const int least = std::ranges::min(depths);
  if (least == Ground::full_depth) return draw_texture(canvas, *tiles.deep, cell);

  int shade = least * shades_per_depth;
  // One bit for each corner deeper than the least, in the order of `depths`: a least depth of 1
  // with both lower corners deeper gives 16 + 4 + 8 = frame 28.
  for (int corner = 0; corner < 4; ++corner) shade |= (depths[corner] > least) << corner;
  const bool thin = !ground.at(cell.moved(0, -1)) && !ground.at(cell.moved(0, 1));
  draw_texture(canvas, thin ? *tiles.ledge : *tiles.fill, cell);
  if (shade > 0) canvas.draw_sprite(*tiles.shade, shade, cell.corner());
}

void draw_edges(Canvas& canvas, const Ground& ground, const TileSet& tiles, Cell cell) {
  if (!ground.at(cell.moved(-1, 0))) canvas.draw_sprite(*tiles.left, cell.row, cell.corner());
  if (!ground.at(cell.moved(1, 0))) canvas.draw_sprite(*tiles.right, cell.row, cell.corner());
  if (!ground.at(cell.moved(0, 1))) canvas.draw_sprite(*tiles.bottom, cell.column, cell.corner());
  if (!ground.at(cell.moved(0, -1))) canvas.draw_sprite(*tiles.top, cell.column, cell.corner());

  for (int corner = 0; corner < 4; ++corner) {
    const auto [across, down] = diagonals[corner];
    const bool beside = ground.at(cell.moved(across, 0)), beyond = ground.at(cell.moved(0, down));
    if (!beside && !beyond) canvas.draw_sprite(*tiles.corners, corner, cell.corner());
    // An inner corner has ground on both sides but air diagonally between them. For the upper
    // right, corner 1, that is frame 4 + 1 = 5.
    if (beside && beyond && !ground.at(cell.moved(across, down))) {
      canvas.draw_sprite(*tiles.corners, diagonals.size() + corner, cell.corner());
    }
  }
}

}  // namespace

void draw_tiles(Canvas& canvas, const Ground& ground, const TileSet& tiles) {
  // Edges may reach into neighbouring cells, so a single pass would let later bodies cover them.
  for_each_in_view(canvas.view(), ground, [&](Cell cell) { draw_body(canvas, ground, tiles, cell); });
  for_each_in_view(canvas.view(), ground, [&](Cell cell) { draw_edges(canvas, ground, tiles, cell); });
}

}  // namespace tolvane
