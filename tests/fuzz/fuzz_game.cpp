/*
 * Runs the game headless for the fuzz targets and supplies the checks that they share. Machine
 * keeps the save files and builds a new game over them at each start, so progress that outlives a
 * restart has passed through those files. The content is loaded once and shared by all the games
 * of the process. The checks end in require, whose abort is how libFuzzer notices a failing input.
 */
#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/state/state_fields.h"
#include "platform/assets.h"

namespace tolvane::fuzz {
namespace {

// Those beside the program's folder, as the game finds them, unless TOLVANE_ASSETS names a folder: a fuzzing build
// borrows those of the ordinary build.
Result<std::string> assets_folder() {
  if (const char* named = std::getenv("TOLVANE_ASSETS")) return std::string(named);
  return find_assets();
}

const Content& content() {
  // A static local is filled at the first call only, which spares the many games of a fuzzing run
  // a reload.
  static const Content loaded = [] {
    // Stands when no folder is found; a folder that fails to load replaces it with its own reason.
    Result<Content> found = Failure{"no assets"};
    if (const Result<std::string> folder = assets_folder()) found = load_content(*folder);
    if (!found) {
      std::fprintf(stderr, "cannot load the game: %s\n", found.failure().reason.c_str());
      std::abort();
    }
    return std::move(*found);
  }();
  return loaded;
}

}  // namespace

void write_seed(const std::string& folder, const std::string& name, std::string_view text) {
  std::filesystem::create_directories(folder);
  // Binary mode keeps the line ends as they are, and a seed of the same name is overwritten.
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << text;
}

Texts texts_of(const MemoryFiles& files, std::initializer_list<std::string_view> names) {
  Texts texts;
  for (std::string_view name : names) {
    if (const auto found = files.contents.find(name); found != files.contents.end()) texts.insert(*found);
  }
  return texts;
}

void require_same(const Texts& before, const Texts& after, const char* promise) {
  // The loop only prints; the comparison after it decides, and also catches a file that stands in
  // `before` alone.
  for (const auto& [name, text] : after) {
    const auto found = before.find(name);
    if (found != before.end() && found->second == text) continue;
    std::fprintf(stderr, "%s was\n%s\n-- and is\n%s\n--\n", name.c_str(),
                 found == before.end() ? "missing" : found->second.c_str(), text.c_str());
    break;
  }
  require(before == after, promise);
}

void give_progress(GlobalState& state) {
  state.mylevel[0].level_coins = state.mylevel[17].level_coins = 3;
  state.bosslevel[0].boss_state = BossState::beaten;
  state.bosslevel[1].boss_state = BossState::open;
  state.money = 12'345;
  state.coin_collected = 40;
  state.kelm_life = 2;
  state.current_weapon = WeaponKind::axe;
  state.current_power = 2;
  state.got_protection = state.see_secret = true;
  // Brings multi-byte UTF-8 text into the seeds.
  state.PlayerName = "Kelm 勇者";
  // Stays within what require_sound_tables accepts: level 1 of 3, and 600 paid of 4000.
  state.upgrade[UpgradeRow::MaximumLife] = {.level = 1, .max_level = 3, .gem_spend = 600, .total_gem = 4000};
  state.upgrade[UpgradeRow::RangeUp].level = 5;
  state.upgrade[UpgradeRow::StartShield].locked = false;
  state.effect_volume = Volume(8);
  state.language = Language::german;
  state.profile = KeyboardProfile::up_jumps;
  state.is_fullscreen = state.vibration = true;
}

void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  // Unlike assert, this also works in builds that define NDEBUG.
  std::abort();
}

void require_in_range(const GlobalState& state, std::initializer_list<std::string_view> fields) {
  for (std::string_view name : fields) {
    const StateField* field = find_state_field(name);
    // A misspelt name fails here instead of being skipped unchecked.
    require(field != nullptr, "the field is known");
    const double value = field->get(state);
    // Written so that NaN fails too: both comparisons are false for it and the loop doesn't go on.
    if (value >= field->least && value <= field->most) continue;
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%.*s is %g\n", static_cast<int>(name.size()), name.data(), value);
    require(false, "each field within its range");
  }
}

void require_sound_tables(const Progress& progress) {
  for (const LevelRow& row : progress.mylevel) {
    require(row.level_coins >= 0 && row.level_coins <= coins_per_level, "a level's coins within 0 to 3");
  }
  for (const BossRow& row : progress.bosslevel) {
    require(row.boss_state >= BossState::locked && row.boss_state <= BossState::beaten, "a boss state that exists");
  }
  for (int row = 0; row < upgrade_count; ++row) {
    const Upgrade& upgrade = progress.upgrade.rows[row];
    require(upgrade.level >= 0 && upgrade.level <= upgrade.max_level, "an upgrade's level within its maximum");
    require(upgrade.max_level <= upgrade_DB().rows[row].max_level, "an upgrade's maximum within the table's");
    require(upgrade.total_gem >= 1 && upgrade.gem_spend >= 0 && upgrade.gem_spend <= upgrade.total_gem,
            "no more paid toward an upgrade than its price");
  }
}

Game& Machine::start(const Edition& edition) {
  // The old game holds a pointer to the old services, so it has to go before they are replaced.
  // References from an earlier start are dead after this.
  end();
  services_.emplace(folder_, system, services_of(edition));
  return game_.emplace(edition, all_kinds(), content(), Host{&system, &folder_, &services_->services()}, 1);
}

Game& Machine::start_phone() {
  Game& game = start(phone_edition);
  game.spawn(phone_edition.phone_services);
  return game;
}

void Machine::end() {
  // The game goes first, while the services it points to still exist.
  game_.reset();
  services_.reset();
}

void Machine::run(int frames) {
  // Needs a started game; a count of 0 or less passes no frame.
  for (; frames > 0; --frames) game_->advance({});
}

}  // namespace tolvane::fuzz
