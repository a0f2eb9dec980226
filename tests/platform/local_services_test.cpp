#include "platform/services/local_services.h"

#include <gmock/gmock.h>

#include "platform/files/memory_files.h"
#include "platform/headless_system.h"

namespace tolvane {
namespace {

using testing::ElementsAre;
using Row = LeaderboardRow;

class OfflineServices : public testing::Test {
 protected:
  Services& restart(PresentServices present = {.phone = true, .steam = true, .consoles = true}) {
    // emplace destroys the old LocalServices before making the new one, so references from an
    // earlier restart must not be used any more.
    return local.emplace(files, system, present).services();
  }

  Answer answer_to(RequestId request) {
    for (const Answer& answer : inbox.take_due()) {
      // The inbox may hold answers to several requests, so the id picks the right one.
      if (answer.number("id") == request) return answer;
    }
    ADD_FAILURE() << "no answer";
    return {};
  }

  std::vector<Row> rows_of(RequestId request) { return leaderboard_rows(answer_to(request), files.formats()).value(); }

  MemoryFiles files;
  HeadlessSystem system;
  Inbox inbox;
  // Declared last and so destroyed first, while the files and system it was given still exist.
  std::optional<LocalServices> local;
};

TEST_F(OfflineServices, AStatGrowsAcrossRestartsUntilItsAchievementWithoutAWriteForEachGem) {
  Services& first = restart();
  for (int gem = 0; gem < 9; ++gem) {
    first.steam.count_toward("gems", 10, "rich", 100);
    first.xbox.send_event("ItemCollected", "", {10, 0});
  }
  // Nine gems make 90 of 100, and nothing is written yet; the restart below is what brings them to
  // the files.
  EXPECT_TRUE(files.contents.empty());
  EXPECT_FALSE(first.steam.is_unlocked("rich"));

  Steam& steam = restart().steam;
  steam.count_toward("gems", 10, "rich", 100);
  // 90 + 10 reaches 100 with the first call, and this second one must not push the stat beyond it.
  steam.count_toward("gems", 10, "rich", 100);
  EXPECT_EQ(steam.stat("gems"), 100);
  EXPECT_THAT(files.contents["services/steam.ini"], testing::HasSubstr("rich=1"));
  EXPECT_THAT(files.contents["services/xbox.ini"], testing::HasSubstr("value1=90"));
}

TEST_F(OfflineServices, AbsentOnesLeaveNoTrace) {
  Services& services = restart({});
  services.steam.unlock("rich");
  services.playstation.unlock_trophy(9);
  services.ads.show_interstitial(inbox);
  // Shutting down is when gathered stats would be written, so the files are checked only after it.
  local.reset();
  EXPECT_TRUE(files.contents.empty());
  EXPECT_TRUE(inbox.take_due().empty());
}

TEST_F(OfflineServices, BoardsRankEveryFinishedRun) {
  // Each score is uploaded after a fresh restart, and the names number the runs: 900 came second,
  // so it belongs to Kelm 2.
  for (int score : {300, 900, 100, 500}) restart().steam.upload_score("normal", score);
  Steam& steam = restart().steam;
  EXPECT_THAT(rows_of(steam.download_scores(inbox, "normal", 1, 2)),
              ElementsAre(Row{"Kelm 2", 900, 1}, Row{"Kelm 4", 500, 2}));
  // The offsets 0 to 1 count from the latest run, which scored 500 at rank 2, so ranks 2 and 3
  // come back.
  EXPECT_THAT(rows_of(steam.download_scores_around_user(inbox, "normal", 0, 1)),
              ElementsAre(Row{"Kelm 4", 500, 2}, Row{"Kelm 1", 300, 3}));
  EXPECT_THAT(rows_of(steam.download_friends_scores(inbox, "retro")), ElementsAre());
}

TEST_F(OfflineServices, AMalformedBoardGivesNoRows) {
  for (const std::string& entries : std::vector<std::string>{
           "", "[]", R"({"entries": 3})", R"({"entries": [7]})", R"({"entries": [{"name": 1, "score": 1, "rank": 1}]})",
           R"({"entries": [{"name": "a", "score": 1, "rank": 1}, {"name": "b", "score": 1e99, "rank": 2}]})",
           std::string(20'000, '[') + std::string(20'000, ']')}) {
    EXPECT_FALSE(leaderboard_rows({AnswerChannel::steam, {{"entries", entries}}}, files.formats()))
        << entries.substr(0, 80);
  }
}

TEST_F(OfflineServices, TheCloudHandsBackItsCopyOnlyWhenTheLocalFileIsGone) {
  CloudSaveService& cloud = restart().cloud;
  files.contents["Game.ini"] = "uploaded";
  cloud.upload(inbox, "Game.ini", "");
  files.contents["Game.ini"] = "newer";
  // A status above 0 means the local file stays in use, even though it differs from the uploaded
  // copy.
  EXPECT_GT(answer_to(cloud.synchronise(inbox, "Game.ini")).number("status"), 0);

  files.contents.erase("Game.ini");
  // Only with the local file gone does the status become 0, with the saved text in the
  // description.
  const Answer answer = answer_to(cloud.synchronise(inbox, "Game.ini"));
  EXPECT_EQ(answer.number("status"), 0);
  EXPECT_EQ(answer.text("description"), "uploaded");
}

}  // namespace
}  // namespace tolvane
