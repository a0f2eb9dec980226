/*
 * Reads and writes the permanent upgrades, which can come from two sources with the same fields
 * under different keys. `load_securemap` tries the secure map first and applies it at once. If
 * that can't be read, it spawns a `DbLoad`, which requests the save group file and fills the table
 * when the answer arrives.
 */
#include "frame/saves/upgrade_file.h"

#include "frame/saves/save_group.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr std::string_view file_name = upgrade_file_name;
constexpr std::string_view secure_file_name = "kelm_data.dat";
constexpr int answer_wait_frames = 300;

// Row 2's level is "Current Level" in section "Upgrade2" of the save file, but "Current Level2" in
// the secure map.
SaveFields::UpgradeKeys keys_ending(const std::string& suffix) {
  return {"Current Level" + suffix, "Max Level" + suffix, "Unlock Check" + suffix, "Gem Spend" + suffix,
          "Total Gem" + suffix};
}

void upgrade_keys(SaveFields& fields, GlobalState& state) {
  for (int row = 0; row < upgrade_count; ++row) {
    fields.section("Upgrade" + std::to_string(row));
    fields.upgrade(keys_ending(""), state.upgrade, row);
  }
}

// The secure map has no sections.
void secure_map_keys(SaveFields& fields, GlobalState& state) {
  for (int row = 0; row < upgrade_count; ++row) fields.upgrade(keys_ending(std::to_string(row)), state.upgrade, row);
}

}  // namespace

bool read_upgrades(std::string_view bytes, const Formats& formats, GlobalState& state) {
  const Result<IniDocument> document = formats.parse_ini(bytes.substr(0, bytes.find('\0')));
  return document && SaveFields::read(upgrade_keys, state, *document) > 0;
}

bool save_db(Game& game) {
  if (game.state.rogue) return false;
  start_group_save(game, file_name, upgrade_keys);
  return true;
}

void load_securemap(Game& game) {
  game.services().xbox.set_save_data_user();
  Json map;
  if (!game.services().secure_file.read_map(secure_file_name, map)) {
    game.spawn<DbLoad>();
    return;
  }
  // Copying the numbers into a document lets the same range checks serve the map. They go under
  // the empty section name, which is what `SaveFields` uses until a layout sets one.
  IniDocument numbers;
  for (const auto& [key, value] : *map.as<Json::Object>()) {
    if (const double* number = value.as<double>()) numbers.set("", key, *number);
  }
  SaveFields::read(secure_map_keys, game.state, numbers);
}

void DbLoad::create() {
  persistent = true;
  // The alarm removes the entity after this many frames, whether or not an answer has come.
  alarm[life_span].set(answer_wait_frames);
  load_db();
}

void DbLoad::load_db() {
  start_group_load(game(), file_name);
  request = state().loadid;
}

void DbLoad::async_save_load(const Answer& answer) {
  // Answers to saves arrive by the same event and are only logged. The entity's own request id
  // matters because any later group load overwrites `loadid`, and that load's answer isn't meant
  // for this table.
  if (take_save_answer(game(), answer) || !answer.replies_to(request)) return;
  if (const auto document = take_load_answer(game(), answer)) SaveFields::read(upgrade_keys, state(), *document);
}

}  // namespace tolvane
