#include "runtime/world/packed_grid.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

void PackedGrid::build(Vec area, const std::vector<Item>& items) {
  double extent = 0;
  for (const Item& item : items) extent += std::max(item.box.width(), item.box.height());
  // About a box across, but no more cells than a few to each box, or a big room with few in it would cost more to set
  // up than to search.
  const double room_pixels = std::max(area.x, 0.0) * std::max(area.y, 0.0);
  cell_pixels_ =
      items.empty()
          ? largest_cell
          : std::clamp(std::max(extent / items.size(), std::sqrt(room_pixels / (most_cells_to_a_box * items.size()))),
                       smallest_cell, largest_cell);
  columns_ = static_cast<int>(std::max(area.x, 0.0) / cell_pixels_) + 1;
  rows_ = static_cast<int>(std::max(area.y, 0.0) / cell_pixels_) + 1;
  const int cells = columns_ * rows_;

  const auto for_each_cell = [&](const Cells& cells, auto visit) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
      for (int column = cells.left; column <= cells.right; ++column) visit(row * columns_ + column);
    }
  };
  const auto corner_cell = [&](const Box& box) {
    return cell_at(box.top, rows_) * columns_ + cell_at(box.left, columns_);
  };
  // Counted into the cell after each one's own, so that summing them up gives where each cell begins.
  const auto sum_up = [](std::vector<int>& starts) {
    for (std::size_t cell = 1; cell < starts.size(); ++cell) starts[cell] += starts[cell - 1];
  };

  small_starts_.assign(cells + 1, 0);
  bool any_large = false;
  for (const Item& item : items) {
    if (is_small(item.box)) {
      ++small_starts_[corner_cell(item.box) + 1];
    } else {
      if (!any_large) large_starts_.assign(cells + 1, 0), any_large = true;
      for_each_cell(cells_of(item.box), [&](int cell) { ++large_starts_[cell + 1]; });
    }
  }
  sum_up(small_starts_);
  small_.resize(small_starts_.back());
  filled_.assign(small_starts_.begin(), small_starts_.end() - 1);
  for (const Item& item : items) {
    if (is_small(item.box)) small_[filled_[corner_cell(item.box)]++] = {item.box, item.number};
  }

  large_.clear();
  if (!any_large) return;
  sum_up(large_starts_);
  large_.resize(large_starts_.back());
  filled_.assign(large_starts_.begin(), large_starts_.end() - 1);
  for (const Item& item : items) {
    if (is_small(item.box)) continue;
    const Cells cells = cells_of(item.box);
    const Large entry{item.box, static_cast<std::uint16_t>(cells.left), static_cast<std::uint16_t>(cells.top),
                      item.number};
    for_each_cell(cells, [&](int cell) { large_[filled_[cell]++] = entry; });
  }
}

}  // namespace tolvane
