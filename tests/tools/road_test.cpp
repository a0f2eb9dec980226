/*
 * Builds hub states by hand and compares the point that next_hub_tap gives with the centre of a
 * button in hub_layout. The second argument maps a row to the times it has been played, so a test
 * can tell a row still worth playing from one given up. An empty optional stands for a hub with
 * nothing left to tap.
 */
#include "autoplay/road.h"

#include <gmock/gmock.h>

#include "progression/hub/hub_layout.h"

namespace tolvane {
namespace {

// A hub in which the first `won` rows paid every coin, the first `beaten` bosses have fallen, and `page` is shown.
GlobalState hub(int won, int beaten, int page) {
  GlobalState state;
  for (int row = 0; row < won; ++row) state.mylevel[row].level_coins = coins_per_level;
  state.coin_collected = won * coins_per_level;
  // Comes after the coin total, which decides whether a boss that is not beaten is open: 12 won
  // rows make 36 coins, enough for the first.
  for (int boss = 0; boss < world_count; ++boss) {
    BossRow& row = state.bosslevel[boss];
    if (boss < beaten)
      row.boss_state = BossState::beaten;
    else if (state.coin_collected >= row.coins_needed)
      row.boss_state = BossState::open;
  }
  state.boss_index = page;
  return state;
}

TEST(Road, TheHubLeadsFromLevelToLevelAndToEachBossOnceItsCoinsAreThere) {
  struct Case {
    const char* what;
    GlobalState state;
    Box button;
  };
  const Case cases[] = {
      {"a fresh install plays the first level", hub(0, 0, 0), hub_layout::cell(0)},
      {"then the next", hub(5, 0, 0), hub_layout::cell(5)},
      {"36 coins open the first boss", hub(12, 0, 0), hub_layout::boss_door},
      {"past it, the rest of its world", hub(12, 1, 0), hub_layout::cell(12)},
      {"and the next world, on the next page", hub(18, 1, 0), hub_layout::right_arrow},
      {"which is there", hub(18, 1, 1), hub_layout::cell(0)},
      {"the second boss is on its own page", hub(26, 1, 0), hub_layout::right_arrow},
      {"a level of an earlier page", hub(26, 2, 2), hub_layout::left_arrow},
  };
  for (const Case& test : cases) EXPECT_EQ(next_hub_tap(test.state, {}), test.button.centre()) << test.what;
}

TEST(Road, ALevelShortOfCoinsIsPlayedOnceMoreAndThenPassedOver) {
  GlobalState state = hub(3, 0, 0);
  // The row and the total go down together, from 9 coins to 8, so that the state still adds up.
  state.mylevel[1].level_coins = 2;
  state.coin_collected -= 1;
  EXPECT_EQ(next_hub_tap(state, {{1, 1}}), hub_layout::cell(1).centre());
  // After two plays row 1 is given up although a coin is missing, and row 3, the first not yet
  // won, is next.
  EXPECT_EQ(next_hub_tap(state, {{1, 2}}), hub_layout::cell(3).centre());
}

TEST(Road, TheHubHasNothingMoreOnceTheLevelsRunOutOrTheBossesAreBeaten) {
  // Six coins open rows 2 and 3 beside the two won, and both were played twice for nothing.
  EXPECT_EQ(next_hub_tap(hub(2, 0, 0), {{2, 2}, {3, 2}}), std::nullopt);
  EXPECT_EQ(next_hub_tap(hub(72, 4, 3), {}), std::nullopt);
}

}  // namespace
}  // namespace tolvane
