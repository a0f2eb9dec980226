/*
 * Plays the cards that close a level, a world and a run, and checks what they show, how long they
 * last and what they leave in the state. Each test sets up the state, opens the card and runs the
 * scene frame by frame until the card leads on to another room. Where saving matters, the scene is
 * relaunched and the hub entered again, so that the values come from the save.
 */
#include <algorithm>

#include "frame/fades/fades.h"
#include "progression/cards/level_complete.h"
#include "progression/cards/results.h"
#include "progression/cards/world_complete.h"
#include "runtime/host/services.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// A level with two secret blocks, five monsters and two lives, left with so many of each.
void finish_level(Scene& scene, int secrets, int kills, int lives) {
  GlobalState& state = scene.state();
  state.total_gems = 2, state.total_monsters = 5, state.cur_max_life = 2;
  state.gem_count = secrets, state.monster_count = kills, state.cur_life = lives;
  open_tally(scene.game(), RoomId::start);
}

TEST(Tally, PaysACoinForEachFeatAndSavesTheBest) {
  const struct {
    int secrets, kills, lives, best_before, best_after, frames;
  } cases[] = {{2, 5, 2, 0, 3, 620}, {2, 4, 2, 1, 2, 582}, {1, 5, 1, 2, 2, 544}, {0, 0, 1, 0, 0, 506}};
  // A coin each for all the secrets, all the monsters and all the lives. In the second row a
  // monster is missing, so two coins beat the earlier best of 1; in the third a single coin leaves
  // the best at 2. Each coin adds 38 frames to the card: 506, 544, 582, 620.
  for (const auto& row : cases) {
    Scene scene(RoomId::blank);
    scene.state().game_level = 7;
    scene.state().mylevel[7].level_coins = row.best_before;
    scene.state().gem_reward = true;
    finish_level(scene, row.secrets, row.kills, row.lives);
    EXPECT_FALSE(scene.state().gem_reward);
    scene.run(160);
    EXPECT_TRUE(scene.shows(std::to_string(row.kills) + " / 5"));
    // `run_until_room` counts from where it is called, so the 160 frames already run are added.
    EXPECT_NEAR(160 + scene.run_until_room(RoomId::start), row.frames, 2);
    // No other level has coins here, so the total equals this level's best.
    EXPECT_EQ(scene.state().coin_collected, row.best_after);

    scene.relaunch();
    scene.enter(RoomId::start);
    EXPECT_EQ(scene.state().mylevel[7].level_coins, row.best_after);
    EXPECT_EQ(scene.state().rating_time, 1);
  }
}

TEST(Tally, EveryThirdShowsAnInterstitial) {
  for (SystemName system : {SystemName::android, SystemName::ios}) {
    Scene scene;
    scene.system.machine.name = system;
    for (int tallies = 1; tallies <= 4; ++tallies) {
      scene.enter(RoomId::blank);
      scene.state().did_rate = true;
      finish_level(scene, 0, 0, 0);
      scene.run_until_room(RoomId::start);
      // Whole division gives 0, 0, 1, 1 over the four tallies; the log keeps its lines from one to
      // the next.
      EXPECT_EQ(std::ranges::count(scene.system.log_lines, "Ads: interstitial"), tallies / 3);
      EXPECT_FALSE(scene.game().audio().paused());
    }
    // With `did_rate` set the count stays at 0, where a tally in the test above brings it to 1.
    EXPECT_EQ(scene.state().rating_time, 0);
  }
}

TEST(WorldClear, MarksTheBossThatWasFoughtAndSavesIt) {
  Scene scene(RoomId::blank);
  scene.state().world = 2;
  scene.state().boss_index = 2;  // the page was turned on the way out of the hub
  scene.state().didnt_die = false;
  scene.state().language = Language::japanese;
  scene.spawn<WorldCompleteMobile>();
  scene.run(250);
  EXPECT_TRUE(scene.shows("ワールド 2") && scene.shows("クリア") && scene.shows("door2"_sprite));
  scene.run(385);
  EXPECT_FALSE(scene.first<WorldCompleteMobile>());
  EXPECT_FALSE(scene.first<Player>()) << "the room must stay frozen";
  EXPECT_NEAR(scene.run_until_room(RoomId::start), 10, 2);
  EXPECT_TRUE(scene.state().didnt_die);

  scene.relaunch();
  scene.enter(RoomId::start);
  // World 2 is entry 1 of the list. Going by `boss_index`, which is already 2, would mark the next
  // world's boss.
  EXPECT_EQ(scene.state().bosslevel[1].boss_state, BossState::beaten);
  EXPECT_EQ(scene.state().bosslevel[2].boss_state, BossState::locked);
}

void open_results(Scene& scene) {
  GlobalState& state = scene.state();
  state.enemy_killed = 120, state.level_finished = 24, state.score = 8000;
  state.minute_saved = 15, state.second_saved = 7;
  scene.game().remove_every("GameControl"_kind);  // as the ending does
  scene.spawn<GameOverSummary2>();
}

// Asks for the first place alone and takes the first answer due in an inbox of its own, leaving
// the game's inbox untouched. An empty board counts as 0.
int best_score_on(Scene& scene, std::string_view board) {
  Inbox inbox;
  scene.game().services().steam.download_scores(inbox, board, 1, 1);
  const auto rows = leaderboard_rows(inbox.take_due().at(0), scene.files.formats()).value();
  return rows.empty() ? 0 : rows[0].score;
}

TEST(Results, SumTheRunOntoItsModesLeaderboard) {
  const struct {
    Mode mode;
    bool contract;
    std::string_view board;
    int total;
  } cases[] = {{{}, false, "kelm_leadboards", 22414},
               {{.retro = true}, true, "kelm_leadboards_retro", 44828},
               {{.rogue = true}, false, "kelm_leadboards_hardcore", 22414}};
  for (const auto& row : cases) {
    Scene scene(RoomId::blank, desktop_edition);
    // Assigns just the Mode part of the state and leaves the rest as it was.
    static_cast<Mode&>(scene.state()) = row.mode;
    scene.state().dark_contract = row.contract;
    open_results(scene);
    scene.run(260);
    EXPECT_TRUE(scene.shows("15: 07"));
    EXPECT_TRUE(scene.shows("Score :  " + std::to_string(row.total)));
    // The rows are elements of one array, so equal addresses mean the same mode. The total must be
    // on that board, and the other two must stay empty. The contract doubles it: 2 * 22414 =
    // 44828.
    for (const auto& other : cases) EXPECT_EQ(best_score_on(scene, other.board), &other == &row ? row.total : 0);
  }
}

TEST(Results, AThousandGemsWinTheTrophy) {
  for (int gems : {999, 1000}) {
    Scene scene(RoomId::blank, console_edition);
    scene.state().ach1000gem = gems;
    open_results(scene);
    // Whole division again: 999 gives no trophy and 1000 gives one.
    EXPECT_EQ(std::ranges::count(scene.system.log_lines, "Trophy unlocked: 0"), gems / 1000);
  }
}

TEST(Results, LeadToTheTitleOnlyWhenThereIsNothingToBuy) {
  const struct {
    bool all_bought, hardcore, to_title, saves;
  } cases[] = {{false, false, false, false}, {true, false, true, true}, {false, true, true, false}};
  // Having bought everything and playing hardcore each lead to the title, but only the former
  // leaves a save.
  for (const auto& row : cases) {
    Scene scene(RoomId::blank, console_edition);
    scene.state().rogue = row.hardcore;
    for (Upgrade& upgrade : scene.state().upgrade.rows) upgrade.level = row.all_bought ? upgrade.max_level : 0;
    open_results(scene);
    EXPECT_NEAR(scene.run_until([&] { return !scene.first<GameOverSummary2>(); }), 470, 2);
    EXPECT_EQ(scene.state().saveid != 0, row.saves);
    scene.run(181);
    EXPECT_EQ(scene.room() == RoomId::menu, row.to_title);
  }
}

TEST(Results, APurchaseThatAnswersMeanwhileIsDeliveredAfterwards) {
  Scene scene(RoomId::blank);
  scene.run(10);
  scene.game().services().purchases.acquire(scene.game().inbox(), "500gems", "");
  open_results(scene);
  scene.run(400);
  // The purchase was answered long ago, but the results are still up, so its 500 gems are not in
  // yet. Once they have closed, 400 + 500 = 900.
  EXPECT_EQ(scene.state().money, 400);
  scene.run(200);
  EXPECT_EQ(scene.state().money, 900);
}

}  // namespace
}  // namespace tolvane
