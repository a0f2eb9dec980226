#pragma once

#include <algorithm>
#include <vector>

namespace tolvane {

// A rectangle of whole pixels, its right and bottom edges outside it.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  Area within(const Area& other) const;
  friend bool operator==(const Area&, const Area&) = default;
};

// Which command of a layer last paints each small block of the image opaque all over, so that what the commands
// before it would paint there can be left out: the backdrop behind the ground, the sky behind the walls.
class Cover {
 public:
  static constexpr int block = 8;  // px a side
  static constexpr int nobody = -1;

  Cover(int width, int height);

  // Command `index`, noted in order, paints these pixels opaque. Only blocks that lie wholly inside are covered.
  void paint_opaque(const Area& area, int index);
  // `opaque_spans_of_row(y, note)` calls `note(left, right)` for each span of pixel row y that the command paints
  // opaque, left to right. Rows that show the same texels are asked once: `rows_alike` of them at a time from
  // `first_row` on.
  template <class Spans>
  void paint_opaque_rows(const Area& around, int index, int first_row, int rows_alike, Spans opaque_spans_of_row);

  // Once every command is noted, before the first `seen_parts`.
  void settle();

  // The parts of `area` in which command `index` can still be seen, as few rectangles as the blocks allow.
  // `area` itself, unchanged, when nothing later covers any of it.
  const std::vector<Area>& seen_parts(const Area& area, int index);

 private:
  int& last_at(int column, int row) { return last_[row * columns_ + column]; }
  Area blocks_within(const Area& area) const;  // whole blocks, in blocks
  Area blocks_touching(const Area& area) const;

  int width_, height_;
  int columns_, rows_;
  std::vector<int> last_;
  std::vector<int> last_in_row_;  // the latest command that covers any block of each row
  // Each row as runs of blocks that the same command covers last: a run ends where the next begins.
  struct Run {
    int end;  // column
    int last;
  };
  std::vector<Run> runs_;
  std::vector<int> first_run_;  // of each row, and the end of the last
  std::vector<Area> parts_;
  std::vector<std::size_t> open_, still_open_;
  std::vector<std::pair<int, int>> common_, row_;  // spans opaque in every row so far, and in this one
};

template <class Spans>
void Cover::paint_opaque_rows(const Area& around, int index, int first_row, int rows_alike, Spans opaque_spans_of_row) {
  const Area blocks = blocks_within(around);
  for (int row = blocks.top; row < blocks.bottom; ++row) {
    const int top = row * block, bottom = std::min(top + block, height_);
    common_.assign(1, {blocks.left * block, std::min(blocks.right * block, width_)});
    for (int y = top; y < bottom && !common_.empty(); y = first_row + ((y - first_row) / rows_alike + 1) * rows_alike) {
      row_.clear();
      opaque_spans_of_row(y, [&](int left, int right) {
        for (const auto& [common_left, common_right] : common_) {
          const int from = std::max(left, common_left), to = std::min(right, common_right);
          if (from < to) row_.emplace_back(from, to);
        }
      });
      common_.swap(row_);
    }
    for (const auto& [left, right] : common_) {
      const int first = (left + block - 1) / block;
      const int end = right == width_ ? columns_ : right / block;
      if (first < end) std::fill(&last_at(first, row), &last_at(first, row) + (end - first), index);
    }
  }
}

}  // namespace tolvane
