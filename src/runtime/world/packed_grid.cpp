#include "runtime/world/packed_grid.h"

#include <algorithm>

namespace tolvane {

void PackedGrid::build(Vec area, const std::vector<Item>& items) {
  double extent = 0;
  for (const Item& item : items) extent += std::max(item.box.width(), item.box.height());
  cell_pixels_ =
      items.empty() ? largest_cell : std::clamp(boxes_to_a_cell * extent / items.size(), smallest_cell, largest_cell);
  columns_ = static_cast<int>(std::max(area.x, 0.0) / cell_pixels_) + 1;
  rows_ = static_cast<int>(std::max(area.y, 0.0) / cell_pixels_) + 1;

  const auto for_each_cell = [&](const Cells& cells, auto visit) {
    for (int row = cells.top; row <= cells.bottom; ++row) {
      for (int column = cells.left; column <= cells.right; ++column) visit(row * columns_ + column);
    }
  };
  starts_.assign(columns_ * rows_ + 1, 0);
  for (const Item& item : items) for_each_cell(cells_of(item.box), [&](int cell) { ++starts_[cell + 1]; });
  for (std::size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
  filled_.assign(starts_.begin(), starts_.end() - 1);
  entries_.resize(starts_.back());
  for (const Item& item : items) {
    const Cells cells = cells_of(item.box);
    const Entry entry{item.box, static_cast<std::uint16_t>(cells.left), static_cast<std::uint16_t>(cells.top),
                      item.number};
    for_each_cell(cells, [&](int cell) { entries_[filled_[cell]++] = entry; });
  }
}

}  // namespace tolvane
