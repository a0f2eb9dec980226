#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

// Numbered boxes, found by where they are, for a crowd that is put in afresh each time. Each cell's boxes lie side by
// side, and the cells are about the size of the boxes, so a search reads a few short runs of memory. What lies outside
// the area belongs to the nearest cells.
class PackedGrid {
 public:
  struct Item {
    std::uint32_t number;
    Box box;
  };
  void build(Vec area, const std::vector<Item>& items);

  // Calls `visit(item)` once for each item whose box overlaps `box`.
  template <class Visit>
  void visit(const Box& box, Visit visit) const {
    const Cells asked = cells_of(box);
    for (int row = asked.top; row <= asked.bottom; ++row) {
      for (int column = asked.left; column <= asked.right; ++column) {
        const int cell = row * columns_ + column;
        for (int entry = starts_[cell]; entry < starts_[cell + 1]; ++entry) {
          const Entry& each = entries_[entry];
          // An item over several cells is met in the first that it shares with the question.
          const bool first = (column == asked.left || column == each.left) &&  //
                             (row == asked.top || row == each.top);
          if (first && each.box.overlaps(box)) visit(each.item);
        }
      }
    }
  }

 private:
  static constexpr double smallest_cell = 32, largest_cell = 512;  // px
  static constexpr double boxes_to_a_cell = 2;                     // across

  struct Cells {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  };
  // Two to a cache line.
  struct Entry {
    Box box;
    std::uint16_t left, top;  // the first cell
    std::uint32_t item;
  };

  int cell_at(double pixels, int count) const {
    const double cell = pixels / cell_pixels_;
    return cell >= count ? count - 1 : cell > 0 ? static_cast<int>(cell) : 0;
  }
  Cells cells_of(const Box& box) const {
    return {cell_at(box.left, columns_), cell_at(box.top, rows_), cell_at(box.right, columns_),
            cell_at(box.bottom, rows_)};
  }

  double cell_pixels_ = largest_cell;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<int> starts_{0, 0};  // where each cell's entries begin, and where the last one ends
  std::vector<int> filled_;
  std::vector<Entry> entries_;
};

}  // namespace tolvane
