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
  return {(inside.left + block - 1) / block, (inside.top + block - 1) / block,
          inside.right == width_ ? columns_ : inside.right / block,
          inside.bottom == height_ ? rows_ : inside.bottom / block};
}

Area Cover::blocks_touching(const Area& area) const {
  const Area inside = area.within({0, 0, width_, height_});
  if (inside.empty()) return {};
  return {inside.left / block, inside.top / block, (inside.right + block - 1) / block,
          (inside.bottom + block - 1) / block};
}

void Cover::paint_opaque(const Area& area, int index) {
  const Area blocks = blocks_within(area);
  for (int row = blocks.top; row < blocks.bottom; ++row) {
    std::fill_n(&last_at(blocks.left, row), std::max(blocks.width(), 0), index);
  }
}

void Cover::settle() {
  last_in_row_.assign(rows_, nobody);
  for (int row = 0; row < rows_; ++row) {
    last_in_row_[row] = *std::max_element(&last_at(0, row), &last_at(0, row) + columns_);
  }
}

const std::vector<Area>& Cover::seen_parts(const Area& area, int index) {
  parts_.clear();
  const Area inside = area.within({0, 0, width_, height_});
  if (inside.empty()) return parts_;
  const Area blocks = blocks_touching(inside);

  bool hidden_anywhere = false;
  for (int row = blocks.top; row < blocks.bottom && !hidden_anywhere; ++row) {
    if (last_in_row_[row] <= index) continue;
    for (int column = blocks.left; column < blocks.right; ++column) {
      if (last_at(column, row) > index) {
        hidden_anywhere = true;
        break;
      }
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
    std::size_t above = 0;
    for (int column = blocks.left; column < blocks.right;) {
      if (last_at(column, row) > index) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < blocks.right && last_at(column, row) <= index) ++column;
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
    open_.swap(still_open_);
  }
  return parts_;
}

}  // namespace tolvane
