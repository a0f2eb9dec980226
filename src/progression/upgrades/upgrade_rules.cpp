/*
 * Moves gems from the wallet into a row and turns a paid row into a level. A screen asks whether a
 * pour may start, pours once a frame until told that the row is full, and then grants the level.
 */
#include "progression/upgrades/upgrade_rules.h"

namespace tolvane {
namespace {

struct Opening {
  UpgradeRow maxed, opens;
};
constexpr Opening openings[] = {
    {UpgradeRow::ExtraGem, UpgradeRow::HugeGem},
    {UpgradeRow::FireRate, UpgradeRow::TwinAxesUnlock},
};

}  // namespace

int price_step_of(UpgradeRow row, bool phone_screen) {
  return phone_screen && row == UpgradeRow::MaximumLife ? phone_life_price_step : price_step;
}

bool can_start_pour(const Upgrade& row, int wallet) {
  return !row.locked && !row.at_maximum() && wallet >= row.total_gem;
}

int percent_paid(const Upgrade& row) {
  if (row.gem_spend <= 0 || row.total_gem <= 0) return 0;
  // Integer division rounds down, so 250 gems of 2000 show as 12 and 100 appears only when the
  // price is met.
  return row.gem_spend * 100 / row.total_gem;
}

bool pour_gems(Upgrade& row, int& wallet) {
  // The frame that reports a full row takes no gems: a price of 500 gives ten true results, then a
  // false.
  if (row.gem_spend >= row.total_gem) return false;
  wallet -= gems_per_pour_frame;
  row.gem_spend += gems_per_pour_frame;
  return true;
}

int level_up(UpgradeTable& table, UpgradeRow row, int step) {
  Upgrade& bought = table[row];
  bought.gem_spend = 0;
  const int level = ++bought.level;
  bought.total_gem += level * step;  // also past the maximum, where it is saved but never shown
  for (const Opening& opening : openings) {
    // Checked after the level has gone up, so the purchase that reaches the maximum opens the
    // other row at once.
    if (opening.maxed == row && bought.at_maximum()) table[opening.opens].locked = false;
  }
  return level;
}

}  // namespace tolvane
