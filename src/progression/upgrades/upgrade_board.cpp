/*
 * Draws the parts of the board that look the same on each screen: first the grid with its locks,
 * then the chosen row's bar and pips. Both functions only read the rows they are given, so paying
 * and levelling happen elsewhere.
 */
#include "progression/upgrades/upgrade_board.h"

namespace tolvane::upgrade_board {
namespace {

constexpr Vec lock_inset{8, 8};
constexpr int bar_slices = 100;
constexpr Colour bar_colour{124, 252, 0};
constexpr Colour full_bar_colour{255, 140, 0};

}  // namespace

// Cells count left to right, then down: cell 5 is column 1 of row 1, so its corner is {304, 208}.
Vec cell_corner(int cell) { return grid_corner + Vec{cell_pitch * (cell % columns), cell_pitch * (cell / columns)}; }

void draw_cells(Canvas& canvas, const UpgradeTable& table) {
  canvas.draw_sprite("upgrade"_sprite, 0, grid_corner);
  canvas.draw_sprite("upggems"_sprite, 0, gems_icon_place);
  for (int cell = 0; cell < upgrade_count; ++cell) {
    if (table.rows[cell].locked) canvas.draw_sprite("upgrade_lock"_sprite, 0, cell_corner(cell) + lock_inset);
  }
}

void draw_progress(Canvas& canvas, const Upgrade& row, int percent) {
  // A row at its maximum ignores the percentage, which drops to 0 once a level is granted and
  // would leave the bar empty.
  const int slices = row.at_maximum() ? bar_slices : percent;
  const Colour colour = row.at_maximum() ? full_bar_colour : bar_colour;
  for (int slice = 0; slice < slices; ++slice) {
    canvas.draw_sprite("upg_percent"_sprite, 0, bar_start + Vec{static_cast<double>(slice), 0}, {.colour = colour});
  }

  enum { unbought, bought, maxed };
  for (int pip = 0; pip < row.max_level; ++pip) {
    const Vec at = pips_start + Vec{pip_pitch * pip, 0};
    if (row.at_maximum()) {
      canvas.draw_sprite("upgrade_levels"_sprite, maxed, at);
      continue;
    }
    canvas.draw_sprite("upgrade_levels"_sprite, unbought, at);
    // Drawn over the unbought pip, so it has to come second.
    if (pip < row.level) canvas.draw_sprite("upgrade_levels"_sprite, bought, at);
  }
}

}  // namespace tolvane::upgrade_board
