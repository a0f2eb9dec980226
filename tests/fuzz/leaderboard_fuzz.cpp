// The leaderboard's answer, which comes from outside: its rows, as the desktop title menu takes them.

#include <nlohmann/json.hpp>

#include "fuzz_game.h"
#include "platform/files/library_formats.h"
#include "runtime/host/services.h"

namespace tolvane::fuzz {
namespace {

Answer board_answer(std::string entries) {
  return {AnswerChannel::steam, {{"id", 1.0}, {"entries", std::move(entries)}}};
}

}  // namespace

void write_seeds(const std::string& folder) {
  Machine machine;
  Steam& steam = machine.start(desktop_edition).services().steam;
  for (int score : {1200, 90'000, 0, 4500}) steam.upload_score("kelm_leadboards", score);
  const auto write_answer = [&](const std::string& name, RequestId request) {
    for (const Answer& answer : machine.game().inbox().take_due()) {
      if (answer.replies_to(request)) write_seed(folder, name, *answer.text("entries"));
    }
  };
  write_answer("top", steam.download_scores(machine.game().inbox(), "kelm_leadboards", 1, 10));
  write_answer("around", steam.download_scores_around_user(machine.game().inbox(), "kelm_leadboards", 1, 1));
  write_answer("empty", steam.download_friends_scores(machine.game().inbox(), "kelm_leadboards_retro"));
}

void read_input(const std::string& input) {
  const auto rows = leaderboard_rows(board_answer(input), library_formats());
  if (!rows) return;

  // Written again as an answer, the rows must read back as they are.
  nlohmann::json entries = nlohmann::json::array();
  for (const LeaderboardRow& row : *rows)
    entries.push_back({{"name", row.name}, {"score", row.score}, {"rank", row.rank}});
  const std::string again = nlohmann::json{{"entries", entries}}.dump();
  require(leaderboard_rows(board_answer(again), library_formats()) == rows, "the rows to read back as they were");
}

}  // namespace tolvane::fuzz
