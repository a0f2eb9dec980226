#pragma once

#include "frame/state/global_state.h"

namespace tolvane {

// How every upgrade screen sells a level: gems pour into the row fifty at a time, and the level is granted on the
// frame after the last of them. Screens differ only in how much dearer each level makes the next.
inline constexpr int gems_per_pour_frame = 50;
inline constexpr int price_step = 500;              // times the level just bought
inline constexpr int phone_life_price_step = 2000;  // the phone's Maximum Life grows faster, and gives a life at once

// The price of each next level grows by the level bought times this.
int price_step_of(UpgradeRow row, bool phone_screen);

// Whether a pour may start: the row is open, below its maximum, and the wallet holds the whole price, whatever part of
// it an earlier pour has paid already.
bool can_start_pour(const Upgrade& row, int wallet);

// The part of the price still to pay.
inline int price_left(const Upgrade& row) { return row.total_gem - row.gem_spend; }

// Whole percent of the price paid so far.
int percent_paid(const Upgrade& row);

// One frame of a pour. True while gems are still going in; false on the frame on which the row is paid in full.
bool pour_gems(Upgrade& row, int& wallet);

// Grants the next level of a paid row and makes the one after dearer. Maxing Extra Gem opens Huge Gem, and maxing
// Fire Rate opens Twin Axes. Returns the new level.
int level_up(UpgradeTable& table, UpgradeRow row, int step);

}  // namespace tolvane
