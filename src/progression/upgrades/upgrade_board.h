#pragma once

#include "frame/state/global_state.h"
#include "runtime/draw/canvas.h"

// The board that every upgrade screen shows: twelve cells in three rows of four, and beside them the chosen row's name,
// flavour line, description, price, bar and pips.
namespace tolvane::upgrade_board {

// The candles round the chosen cell flicker through their frames.
inline constexpr int candle_frames = 4;
inline constexpr int candle_period = 8;

inline constexpr int columns = 4;
inline constexpr Vec grid_corner{208, 112};
inline constexpr double cell_pitch = 96;
inline constexpr double cell_size = 64;

inline constexpr Vec gems_icon_place{20, 20};
inline constexpr Vec money_place{114, 24};  // its right edge
inline constexpr Vec name_place{604, 120};
inline constexpr Vec flavour_place{604, 170};
inline constexpr Vec description_place{604, 200};
inline constexpr Vec price_place{736, 292};
inline constexpr Vec bar_start{630, 302};
inline constexpr Vec pips_start{612, 328};
inline constexpr double pip_pitch = 32;

Vec cell_corner(int cell);

// The cells, the gem icon, and a lock on each locked row.
void draw_cells(Canvas& canvas, const UpgradeTable& table);
// How much of the next level is paid, and the levels bought: full and dark orange once there are no more.
void draw_progress(Canvas& canvas, const Upgrade& row, int percent);

}  // namespace tolvane::upgrade_board
