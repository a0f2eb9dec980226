/*
 * Keeps, for each block of the image, the index of the latest command to paint it opaque, and
 * works out from that which parts of an earlier command's area still show. New entries overwrite
 * old ones, so commands have to be noted in rising order for the latest to win. `settle` then
 * packs each row of blocks into runs, and `seen_parts` reads only those: a block noted after
 * `settle` would not count.
 */
#include "platform/paint/cover.h"

namespace tolvane {

Area Area::within(const Area& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Cover::Cover(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + block - 1) / block),
      rows_((height + block - 1) / block),
      last_(static_cast<std::size_t>(columns_) * rows_, nobody) {}

Area Cover::blocks_within(const Area& area) const {
  const Area inside = area.within({0, 0, width_, height_});
  if (inside.empty()) return {};
  // Rounds inward, save at the image's right and bottom edges, where a block cut short counts as
  // whole. In an image 20 px wide, pixels 3 to 20 give blocks 1 to 3, the end left out.
  return {(inside.left + block - 1) / block, (inside.top + block - 1) / block,
          inside.right == width_ ? columns_ : inside.right / block,
          inside.bottom == height_ ? rows_ : inside.bottom / block};
}

// Rounds outward: pixels 3 to 17 touch blocks 0 to 3, the end left out.
Area Cover::blocks_touching(const Area& area) const {
  const Area inside = area.within({0, 0, width_, height_});
  if (inside.empty()) return {};
  return {inside.left / block, inside.top / block, (inside.right + block - 1) / block,
          (inside.bottom + block - 1) / block};
}

void Cover::paint_opaque(const Area& area, int index) {
  const Area blocks = blocks_within(area);
  for (int row = blocks.top; row < blocks.bottom; ++row) {
    // An area inside one block can round to a negative width: pixels 1 to 6 give blocks 1 to 0.
    std::fill_n(&last_at(blocks.left, row), std::max(blocks.width(), 0), index);
  }
}

void Cover::settle() {
  last_in_row_.assign(rows_, nobody);
  runs_.clear();
  first_run_.resize(rows_ + 1);
  for (int row = 0; row < rows_; ++row) {
    first_run_[row] = static_cast<int>(runs_.size());
    const int* const last = &last_at(0, row);
    for (int column = 0; column < columns_;) {
      const int begin = column;
      while (column < columns_ && last[column] == last[begin]) ++column;
      runs_.push_back({column, last[begin]});
      last_in_row_[row] = std::max(last_in_row_[row], last[begin]);
    }
  }
  first_run_[rows_] = static_cast<int>(runs_.size());
}

// The list returned is refilled by the next call, so a caller must be done with it by then.
const std::vector<Area>& Cover::seen_parts(const Area& area, int index) {
  parts_.clear();
  const Area inside = area.within({0, 0, width_, height_});
  if (inside.empty()) return parts_;
  const Area blocks = blocks_touching(inside);
  // The runs of a row that reach into the area's columns, in order.
  const auto runs_of = [&](int row) {
    // The row's last run ends at `columns_`, beyond `blocks.left`, so the search stops within the
    // row.
    const Run* run = &runs_[first_run_[row]];
    while (run->end <= blocks.left) ++run;
    return run;
  };

  bool hidden_anywhere = false;
  for (int row = blocks.top; row < blocks.bottom && !hidden_anywhere; ++row) {
    if (last_in_row_[row] <= index) continue;
    for (const Run* run = runs_of(row);; ++run) {
      if (run->last > index) {
        hidden_anywhere = true;
        break;
      }
      if (run->end >= blocks.right) break;
    }
  }
  if (!hidden_anywhere) {
    parts_.push_back(area);
    return parts_;
  }

  // Row by row of blocks, the runs of seen blocks; a run just under one of the same width grows that one downward.
  // The parts that reach down to the row, left to right, are the ones it may grow.
  open_.clear();
  for (int row = blocks.top; row < blocks.bottom; ++row) {
    const int top = std::max(row * block, inside.top), bottom = std::min((row + 1) * block, inside.bottom);
    still_open_.clear();
    // Spans and open parts both go left to right, so this only moves forward.
    std::size_t above = 0;
    const Run* run = runs_of(row);
    for (int column = blocks.left; column < blocks.right;) {
      if (run->last > index) {
        column = run++->end;
        continue;
      }
      // The row's last run can leave `run` past its row, so `column` is tested before `run` is
      // read.
      const int first = column;
      while (column < blocks.right && run->last <= index) column = run++->end;
      const Area span{std::max(first * block, inside.left), top, std::min(column * block, inside.right), bottom};
      while (above < open_.size() && parts_[open_[above]].left < span.left) ++above;
      if (above < open_.size() && parts_[open_[above]].left == span.left && parts_[open_[above]].right == span.right) {
        parts_[open_[above]].bottom = span.bottom;
        still_open_.push_back(open_[above]);
      } else {
        still_open_.push_back(parts_.size());
        parts_.push_back(span);
      }
    }
    // Parts that did not grow in this row drop out, so none is stretched across a gap. One hidden
    // block in the middle of nine leaves four parts: the full row above, one block on either side,
    // and the full row below.
    open_.swap(still_open_);
  }
  return parts_;
}

}  // namespace tolvane
