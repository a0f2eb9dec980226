#pragma once

#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

inline constexpr int cell_size = 32;

struct Cell {
  int column = 0;
  int row = 0;

  constexpr Cell moved(int across, int down) const { return {column + across, row + down}; }
  constexpr Vec corner() const { return {1.0 * column * cell_size, 1.0 * row * cell_size}; }
  friend constexpr bool operator==(Cell, Cell) = default;
};

// Which cells of a room are ground. Beyond the room's edge, each cell is as the nearest one inside.
class Ground {
 public:
  Ground() = default;
  Ground(int columns, int rows) : columns_(columns), rows_(rows), filled_(columns * rows) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool at(Cell cell) const;
  void fill(Cell cell) { filled_[cell.row * columns_ + cell.column] = true; }

  // How many cells of ground lie between the air and the cell, or its top-left corner, up to `full_depth`.
  static constexpr int full_depth = 2;
  int depth_of(Cell cell) const { return depth_around(cell, cell.moved(1, 1)); }
  int depth_of_corner(Cell cell) const { return depth_around(cell, cell); }

  // A few rectangles, in pixels, that cover all the ground and nothing twice. Floors are kept in one piece.
  std::vector<Box> blocks() const;

 private:
  bool fills(Cell first, Cell end) const;
  int depth_around(Cell first, Cell end) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<char> filled_;
};

}  // namespace tolvane
