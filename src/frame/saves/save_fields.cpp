/*
 * Runs a layout over the global state in one of two directions, chosen by whether there is a
 * source document. Without one, each field is added to a new document; with one, each field takes
 * its stored value if that is acceptable, and the accepted keys are counted.
 */
#include "frame/saves/save_fields.h"

#include <algorithm>

#include "runtime/core/lines.h"

namespace tolvane {

IniDocument SaveFields::write(Layout layout, GlobalState& state) {
  SaveFields fields(nullptr);
  layout(fields, state);
  return std::move(fields.written_);
}

int SaveFields::read(Layout layout, GlobalState& state, const IniDocument& document) {
  SaveFields fields(&document);
  layout(fields, state);
  return fields.keys_taken_;
}

// The range is tested on the stored double, before the cast to int. With a range of 0 to 3, both 7
// and 2.5 give back the old value and aren't counted. Writing does no range check.
int SaveFields::exchange(std::string_view key, int value, int least, int most) {
  if (!source_) {
    written_.set(section_, key, value);
    return value;
  }
  const std::optional<double> stored = source_->number(section_, key);
  if (!stored || *stored < least || *stored > most || !as_whole(*stored)) return value;
  ++keys_taken_;
  return static_cast<int>(*stored);
}

void SaveFields::volume(std::string_view key, Volume& field) {
  if (!source_) return written_.set(section_, key, field.gain());
  const std::optional<double> stored = source_->number(section_, key);
  if (!stored || *stored < 0 || *stored > 1) return;
  ++keys_taken_;
  field = Volume::nearest(*stored);
}

void SaveFields::text(std::string_view key, std::string& field) {
  if (!source_) return written_.set(section_, key, field);
  const std::optional<std::string_view> stored = source_->text(section_, key);
  if (!stored) return;
  ++keys_taken_;
  field = *stored;
}

void SaveFields::upgrade(const UpgradeKeys& keys, UpgradeTable& table, int row) {
  Upgrade& upgrade = table.rows[row];
  const int highest_level = upgrade_DB().rows[row].max_level;
  whole(keys.level, upgrade.level, 0, highest_level);
  // The level must be read first, as it is the lower limit here: at level 3 a stored maximum of 2
  // is refused.
  whole(keys.max_level, upgrade.max_level, std::max(upgrade.level, 1), highest_level);
  flag(keys.locked, upgrade.locked);

  // What was paid stands before the price in a file, but can only be judged against it.
  const int paid_before = upgrade.gem_spend;
  whole(keys.gem_spend, upgrade.gem_spend, 0, plenty);
  whole(keys.total_gem, upgrade.total_gem, 1, plenty);
  // With 500 paid against a price of 300, the earlier amount returns, capped at the price: 120
  // stays 120, but 400 becomes 300. The check on `source_` keeps writing from altering the state.
  if (source_ && upgrade.gem_spend > upgrade.total_gem) upgrade.gem_spend = std::min(paid_before, upgrade.total_gem);
}

}  // namespace tolvane
