/*
 * Checks that a game keeps what its player has won, and answers with a sentence about the first
 * loss found. Coins, beaten bosses and upgrade levels are condensed into a Standing, taken from
 * the game's memory and from its two files, and held against the best seen there so far. Memory is
 * looked at first, then the files, and last the ending, which is followed from room to room. The
 * bests last from call to call, so relaunched() must be called when the program starts anew: it
 * forgets those of memory and keeps those of the files.
 */
#include "monkey/progress_watch.h"

#include <algorithm>

#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/saves/progress_file.h"
#include "frame/saves/upgrade_file.h"

namespace tolvane {
namespace {

// Where the tables are still being read: at start-up, and on a title that reloads the upgrades for the next run.
bool loads_its_tables(RoomId room) { return room == RoomId::logo || room == RoomId::consent || room == RoomId::menu; }

const std::string* text_of(const MemoryFiles& files, std::string_view name) {
  const auto found = files.contents.find(name);
  return found == files.contents.end() ? nullptr : &found->second;
}

}  // namespace

ProgressWatch::Standing ProgressWatch::Standing::of(const GlobalState& state) {
  Standing standing;
  for (int row = 0; row < level_count; ++row) standing.coins[row] = state.mylevel[row].level_coins;
  for (int boss = 0; boss < world_count; ++boss)
    standing.beaten[boss] = state.bosslevel[boss].boss_state == BossState::beaten;
  for (int row = 0; row < upgrade_count; ++row) standing.levels[row] = state.upgrade.rows[row].level;
  return standing;
}

// Only the first fall is told, but every row is still gone through, so that `before` ends as the
// best of both throughout. With 30 coins before and 20 now, it tells of 30 to 20 and leaves 30 in
// place.
std::optional<std::string> ProgressWatch::Standing::falls_below(Standing& before, bool with_levels) const {
  std::optional<std::string> fall;
  const auto fell = [&](std::string what, int from, int to) {
    if (!fall) fall = what + " fell from " + std::to_string(from) + " to " + std::to_string(to);
  };
  for (int row = 0; row < level_count; ++row) {
    if (coins[row] < before.coins[row])
      fell("the best coins of level row " + std::to_string(row), before.coins[row], coins[row]);
    before.coins[row] = std::max(before.coins[row], coins[row]);
  }
  for (int boss = 0; boss < world_count; ++boss) {
    if (before.beaten[boss] && !beaten[boss] && !fall)
      fall = "the boss of world " + std::to_string(boss + 1) + " is no longer beaten";
    before.beaten[boss] = before.beaten[boss] || beaten[boss];
  }
  // Without levels, those in `before` stay untouched too: a Hardcore run's levels must not raise
  // the permanent best.
  for (int row = 0; with_levels && row < upgrade_count; ++row) {
    if (levels[row] < before.levels[row]) fell("upgrade row " + std::to_string(row), before.levels[row], levels[row]);
    before.levels[row] = std::max(before.levels[row], levels[row]);
  }
  return fall;
}

std::optional<std::string> ProgressWatch::look(const Game& game, const MemoryFiles& files) {
  if (auto fall = look_in_memory(game)) return "in the game, " + *fall;
  if (auto fall = look_on_disk(files)) return fall;
  return look_at_ending(game);
}

void ProgressWatch::relaunched() {
  in_memory_.reset();
  hardcore_.reset();
  hardcore_run_ = 0;
  ending_began_in_.reset();
  seen_through_ = false;
}

std::optional<std::string> ProgressWatch::look_in_memory(const Game& game) {
  if (loads_its_tables(game.room_id())) return std::nullopt;
  const Standing now = Standing::of(game.state);
  if (!in_memory_) in_memory_ = now;
  // A Hardcore run's table starts fresh, and from then on only grows; the permanent one waits for the title.
  const GameControl* control = game.single<GameControl>();
  const bool hardcore = game.state.rogue;
  // A new serial means a new run, whose fresh table would look like a fall beside the last run's.
  if (hardcore && control && control->id().serial != hardcore_run_) {
    hardcore_run_ = control->id().serial;
    hardcore_ = now;
  }
  if (hardcore && !hardcore_) hardcore_ = now;
  // Coins and bosses are held against the permanent best in Hardcore too; only the levels are left
  // out.
  if (auto fall = now.falls_below(*in_memory_, !hardcore)) return fall;
  if (hardcore) return now.falls_below(*hardcore_, true);
  return std::nullopt;
}

std::optional<std::string> ProgressWatch::look_on_disk(const MemoryFiles& files) {
  const auto look_at = [&](File& file, std::string_view name, auto read) -> std::optional<std::string> {
    const std::string* text = text_of(files, name);
    if (!text || *text == file.text) return std::nullopt;
    file.text = *text;
    // A fresh state for each reading: what this file does not hold has its starting value on both
    // sides and so cannot fall.
    GlobalState held;
    if (!read(*text, files.formats(), held)) return std::nullopt;
    const Standing now = Standing::of(held);
    if (!file.best) file.best = now;
    if (auto fall = now.falls_below(*file.best, true)) return "in " + std::string(name) + ", " + *fall;
    return std::nullopt;
  };
  if (auto fall = look_at(progress_file_, progress_file_name, read_progress)) return fall;
  return look_at(upgrade_file_, upgrade_file_name, read_upgrades);
}

std::optional<std::string> ProgressWatch::look_at_ending(const Game& game) {
  const RoomId room = game.room_id();
  // The ending room stays behind the results, which closed the ending, until the way on leaves it.
  if (room != RoomId::end) seen_through_ = false;
  if (game.every("GameOverSummary2"_kind).first()) {
    ending_began_in_.reset();
    seen_through_ = true;
  }
  // Any of three signs begins the ending. The last counts only until the results are seen, or
  // standing in the ending room would begin it again.
  const bool under_way = (game.state.world == world_count && game.single<ScreenShake>()) ||
                         game.every("EndgameFadeout"_kind).first() || (room == RoomId::end && !seen_through_);
  if (!ending_began_in_) {
    if (under_way) ending_began_in_ = room;
    return std::nullopt;
  }
  // The ending may stay in the room where it began or go on to the ending room; any other room is
  // a fault.
  if (room == *ending_began_in_ || room == RoomId::end) return std::nullopt;
  const std::string began = room_name(*ending_began_in_);
  ending_began_in_.reset();
  return "the ending begun in " + began + " came to " + room_name(room) + " without the results";
}

}  // namespace tolvane
