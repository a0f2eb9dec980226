#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/geometry.h"

namespace tolvane {

// Numbered boxes, found by where they are, for a crowd that is put in afresh each time. The cells are about a box
// across, and each cell's boxes lie side by side, so that a search reads a few short runs of memory. A box no bigger
// than a cell is kept once, in the cell of its top-left corner, and found from the cells up to one to the left of and
// above a question; a bigger one is kept in every cell that it overlaps. What lies outside the area belongs to the
// nearest cells.
class PackedGrid {
 public:
  struct Item {
    std::uint32_t number;
    Box box;
  };
  void build(Vec area, const std::vector<Item>& items);

  // Calls `visit(item)` once for each item whose box overlaps `box`, in no particular order.
  template <class Visit>
  void visit(const Box& box, Visit visit) const {
    // A small box that overlaps this one has its left edge less than a cell left of it, and its top less than a cell
    // above; the pixel more is for rounding. A row's cells lie one after another, so each row is a single run.
    const double reach = cell_pixels_ + 1;
    const Cells near = cells_of({box.left - reach, box.top - reach, box.right, box.bottom});
    for (int row = near.top; row <= near.bottom; ++row) {
      const int end = small_starts_[row * columns_ + near.right + 1];
      for (int entry = small_starts_[row * columns_ + near.left]; entry < end; ++entry) {
        if (small_[entry].box.overlaps(box)) visit(small_[entry].item);
      }
    }
    if (large_.empty()) return;

    const Cells asked = cells_of(box);
    for (int row = asked.top; row <= asked.bottom; ++row) {
      for (int column = asked.left; column <= asked.right; ++column) {
        const int cell = row * columns_ + column;
        for (int entry = large_starts_[cell]; entry < large_starts_[cell + 1]; ++entry) {
          const Large& each = large_[entry];
          // A big box is met in the first cell that it shares with the question.
          const bool first = (column == asked.left || column == each.left) &&  //
                             (row == asked.top || row == each.top);
          if (first && each.box.overlaps(box)) visit(each.item);
        }
      }
    }
  }

 private:
  static constexpr double smallest_cell = 32, largest_cell = 512;  // px
  static constexpr double most_cells_to_a_box = 4;

  struct Cells {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  };
  struct Small {
    Box box;
    std::uint32_t item;
  };
  struct Large {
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
  bool is_small(const Box& box) const { return box.width() <= cell_pixels_ && box.height() <= cell_pixels_; }

  double cell_pixels_ = largest_cell;
  int columns_ = 1;
  int rows_ = 1;
  // Where each cell's entries begin, and where the last one ends.
  std::vector<int> small_starts_{0, 0};
  std::vector<int> large_starts_{0, 0};
  std::vector<int> filled_;
  std::vector<Small> small_;
  std::vector<Large> large_;
};

}  // namespace tolvane
