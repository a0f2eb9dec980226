/*
 * Answers how deep a cell lies in the ground, and merges ground cells into few rectangles, all
 * through the clamped lookup in `at`.
 */
#include "runtime/room/ground.h"

#include <algorithm>

namespace tolvane {

bool Ground::at(Cell cell) const {
  // Without cells the upper bounds would be -1, which `clamp` does not allow.
  if (filled_.empty()) return false;
  return filled_[std::clamp(cell.row, 0, rows_ - 1) * columns_ + std::clamp(cell.column, 0, columns_ - 1)];
}

bool Ground::fills(Cell first, Cell end) const {
  for (int row = first.row; row < end.row; ++row) {
    for (int column = first.column; column < end.column; ++column) {
      if (!at({column, row})) return false;
    }
  }
  return true;
}

int Ground::depth_around(Cell first, Cell end) const {
  // For a corner the range starts empty, so a reach of 1 tests the 2 x 2 cells that meet there.
  for (int reach = 1; reach <= full_depth; ++reach) {
    if (!fills(first.moved(-reach, -reach), end.moved(reach, reach))) return reach - 1;
  }
  return full_depth;
}

std::vector<Box> Ground::blocks() const {
  std::vector<Box> blocks;
  for (int row = 0; row < rows_; ++row) {
    for (Cell cell{0, row}; cell.column < columns_; ++cell.column) {
      if (!at(cell)) continue;
      // The column check ends the run at the edge, where `at` would repeat the last cell for ever.
      const Vec start = cell.corner();
      while (cell.column < columns_ && at(cell)) ++cell.column;
      const Box run{start.x, start.y, cell.corner().x, start.y + cell_size};

      // Only a run of exactly the same width extends the block above it, so a wide floor is not
      // split under a narrow pillar.
      const auto over = std::ranges::find_if(blocks, [&](const Box& block) {
        return block.left == run.left && block.right == run.right && block.bottom == run.top;
      });
      if (over == blocks.end()) {
        blocks.push_back(run);
      } else {
        over->bottom = run.bottom;
      }
    }
  }
  return blocks;
}

}  // namespace tolvane
