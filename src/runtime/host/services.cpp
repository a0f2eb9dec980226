/*
 * Builds the logic that the service interfaces share: achievement progress on top of the virtual
 * Steam calls, and the parsing of leaderboard answers and publisher settings. Leaderboard rows are
 * taken all or none, while settings fall back to empty strings one by one.
 */
#include "runtime/host/services.h"

#include "runtime/core/lines.h"
#include "runtime/host/formats.h"

namespace tolvane {
namespace {

std::optional<int> whole_member(const Json& object, std::string_view name) {
  const double* number = object.member<double>(name);
  return number ? as_whole(*number) : std::nullopt;
}

}  // namespace

void Steam::unlock(std::string_view achievement) {
  if (!is_unlocked(achievement)) set_achievement(achievement);
}

// With a stat of 8, an amount of 3 and a goal of 10, it stores 11 and unlocks. The stat is not
// capped at the goal, and stops growing once the achievement is unlocked.
void Steam::count_toward(std::string_view stat_name, int amount, std::string_view achievement, int goal) {
  if (is_unlocked(achievement)) return;
  int count = stat(stat_name) + amount;
  set_stat(stat_name, count);
  if (count >= goal) set_achievement(achievement);
}

std::optional<std::vector<LeaderboardRow>> leaderboard_rows(const Answer& answer, const Formats& formats) {
  Result<Json> document = formats.parse_json(answer.text("entries").value_or(""));
  const Json::Array* entries = document ? document->member<Json::Array>("entries") : nullptr;
  // No list gives nullopt, but an empty list gives an empty vector, so callers can tell a bad
  // answer from a board without rows.
  if (!entries) return std::nullopt;

  std::vector<LeaderboardRow> rows;
  for (const Json& entry : *entries) {
    const std::string* name = entry.member<std::string>("name");
    std::optional<int> score = whole_member(entry, "score");
    std::optional<int> rank = whole_member(entry, "rank");
    if (!name || !score || !rank) return std::nullopt;
    rows.push_back({*name, *score, *rank});
  }
  return rows;
}

ServiceSettings read_service_settings(std::string_view ini_text, const Formats& formats) {
  Result<IniDocument> document = formats.parse_ini(ini_text);
  // Text that does not parse leaves every setting empty.
  if (!document) return {};
  auto setting = [&](std::string_view section, std::string_view key) {
    return std::string(document->text(section, key).value_or(""));
  };
  return {
      .publisher_id = setting("ads", "publisher_id"),
      .analytics_key_android = setting("analytics", "android_key"),
      .analytics_key_ios = setting("analytics", "ios_key"),
      .xbox_config_id = setting("xbox", "config_ID"),
      .xbox_game_id = setting("xbox", "Game_ID"),
      .store_page_android = setting("pages", "android_store"),
      .store_page_ios = setting("pages", "ios_store"),
      .privacy_page = setting("pages", "privacy"),
      .social_page = setting("pages", "social"),
  };
}

}  // namespace tolvane
