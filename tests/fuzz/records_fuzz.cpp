// What the local services remember: "services/store.ini", the packs handed over and not yet saved, and
// "services/steam.ini", whose runs fill the leaderboards. Each input is put in both.

#include <algorithm>

#include "frontend/store/purchases.h"
#include "fuzz_game.h"
#include "platform/files/library_formats.h"
#include "runtime/host/services.h"

namespace tolvane::fuzz {
namespace {

constexpr std::string_view store_file = "services/store.ini";
constexpr std::string_view steam_file = "services/steam.ini";
constexpr std::string_view board = "kelm_leadboards";
constexpr int board_rows = 10;

// Takes what is due in the inbox and returns the rows that answer the request, passing over other
// answers. A missing or malformed answer ends the program.
std::vector<LeaderboardRow> rows_of(Game& game, RequestId request) {
  for (const Answer& answer : game.inbox().take_due()) {
    if (!answer.replies_to(request)) continue;
    const auto rows = leaderboard_rows(answer, library_formats());
    require(rows.has_value(), "the board's own answer to be well formed");
    return *rows;
  }
  require(false, "the board to answer");
  // Not reached, as the require above aborts; it only gives the function a value to return.
  return {};
}

// Equal scores still get ranks of their own, such as 1 and 2. Lists of no row or one row pass.
void require_ranked(const std::vector<LeaderboardRow>& rows) {
  for (std::size_t row = 1; row < rows.size(); ++row) {
    require(rows[row].rank == rows[row - 1].rank + 1, "ranks to follow one another");
    require(rows[row].score <= rows[row - 1].score, "the best scores first");
  }
}

void check_store(const std::string& input) {
  Machine machine;
  machine.files.contents[std::string(store_file)] = input;
  Game& game = machine.start_phone();
  int owed = 0;
  // Summed before anything is handed over, so the expected money doesn't depend on the code under
  // test.
  for (const GemPack& pack : gem_packs) owed += game.services().purchases.is_purchased(pack.product) ? pack.gems : 0;
  recover_gem_packs(game);
  // Gives the services frames in which to answer before the money is counted.
  machine.run(3);
  require(game.state.money == Progress().money + owed, "each pack that is owned to be handed over");
  // The restart drops the game's state, so the sum has to come from the save file.
  require(machine.start_phone().state.money == Progress().money + owed, "the packs handed over to be saved");
}

void check_boards(const std::string& input) {
  Machine machine;
  machine.files.contents[std::string(steam_file)] = input;
  Steam& steam = machine.start(desktop_edition).services().steam;
  require_ranked(rows_of(machine.game(), steam.download_scores(machine.game().inbox(), board, 1, board_rows)));
  require_ranked(rows_of(machine.game(), steam.download_friends_scores(machine.game().inbox(), board)));

  constexpr int latest = 77'777;
  // Uploaded whatever the input held: even if that has a better run, the player's entry must
  // become 77777.
  steam.upload_score(board, latest);
  // Ends the program that `steam` belongs to, so the score must be read back from the file,
  // through the new reference.
  Steam& restarted = machine.start(desktop_edition).services().steam;
  // With 0 rows before and 0 after, only the player's own row may come back.
  const std::vector<LeaderboardRow> around =
      rows_of(machine.game(), restarted.download_scores_around_user(machine.game().inbox(), board, 0, 0));
  require(around.size() == 1 && around[0].score == latest, "the latest run to be the player's own entry");
}

}  // namespace

void write_seeds(const std::string& folder) {
  Machine machine;
  Game& game = machine.start_phone();
  // One pack is bought twice and another once, so the seed also covers a repeated purchase.
  game.services().purchases.acquire(game.inbox(), gem_packs[2].product, "");
  game.services().purchases.acquire(game.inbox(), gem_packs[2].product, "");
  game.services().purchases.acquire(game.inbox(), gem_packs[5].product, "");
  write_seed(folder, "store.ini", machine.files.contents.at(std::string(store_file)));

  Steam& steam = machine.start(desktop_edition).services().steam;
  // Out of order and with a 0 among them, so that the ranking has work to do.
  for (int score : {1200, 90'000, 0, 4500}) steam.upload_score(board, score);
  steam.upload_score("kelm_leadboards_hardcore", 300);
  steam.unlock("ACH_FIRST_BOSS");
  steam.count_toward("gems", 40, "ACH_RICH", 1000);
  // The records are written as the program ends, so this must come before the file is read;
  // `steam` is dead afterwards.
  machine.end();
  write_seed(folder, "steam.ini", machine.files.contents.at(std::string(steam_file)));
}

void read_input(const std::string& input) {
  // Each check builds its own machine, so neither sees files that the other wrote.
  check_store(input);
  check_boards(input);
}

}  // namespace tolvane::fuzz
