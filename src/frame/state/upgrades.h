#pragma once

#include <array>

#include "runtime/core/name.h"

namespace tolvane {

// A row's number is also the frame of its icon.
enum class UpgradeRow {
  MaximumLife,
  ExtraGem,
  ExtraTime,
  RangeUp,
  FireRate,
  HugeGem,
  SharpeningStone,
  ContractOfReaper,
  TwinAxesUnlock,
  StartShield,
  MagicGlasses,
  PowerUp,
};
inline constexpr int upgrade_count = 12;

// The part of a row that changes and is saved.
struct Upgrade {
  int level = 0;
  int max_level = 1;
  bool locked = false;
  int gem_spend = 0;  // paid toward the next level
  int total_gem = 0;  // the price of the next level

  bool at_maximum() const { return level >= max_level; }
  friend bool operator==(const Upgrade&, const Upgrade&) = default;
};

struct UpgradeTable {
  std::array<Upgrade, upgrade_count> rows;

  Upgrade& operator[](UpgradeRow row) { return rows[static_cast<int>(row)]; }
  const Upgrade& operator[](UpgradeRow row) const { return rows[static_cast<int>(row)]; }
  friend bool operator==(const UpgradeTable&, const UpgradeTable&) = default;
};

struct UpgradeTexts {
  TextId name;
  TextId flavour;
  TextId description;
};

// The table with nothing bought.
UpgradeTable upgrade_DB();
const UpgradeTexts& upgrade_texts(UpgradeRow row);
// Whether everything is bought.
bool check_endgame_upgrade(const UpgradeTable& table);

}  // namespace tolvane
