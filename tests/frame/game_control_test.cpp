/*
 * Covers what governs a run around the hero: the level clock with its sounds and knives, the view
 * that follows him, and the numbering and rolling of rooms. Many tests enter a plain hall, written
 * as a text map, under a room id of their choice, so that the id and not the map makes the
 * difference. State that matters on arrival, such as upgrades and coins, is set before enter, and
 * the clock is changed after it. A second of the clock is 60 frames, from which most expected
 * counts follow.
 */
#include "frame/run/game_control.h"

#include <set>

#include "frame/effects/dust.h"
#include "frame/run/camera.h"
#include "frame/run/rogue_rooms.h"
#include "hero/player/death.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// 100 columns by 18 rows. A starred character fills the rest of its row: walls left and right, air
// between them, a solid floor in rows 16 and 17, and the hero at column 2 of row 15.
const std::string long_hall = "size 100 18\ngrid\n0-14|#.*#\n15|#.@.*#\n16-17|#*\n";

int seconds_left(Scene& scene) { return scene.state().minutes * 60 + scene.state().seconds; }

TEST(LevelTimer, StartsByBandModeAndUpgrade) {
  const struct {
    int row;
    bool retro;
    int extra_time;
    int minutes, seconds;
  } cases[] = {{0, false, 0, 2, 59}, {11, true, 0, 1, 59},  {12, false, 0, 3, 59}, {18, false, 1, 3, 20},
               {42, true, 2, 2, 40}, {54, false, 2, 4, 40}, {71, false, 3, 4, 59}};
  for (const auto& expected : cases) {
    Scene scene(RoomId::blank);
    scene.state().retro = expected.retro;
    // Has to be set before enter, which starts the clock from it.
    scene.state().upgrade[UpgradeRow::ExtraTime].level = expected.extra_time;
    scene.enter(long_hall, level_room(expected.row));
    EXPECT_EQ(seconds_left(scene), expected.minutes * 60 + expected.seconds) << expected.row;
  }
}

// The last life lost in the last ten seconds: the clock goes on, but leaves the game-over jingle to play out, and
// brings neither its ticking nor the level's tune back before the hub.
TEST(LevelTimer, LeavesTheGameOverJingleToPlayOut) {
  Scene scene(RoomId::blank);
  scene.state().minutes = 0;
  // Two seconds before the ticking, which starts when ten are left.
  scene.state().seconds = 12;
  scene.run_until([&] { return scene.is_playing("bgm_tictac"_sound); });
  scene.state().kelm_life = 0;
  scene.hero().become<PlayerDead2>();
  ASSERT_TRUE(scene.is_playing("bgm_gameover"_sound));

  const int jingle = scene.run_until([&] { return !scene.is_playing("bgm_gameover"_sound); });
  EXPECT_GT(jingle, 3 * 60);
  int with_other_music = 0;
  // The condition doubles as a probe that runs every frame. The hub is asked for first, so its own
  // frames are not counted.
  scene.run_until([&] {
    if (scene.room() == RoomId::start) return true;
    with_other_music += scene.is_playing("bgm_tictac"_sound) || scene.is_playing("bgm_world1"_sound);
    return false;
  });
  EXPECT_EQ(with_other_music, 0) << "frames";
}

TEST(LevelTimer, TicksLoudlyAtTheEndAndTheGoldWatchAddsAMinuteOnce) {
  Scene scene(RoomId::blank);
  scene.state().got_extra_time = true;
  // From 2:59 down to 0:10 is 179 - 10 = 169 seconds, or 10140 frames, hence the large limit.
  EXPECT_EQ(scene.run_until([&] { return scene.is_playing("bgm_tictac"_sound); }, 20000), 169 * 60);
  EXPECT_EQ(seconds_left(scene), 10);

  scene.run(10 * 60);
  // The clock has just run out, and the watch puts a minute on it and is used up. A second later,
  // at 59, the level's tune is back.
  EXPECT_EQ(seconds_left(scene), 60);
  EXPECT_FALSE(scene.state().got_extra_time);
  scene.run(60);
  EXPECT_TRUE(scene.is_playing("bgm_world1"_sound));

  // The rest of that minute, 3540 frames, ends in the knives, as no second watch is there to stop
  // them.
  EXPECT_EQ(scene.run_until([&] { return scene.first<GameControl>()->knifefall; }, 4000), 59 * 60);
  EXPECT_EQ(seconds_left(scene), 0);
}

TEST(LevelTimer, RainsMoreKnivesInWiderRooms) {
  // One knife up to 1080 px, two up to 2048, three beyond; rooms come in whole cells of 32 px.
  const struct {
    // 33 columns are 1056 px and 34 are 1088, on either side of 1080; 64 are exactly 2048 and
    // still get two knives, 65 are 2080 and get three.
    int columns;
    int knives;
  } cases[] = {{33, 1}, {34, 2}, {64, 2}, {65, 3}};
  for (const auto& expected : cases) {
    Scene scene;
    scene.enter("size " + std::to_string(expected.columns) + " 18\ngrid\n0-14|#.*#\n15|#.@.*#\n16-17|#*\n");
    scene.state().minutes = 0;
    scene.state().seconds = 1;
    // 60 frames bring the clock to zero and the first knives come 20 frames later: none after 79
    // frames, all of them after 80. The next batch follows 90 frames on, with the first still
    // counted.
    scene.run(60 + 19);
    EXPECT_EQ(scene.count("FallingKnife"_kind), 0) << expected.columns;
    scene.run();
    EXPECT_EQ(scene.count("FallingKnife"_kind), expected.knives) << expected.columns;
    scene.run(90);
    EXPECT_EQ(scene.count("FallingKnife"_kind), 2 * expected.knives) << expected.columns;
  }
}

TEST(LevelTimer, StandsStillBesideTheLevels) {
  for (RoomId room : {RoomId::boss2, RoomId::bonus1, RoomId::shop4, RoomId::gameover}) {
    Scene scene;
    scene.enter(long_hall, room);
    const int at_first = seconds_left(scene);
    // More than three seconds, so a running clock would show.
    scene.run(200);
    EXPECT_EQ(seconds_left(scene), at_first);
    EXPECT_EQ(scene.is_playing("bgm_boss2"_sound), room == RoomId::boss2);
  }
}

TEST(RunController, OpensBossDoorsByTheCoinsCountedInTheHub) {
  Scene scene(RoomId::blank);
  for (int row = 0; row < 12; ++row) scene.state().mylevel[row].level_coins = 3;
  // The coins are counted on entering the hub: 12 levels of 3 make 36, enough for the first door
  // but not for the second.
  scene.enter("", RoomId::start);
  EXPECT_EQ(scene.state().coin_collected, 36);
  EXPECT_EQ(scene.state().bosslevel[0].boss_state, BossState::open);
  EXPECT_EQ(scene.state().bosslevel[1].boss_state, BossState::locked);
}

TEST(RunController, DustSleepsUntilTheViewComesNear) {
  Scene scene;
  scene.enter(long_hall);
  const InstanceId far_dust = scene.spawn<Dust>({1400, 100}).id();
  // Long enough to show that the dust is not playing out its life far from the view.
  scene.run(100);
  ASSERT_TRUE(scene.game().find(far_dust));

  scene.hold(KeyCode::right);
  scene.run_until([&] { return !scene.game().find(far_dust); });
  // The dust wakes 64 px outside the view. The hero runs on while it plays out, which the
  // tolerance of 80 px allows for.
  EXPECT_NEAR(scene.game().view().right + 64, 1400, 80);
}

TEST(Camera, EasesAfterTheHeroAndLooksDown) {
  Scene scene;
  scene.enter("size 60 60\ngrid\n0-28|#.*#\n29|#.*@.............................#\n30-59|#*\n");
  const Camera& camera = *scene.first<Camera>();
  EXPECT_EQ(scene.game().view().centre(), scene.hero().position());

  scene.hero().x += 40;
  scene.run();
  // One frame closes 2 of the 40 px, a twentieth of the distance.
  EXPECT_EQ(scene.hero().x - camera.x, 38);

  // The touch controls would take back the looks set by hand below, as no finger holds them. Both
  // flags together mean looking down.
  scene.game().remove_every("TouchHud"_kind);
  scene.hero().look_up = scene.hero().look_down = true;
  scene.run(200);
  EXPECT_NEAR(camera.y - scene.hero().y, 200, 10);
}

TEST(Camera, TheViewOfAScrollingRoomFollowsTheDisplay) {
  // The display is shrunk until its view just covers 1024 by 576, and never enlarged. 2048 by 1024
  // is scaled by 576 / 1024 = 0.5625, the larger of the two ratios, to 1152 by 576; 800 by 480 is
  // already too small and stays.
  const std::pair<Vec, Vec> cases[] = {
      {{1920, 1080}, {1024, 576}}, {{2048, 1024}, {1152, 576}}, {{800, 480}, {800, 480}}, {{1200, 1600}, {1024, 1365}}};
  for (const auto& [display, view] : cases) {
    Scene scene;
    scene.system.machine.display_size = display;
    scene.enter(long_hall);
    EXPECT_EQ(scene.game().view().size(), view);
  }
}

TEST(ScreenShake, RumblesIfAllowedAndLeavesTheViewAtRest) {
  Scene scene(RoomId::blank);
  scene.state().vibration = true;
  scene.spawn<ScreenShake>();
  scene.run(14);
  EXPECT_GE(scene.system.motors.left, 0.4);
  EXPECT_NEAR(scene.game().view().top, 196, 4);
  // Frame 30 in all: motors off, the view back exactly on its corner, and no fade to the ending.
  scene.run(16);
  EXPECT_EQ(scene.system.motors.left, 0);
  EXPECT_EQ(scene.game().view().corner(), (Vec{0, 196}));
  EXPECT_EQ(scene.count<ScreenShake>() + scene.count("EndgameFadeout"_kind), 0);
}

TEST(RoomNumbers, MatchTheirNamesAndRows) {
  EXPECT_EQ(room_name(RoomId{79}), "w4_6r3");
  EXPECT_EQ(room_named("w2_1"), RoomId{24});
  EXPECT_EQ(room_named("w5_1"), std::nullopt);
  for (int row = 0; row < level_count; ++row) EXPECT_EQ(level_row_of(level_room(row)), row);
}

TEST(HardcoreOrder, IsFiveMiddleRoomsALastLevelAndTheBoss) {
  Scene scene;
  scene.spawn<RogueRoomRoll>();
  // A copy, since the second roll writes over the list in the state.
  const auto first_order = scene.state().random_rooms;
  std::set<RoomId> entered;
  for (int room = 0; room < 5; ++room) entered.insert(take_next_rogue_room(scene.state()));
  EXPECT_EQ(entered.size(), 5u);
  // The set is sorted, so its first and last entries bound all five rooms.
  EXPECT_TRUE(*entered.begin() >= RoomId{8} && *entered.rbegin() <= RoomId{19});
  EXPECT_TRUE(room_name(take_next_rogue_room(scene.state())).starts_with("w1_6"));
  EXPECT_EQ(take_next_rogue_room(scene.state()), RoomId::slimeBoss);
  // Taking the boss, the seventh room, puts the position back to the start.
  EXPECT_EQ(scene.state().current_level, 0);

  scene.spawn<RogueRoomRoll>();
  EXPECT_NE(scene.state().random_rooms, first_order);
}

}  // namespace
}  // namespace tolvane
