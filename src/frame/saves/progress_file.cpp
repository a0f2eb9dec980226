/*
 * Saves and loads the phone's progress through a single layout, which also judges whether a text
 * is a progress file at all. Saving writes the local file, then starts the upload. A cloud copy is
 * requested separately and comes back later as an answer. Once checked, the copy replaces the
 * local file and is loaded from there, so local and cloud progress reach the state by the same
 * path. The request id in the global state ties an answer to its question.
 */
#include "frame/saves/progress_file.h"

#include "frame/contracts.h"
#include "frame/saves/save_fields.h"
#include "runtime/host/ini_file.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr std::string_view file_name = progress_file_name;
constexpr char section[] = "Data";
constexpr int highest_power = 3;

// The ranges here are the only check on stored values, for local and cloud files alike. Renaming a
// key makes existing files lose that value, since an unknown key is simply not read.
void progress_keys(SaveFields& fields, GlobalState& state) {
  fields.section(section);
  for (int row = 0; row < level_count; ++row) {
    fields.whole("Levels" + std::to_string(row), state.mylevel[row].level_coins, 0, coins_per_level);
  }
  for (int row = 0; row < world_count; ++row) {
    fields.whole("Boss Levels" + std::to_string(row), state.bosslevel[row].boss_state, BossState::locked,
                 BossState::beaten);
  }
  fields.whole("Total Gems", state.money, 0, SaveFields::plenty);
  fields.whole("Coin collected", state.coin_collected, 0, level_count * coins_per_level);
  // The upper end is the life of a fully upgraded player, taken from the upgrade table: a highest
  // level of 4 would allow 0 to 5.
  fields.whole("Kelm life", state.kelm_life, 0, 1 + upgrade_DB()[UpgradeRow::MaximumLife].max_level);
  fields.flag("Got Shield", state.got_protection);
  fields.flag("Got Glasses", state.see_secret);
  fields.flag("Got Shoes", state.speed_up);
  fields.flag("Barrier", state.barrier);
  fields.flag("Bleed", state.bleed);
  fields.whole("Current weapon", state.current_weapon, WeaponKind::dagger, WeaponKind::twin_axes);
  fields.flag("Got time", state.got_extra_time);
  fields.text("Player", state.PlayerName);
  fields.whole("Current power", state.current_power, 1, highest_power);
  // All rows share one section, so the row number goes into the key: row 2 has "Upgrade2Level",
  // "Upgrade2Max Level" and so on.
  for (int row = 0; row < upgrade_count; ++row) {
    const std::string name = "Upgrade" + std::to_string(row);
    fields.upgrade({name + "Level", name + "Max Level", name + "Unlock", name + "Gem Spend", name + "Total Gem"},
                   state.upgrade, row);
  }
}

IniFile progress_file(Game& game) { return {game.files(), game.system(), file_name, section}; }

bool has_phone_services(const Game& game) { return game.single<PhoneServices>() != nullptr; }

// Reads the text into a scratch state, so the game isn't touched while the copy is judged. One
// accepted key is enough; a text that parses but yields none is refused.
std::optional<IniDocument> as_progress_file(std::string_view text, const Formats& formats) {
  std::optional<IniDocument> document = parse_ini_with(section, text, formats);
  GlobalState trial;
  return document && SaveFields::read(progress_keys, trial, *document) > 0 ? document : std::nullopt;
}

}  // namespace

bool read_progress(std::string_view text, const Formats& formats, GlobalState& state) {
  const std::optional<IniDocument> document = parse_ini_with(section, text, formats);
  return document && SaveFields::read(progress_keys, state, *document) > 0;
}

bool mobile_cloudsave(Game& game) {
  if (!has_phone_services(game)) return false;
  // A cloud copy that is still on its way is now out of date.
  game.state.cloud_check_file = 0;
  // The local write comes first because the upload is given the file's name, not its contents. If
  // the write fails, nothing is uploaded.
  if (!progress_file(game).update(SaveFields::write(progress_keys, game.state))) return false;
  game.state.save_check_file = game.services().cloud.upload(game.inbox(), file_name, "General save game data");
  game.system().log("Game is SAVED");
  return true;
}

void mobile_cloudload(Game& game) {
  if (!has_phone_services(game)) return;
  const std::optional<IniDocument> document = progress_file(game).read();
  if (!document) return;

  GlobalState& state = game.state;
  // These three are reset so that a file lacking their keys doesn't leave earlier values behind.
  // Other fields keep what they hold when their key is missing or invalid.
  state.money = Progress().money;
  state.coin_collected = 0;
  state.PlayerName = "Guest";
  SaveFields::read(progress_keys, state, *document);
  // The maximum life isn't stored but follows from the upgrade level, so it must be set after the
  // read. Level 2 gives 3.
  state.max_life = 1 + state.level_of(UpgradeRow::MaximumLife);
}

void ask_for_cloud_copy(Game& game) {
  game.state.cloud_check_file = game.services().cloud.synchronise(game.inbox(), file_name);
  game.system().log("cloud_check_file = " + std::to_string(game.state.cloud_check_file));
}

void take_cloud_answer(Game& game, const Answer& answer) {
  const std::optional<double> status = answer.number("status");
  if (!answer.replies_to(game.state.cloud_check_file) || !status) return;

  if (*status < 0) game.system().show_message(game.tr("cloud.unavailable"_text));
  // Only a status of 0 goes on to the copy. A negative one has shown its message above, and a
  // positive one is passed over silently.
  if (*status != 0) return;
  const auto copy = as_progress_file(answer.text("description").value_or(""), game.files().formats());
  // Loading depends on the replacement having succeeded, because `mobile_cloudload` takes its
  // values from the file.
  if (copy && progress_file(game).replace(*copy)) mobile_cloudload(game);
}

}  // namespace tolvane
