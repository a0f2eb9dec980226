/*
 * Keeps the catalogue of upgrades in one constant table and hands out its two halves separately.
 * `upgrade_DB` copies the changing half of each row into a fresh table for the game to own, while
 * `upgrade_texts` refers to the fixed half in place. Both go by position, so the catalogue and
 * `UpgradeRow` must keep the same order.
 */
#include "frame/state/upgrades.h"

#include <algorithm>

namespace tolvane {
namespace {

// One upgrade as it starts out, beside the texts that never change and so stay out of
// `UpgradeTable`.
struct Row {
  Upgrade unbought;
  UpgradeTexts texts;
};

// Only the position ties a row to its enumerator: `ContractOfReaper` is 7 and so the eighth entry.
// Level and gems paid are left at 0, and a row is unlocked unless it says otherwise.
constexpr Row rows[upgrade_count] = {
    {{.max_level = 3, .total_gem = 2000},
     {"upgrade.maximum_life.name"_text, "upgrade.maximum_life.flavour"_text, "upgrade.maximum_life.description"_text}},
    {{.max_level = 5, .total_gem = 1800},
     {"upgrade.extra_gem.name"_text, "upgrade.extra_gem.flavour"_text, "upgrade.extra_gem.description"_text}},
    {{.max_level = 3, .total_gem = 2200},
     {"upgrade.extra_time.name"_text, "upgrade.extra_time.flavour"_text, "upgrade.extra_time.description"_text}},
    {{.max_level = 7, .total_gem = 2500},
     {"upgrade.range_up.name"_text, "upgrade.range_up.flavour"_text, "upgrade.range_up.description"_text}},
    {{.max_level = 7, .total_gem = 2500},
     {"upgrade.fire_rate.name"_text, "upgrade.fire_rate.flavour"_text, "upgrade.fire_rate.description"_text}},
    {{.max_level = 1, .total_gem = 7000},
     {"upgrade.huge_gem.name"_text, "upgrade.huge_gem.flavour"_text, "upgrade.huge_gem.description"_text}},
    {{.max_level = 2, .total_gem = 3000},
     {"upgrade.sharpening_stone.name"_text, "upgrade.sharpening_stone.flavour"_text,
      "upgrade.sharpening_stone.description"_text}},
    {{.max_level = 1, .locked = true, .total_gem = 5000},
     {"upgrade.contract_of_reaper.name"_text, "upgrade.contract_of_reaper.flavour"_text,
      "upgrade.contract_of_reaper.description"_text}},
    {{.max_level = 1, .total_gem = 12000},
     {"upgrade.twin_axes.name"_text, "upgrade.twin_axes.flavour"_text, "upgrade.twin_axes.description"_text}},
    {{.max_level = 1, .locked = true, .total_gem = 15000},
     {"upgrade.shield.name"_text, "upgrade.shield.flavour"_text, "upgrade.shield.description"_text}},
    {{.max_level = 1, .total_gem = 5000},
     {"upgrade.magic_glasses.name"_text, "upgrade.magic_glasses.flavour"_text,
      "upgrade.magic_glasses.description"_text}},
    {{.max_level = 1, .total_gem = 7500},
     {"upgrade.power_up.name"_text, "upgrade.power_up.flavour"_text, "upgrade.power_up.description"_text}},
};

}  // namespace

// Returns copies, so purchases made in one table leave the catalogue and other tables alone.
UpgradeTable upgrade_DB() {
  UpgradeTable table;
  std::ranges::transform(rows, table.rows.begin(), &Row::unbought);
  return table;
}

// The row is not checked and must be one of the enumerators. The reference stays valid for the
// whole run.
const UpgradeTexts& upgrade_texts(UpgradeRow row) { return rows[static_cast<int>(row)].texts; }

// Locked rows count as well: the answer stays false until `ContractOfReaper` and `StartShield`
// have also reached their level.
bool check_endgame_upgrade(const UpgradeTable& table) { return std::ranges::all_of(table.rows, &Upgrade::at_maximum); }

}  // namespace tolvane
