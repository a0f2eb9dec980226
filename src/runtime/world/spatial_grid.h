#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

// Numbered boxes, found by where they are. What lies outside the area belongs to the nearest cells.
// It is three flat arrays, so copying it is cheap.
class SpatialGrid {
 public:
  void reset(Vec area);
  void insert(std::uint32_t item, const Box& box);
  void erase(std::uint32_t item);

  // Calls `visit(item)` once for each item whose box overlaps `box`.
  template <class Visit>
  void visit(const Box& box, Visit visit) const {
    const Cells asked = cells_of(box);
    for (int row = asked.top; row <= asked.bottom; ++row) {
      for (int column = asked.left; column <= asked.right; ++column) {
        for (int link = heads_[row * columns_ + column]; link != none; link = links_[link].next) {
          const Entry& entry = entries_[links_[link].item];
          // An item over several cells is met in the first that it shares with the question.
          const bool first = (column == asked.left || column == entry.cells.left) &&  //
                             (row == asked.top || row == entry.cells.top);
          if (first && entry.box.overlaps(box)) visit(links_[link].item);
        }
      }
    }
  }

 private:
  static constexpr int cell_pixels = 128;
  static constexpr int none = -1;

  struct Cells {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  };
  struct Entry {
    Box box;
    Cells cells;
  };
  struct Link {
    std::uint32_t item;
    int next;
  };

  static int cell_at(double pixels, int count) {
    const double cell = pixels / cell_pixels;
    return cell >= count ? count - 1 : cell > 0 ? static_cast<int>(cell) : 0;
  }
  Cells cells_of(const Box& box) const {
    return {cell_at(box.left, columns_), cell_at(box.top, rows_), cell_at(box.right, columns_),
            cell_at(box.bottom, rows_)};
  }

  int columns_ = 1;
  int rows_ = 1;
  std::vector<int> heads_{none};
  std::vector<Link> links_;
  int free_link_ = none;
  std::vector<Entry> entries_;
};

}  // namespace tolvane
