/*
 * Keeps a chain of links for each cell, with an item linked into every cell that its box covers,
 * and reuses erased links through a free list.
 */
#include "runtime/world/spatial_grid.h"

#include <utility>

namespace tolvane {

void SpatialGrid::reset(Vec area) {
  columns_ = static_cast<int>(area.x) / cell_pixels + 1;
  rows_ = static_cast<int>(area.y) / cell_pixels + 1;
  heads_.assign(columns_ * rows_, none);
  links_.clear();
  free_link_ = none;
  entries_.clear();
}

void SpatialGrid::insert(std::uint32_t item, const Box& box) {
  if (item >= entries_.size()) entries_.resize(item + 1);
  const Cells cells = cells_of(box);
  // The cells are remembered for `erase`. An item must be erased before it is inserted again, or
  // its old links stay behind.
  entries_[item] = {box, cells};
  for (int row = cells.top; row <= cells.bottom; ++row) {
    for (int column = cells.left; column <= cells.right; ++column) {
      if (free_link_ == none) {
        free_link_ = static_cast<int>(links_.size());
        links_.push_back({0, none});
      }
      const int link = std::exchange(free_link_, links_[free_link_].next);
      links_[link] = {item, std::exchange(heads_[row * columns_ + column], link)};
    }
  }
}

void SpatialGrid::erase(std::uint32_t item) {
  if (item >= entries_.size()) return;
  // Leaves the empty default range behind, so erasing an item twice does nothing more.
  const Cells cells = std::exchange(entries_[item].cells, {});
  for (int row = cells.top; row <= cells.bottom; ++row) {
    for (int column = cells.left; column <= cells.right; ++column) {
      // Points at whatever holds the link's index, the head or a `next`, so that both are unlinked
      // alike.
      int* reference = &heads_[row * columns_ + column];
      while (links_[*reference].item != item) reference = &links_[*reference].next;
      const int link = std::exchange(*reference, links_[*reference].next);
      links_[link].next = std::exchange(free_link_, link);
    }
  }
}

}  // namespace tolvane
