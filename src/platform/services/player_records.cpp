/*
 * Keeps scores, stats, achievements, event totals and trophies as counts in a Record, with a
 * section for each board, event or kind. A score goes in under the next run number; a download
 * sorts the board's runs afresh, cuts out the wanted ranks and posts them as JSON text under the
 * request's id. Scores, achievements and trophies are saved at once, while stats and events go
 * through save_now_and_then.
 */
#include "platform/services/player_records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tolvane {
namespace {

// On one board. Past it, a new run takes the place of the latest.
constexpr int most_runs = 2000;

std::string run_key(int number) { return "run" + std::to_string(number); }

}  // namespace

bool LocalSteam::is_unlocked(std::string_view achievement) const {
  return record_.get("achievements", achievement) > 0;
}

void LocalSteam::set_achievement(std::string_view achievement) {
  system_.log("Achievement unlocked: " + std::string(achievement));
  record_.set("achievements", achievement, 1);
  record_.save();
}

int LocalSteam::stat(std::string_view name) const { return record_.get("stats", name); }

void LocalSteam::set_stat(std::string_view name, int value) {
  record_.set("stats", name, value);
  record_.save_now_and_then();
}

// Capped on reading too, so a larger number in the file cannot lengthen the loop in best_first.
int LocalSteam::run_count(std::string_view board) const { return std::min(record_.get(board, "runs"), most_runs); }

void LocalSteam::upload_score(std::string_view board, int score) {
  // After 1999 runs this gives 2000. On a full board 2001 is cut back to 2000, so the new score
  // overwrites that run and is still the one with the highest number.
  const int number = std::min(run_count(board) + 1, most_runs);
  record_.set(board, "runs", number);
  record_.set(board, run_key(number), score);
  record_.save();
}

std::vector<LocalSteam::Run> LocalSteam::best_first(std::string_view board) const {
  std::vector<Run> runs;
  for (int number = 1, count = run_count(board); number <= count; ++number) {
    runs.push_back({number, record_.get(board, run_key(number))});
  }
  // Stable, so equal scores keep the older run ahead: scores 50, 80, 80 come out as runs 2, 3, 1.
  std::ranges::stable_sort(runs, std::greater(), &Run::score);
  return runs;
}

RequestId LocalSteam::download_scores(Inbox& inbox, std::string_view board, int first_rank, int last_rank) {
  const std::vector<Run> runs = best_first(board);
  nlohmann::json entries = nlohmann::json::array();
  // Ranks count from 1 and both ends are included; those outside the board are dropped, so an
  // empty board gives an empty list.
  for (int rank = std::max(first_rank, 1); rank <= last_rank && rank <= std::ssize(runs); ++rank) {
    const Run& run = runs[rank - 1];
    entries.push_back({{"name", "Kelm " + std::to_string(run.number)}, {"score", run.score}, {"rank", rank}});
  }
  const RequestId id = inbox.new_request();
  inbox.post({AnswerChannel::steam,
              {{"id", static_cast<double>(id)}, {"entries", nlohmann::json{{"entries", entries}}.dump()}}});
  return id;
}

RequestId LocalSteam::download_scores_around_user(Inbox& inbox, std::string_view board, int above, int below) {
  const std::vector<Run> runs = best_first(board);
  // The latest run is the one whose number equals the run count. At rank 5, with 2 above and 2
  // below, ranks 3 to 7 are asked for.
  const int rank = static_cast<int>(std::ranges::find(runs, run_count(board), &Run::number) - runs.begin()) + 1;
  return download_scores(inbox, board, rank - above, rank + below);
}

RequestId LocalSteam::download_friends_scores(Inbox& inbox, std::string_view board) {
  return download_scores(inbox, board, 1, most_runs);
}

void LocalXbox::send_event(std::string_view name, std::string_view, std::initializer_list<int> values) {
  record_.add(name, "sent", 1);
  int place = 0;
  // Sending the values 5 and 3 twice leaves sent at 2, value1 at 10 and value2 at 6.
  for (int value : values) record_.add(name, "value" + std::to_string(++place), value);
  record_.save_now_and_then();
}

void LocalPlayStation::unlock_trophy(int trophy) {
  const std::string number = std::to_string(trophy);
  if (record_.get("trophies", number) > 0) return;
  system_.log("Trophy unlocked: " + number);
  record_.set("trophies", number, 1);
  record_.save();
}

}  // namespace tolvane
