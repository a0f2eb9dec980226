/*
 * Sets up spikes, launched arrows, patrolling saws, tower balls and knives in small walled rooms
 * and checks when they move, how far and whom they kill. Rooms are written as text, where a cell
 * is 32 wide, and enter_with builds one around a hero in a chosen column. Game state such as retro
 * mode is set before the room is entered and holds in it. A kill is seen by the Player instance
 * disappearing, and timings come from run_until.
 */
#include <algorithm>

#include "frame/solid.h"
#include "hero/traps/arrows.h"
#include "hero/traps/falling_knife.h"
#include "hero/traps/spikes.h"
#include "hero/traps/tower_balls.h"
#include "hero/weapons/weapons.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr double floor_row_y = 480;  // the top of the cells that stand on the floor

struct TrapTest : testing::Test {
  Scene scene{RoomId::blank};

  // A walled screen with the ceiling's underside at y 32, and `lines` added to it.
  void enter_with(const std::string& lines, int hero_column = 16) {
    // Column 16 puts the hero at x 512. Since `lines` come last, they can add to the grid but do
    // not have to repeat it.
    scene.enter("grid\n0|#*\n1-15|#.*#\n16-17|#*\n\ncell " + std::to_string(hero_column) + " 15 Player\n" + lines);
  }
  bool hero_lives() { return scene.count<Player>() == 1; }

  // The box that an instance's position stays in.
  Box range_of(const Instance& mover, int frames) {
    // Starts as an empty box at the present position and grows from there. The mover's own size is
    // not part of it.
    Box range = Box::at(mover.position(), {});
    for (; frames > 0; --frames, scene.run()) {
      range = {std::min(range.left, mover.x), std::min(range.top, mover.y), std::max(range.right, mover.x),
               std::max(range.bottom, mover.y)};
    }
    return range;
  }
};

TEST_F(TrapTest, SpikesAreShuffledOnlyUnderTheContractOrInHardcore) {
  struct Case {
    ObjectKind placed, traded;
    bool contract, hardcore;
    // The figures fit a 30% chance for each spike created, swapped ones included: 0.3 / 1.3 is 23%
    // swapped, and 77% stay. A dark spike does not come back once traded, so 70% are kept, 23% are
    // the listed kind and the other 7% are something else.
    int kept, swapped;  // percent; a spike that has swapped may swap back
  };
  const Case cases[] = {
      {"SpikeUp"_kind, "SpikeFall"_kind, false, false, 100, 0},
      {"SpikeUp"_kind, "SpikeFall"_kind, false, true, 77, 23},
      {"SpikeFall"_kind, "SpikeUp"_kind, true, false, 77, 23},
      {"SpikeUpCem"_kind, "SpikeFallCem"_kind, true, false, 77, 23},
      {"SpikeFallCem"_kind, "SpikeUpCem"_kind, false, true, 77, 23},
      {"DarkSpike"_kind, "SpikeFall"_kind, false, true, 0, 0},
      {"DarkSpike"_kind, "SpikeFall"_kind, true, false, 70, 23},
      {"DarkSpikeCem"_kind, "SpikeFallCem"_kind, false, false, 0, 0},
      {"DarkSpikeCem"_kind, "SpikeFallCem"_kind, false, true, 70, 23},
  };
  for (const Case& row : cases) {
    // The distance from the start of the array is the row's index.
    SCOPED_TRACE(&row - cases);
    scene.enter(RoomId::blank);
    scene.state().dark_contract = row.contract;
    scene.state().rogue = row.hardcore;
    for (int spikes = 0; spikes < 1000; ++spikes) scene.game().spawn(row.placed, {96, 96});
    // A share left to chance may miss by 45 in 1000, more than three standard deviations at 23%. A
    // certain result must be exact.
    const int leeway = row.swapped == 0 ? 0 : 45;
    EXPECT_NEAR(scene.count(row.placed), row.kept * 10, leeway);
    EXPECT_NEAR(scene.count(row.traded), row.swapped * 10, leeway);
  }
}

TEST_F(TrapTest, AHangingSpikeShakesThenDropsOnTheHeroAndBreaks) {
  for (const auto& [retro, delay, gravity] : {std::tuple{false, 18, 0.65}, {true, 12, 0.8}}) {
    scene.state().retro = retro;
    enter_with("cell 16 1 SpikeFall");
    const SpikeFall& spike = *scene.first<SpikeFall>();
    scene.run();
    // After one frame to notice the hero, the spike shakes by one pixel to each side of its place
    // at y 32 for seven frames.
    for (int offset : {-1, 1, 0, -1, 1, 0, 0}) {
      scene.run();
      EXPECT_EQ(spike.y, 32 + offset);
    }
    // The seven frames above belong to the delay: 7 and 11 make 18, or 7 and 5 make 12 in retro
    // mode.
    EXPECT_EQ(7 + scene.run_until([&] { return spike.y > 32; }), delay);
    // The first frame of the fall has gained gravity just once.
    EXPECT_DOUBLE_EQ(spike.vspeed, gravity);
    scene.run_until([&] { return scene.count<SpikeFall>() == 0; }, 60);
    EXPECT_FALSE(hero_lives());
    EXPECT_TRUE(scene.is_playing("trap_destroy"_sound));
  }
}

TEST_F(TrapTest, AHangingSpikeWatchesOnlyWhatItCanSeeBelowIt) {
  // Extra lines for the room, the hero's place, and whether the spike falls. Its view reaches from
  // x 453 to 603. It ignores a hero above it, at y 200 against its own 256, and one behind a
  // platform.
  const std::tuple<const char*, Vec, bool> cases[] = {
      {"", {452, 480}, false}, {"", {453, 480}, true},  {"", {603, 480}, true},
      {"", {604, 480}, false}, {"", {540, 200}, false}, {"cell 16 12 Platform", {528, 480}, false},
  };
  for (const auto& [shelter, place, falls] : cases) {
    enter_with(std::string("cell 16 8 SpikeFall\n") + shelter);
    scene.hero().move_to(place);
    scene.run();
    EXPECT_EQ(scene.first<SpikeFall>()->falling, falls) << place.x << ' ' << place.y;
  }
}

TEST_F(TrapTest, OnAFloorTheSteelSpikeBreaksAtOnceButTheLanceStands) {
  // The first two stand on the floor, and the third hangs from the ceiling beside the hero.
  enter_with("cell 3 15 SpikeFall\ncell 5 15 SpikeFallCem\ncell 17 1 SpikeFallCem");
  scene.run(2);
  EXPECT_EQ(scene.count<SpikeFall>(), 0);
  // A spike that breaks on its first frames does so without the sound that a falling one makes.
  EXPECT_FALSE(scene.is_playing("trap_destroy"_sound));
  scene.run(90);
  // Two of this kind were placed, and one is left, upright.
  ASSERT_EQ(scene.count<SpikeFallCem>(), 1);
  EXPECT_TRUE(scene.shows("spike_up_cem"_sprite));
}

TEST_F(TrapTest, AHiddenSpikeRisesForGoodAndTurnsDaggers) {
  enter_with("cell 19 15 SpikeRise");
  scene.run(30);
  EXPECT_EQ(scene.first<SpikeRise>()->image_index, 0);

  // Near enough to set off the spike at x 608, which the 30 frames at x 512 did not.
  scene.hero().x = 570;
  EXPECT_EQ(scene.run_until([&] { return scene.count<SpikeDown>() == 1; }), 21);
  scene.hero().x = 500;
  // He has stepped back for 300 frames, but the spike stays up and still turns the dagger and
  // kills.
  scene.run(300);
  scene.press(KeyCode::a);
  scene.run_until([&] { return scene.count<KnifeBounce>() == 1; }, 20);

  scene.hold(KeyCode::right);
  scene.run_until([&] { return !hero_lives(); }, 60);
}

TEST_F(TrapTest, ACyclingSpikeKeepsItsBeatAndKillsOnlyWhenOut) {
  for (const auto& [retro, rest] : {std::pair{false, 64}, {true, 52}}) {
    scene.state().retro = retro;
    enter_with("cell 3 15 SpikeMm");
    // The deadly part is a SpikeDown instance of its own, which exists only while the spike is
    // out.
    const auto is_out = [&] { return scene.count<SpikeDown>() == 1; };
    EXPECT_EQ(scene.run_until(is_out), rest + 4);
    EXPECT_EQ(scene.run_until([&] { return !is_out(); }), 4);
    EXPECT_EQ(scene.run_until([&] { return scene.first<SpikeMm>()->image_index == 0; }), 7);
    scene.hero().move_to({112, floor_row_y});
    // He is put on it just as it has gone back in. He outlives the rest, 64 frames or 52 in retro
    // mode, and dies on the next.
    EXPECT_EQ(scene.run_until([&] { return !hero_lives(); }), rest + 1);
  }
}

TEST_F(TrapTest, APlateLaunchesOnceAtWhoeverStandsOnIt) {
  // The kind to launch, where it starts and its normal velocity. The wheel has one kind for both
  // sides, so its direction follows from the side on which it starts.
  const std::tuple<std::string, Vec, Vec> cases[] = {
      {"ArrowLeft", {-32, floor_row_y}, {8, 0}}, {"ArrowRight", {1056, floor_row_y}, {-8, 0}},
      {"ArrowUp", {512, -32}, {0, 8}},           {"ArrowDown", {512, 608}, {0, -8}},
      {"TrapWheel", {-64, floor_row_y}, {8, 0}}, {"TrapWheel", {1088, floor_row_y}, {-8, 0}},
  };
  for (const bool retro : {false, true}) {
    for (const auto& [kind, from, velocity] : cases) {
      SCOPED_TRACE(kind);
      scene.state().retro = retro;
      enter_with("cell 16 15 ArrowTrigger arrow=" + kind + " arrow_x=" + std::to_string(from.x) +
                 " arrow_y=" + std::to_string(from.y));
      scene.run(5);
      // He has stood on the plate for five frames, and there is still just one.
      ASSERT_EQ(scene.count(ObjectKind(kind)), 1);
      // Retro mode launches a quarter faster: 8 becomes 10.
      EXPECT_EQ(scene.first<MovingTrap>()->velocity(), velocity * (retro ? 1.25 : 1));
      scene.run_until([&] { return !hero_lives(); }, 80);
    }
  }
}

TEST_F(TrapTest, APlateTakesOnlyWhatCanBeLaunched) {
  ArrowTrigger& plate = scene.spawn<ArrowTrigger>();
  // set_up reports false for a kind that cannot be launched, and below for a coordinate that is
  // not a number.
  EXPECT_FALSE(plate.set_up("arrow", "Player"));
  EXPECT_FALSE(plate.set_up("arrow_x", "left"));
}

TEST_F(TrapTest, MoversKeepToTheirBeats) {
  // The box holds the extremes of the mover's position over a whole beat. The circling trap, for
  // one, spans 80 both ways, which is a radius of 40.
  const std::pair<const char*, Box> cases[] = {
      {"cell 9 5 HorTrap", {56, 176, 968, 176}},
      {"cell 9 5 CaveVerTrap", {304, 56, 304, 488}},
      {"cell 9 5 CircleTrap", {263, 176, 343, 256}},
      {"cell 9 5 TowerBallHor\ncell 5 5 EnemyBlocker\ncell 20 5 EnemyBlocker", {122, 176, 710, 176}},
      {"cell 9 8 TowerBallVer\ncell 9 4 EnemyBlocker\ncell 9 12 EnemyBlocker", {304, 90, 304, 454}},
      {"cell 9 5 BounceTrap", {43, 43, 981, 501}},
  };
  for (const auto& [lines, beat] : cases) {
    SCOPED_TRACE(lines);
    enter_with(lines);
    scene.state().pause = true;
    // With no hero in the room, no hit or death can disturb the 1500 frames of watching.
    scene.game().remove_every(kind_of<Player>);
    const Instance* mover = scene.first<MovingTrap>();
    for (ObjectKind ball : {kind_of<TowerBallHor>, kind_of<TowerBallVer>}) {
      // Tower balls are not found as MovingTrap, so they are looked up by their own kinds when the
      // first search gives null.
      if (!mover) mover = scene.game().first(ball);
    }
    const Box range = range_of(*mover, 1500);
    // Lengths of difference vectors, so the slack covers x and y together.
    EXPECT_LE(length_of(range.corner() - beat.corner()), 4);
    EXPECT_LE(length_of(range.size() - beat.size()), 8);
  }
}

TEST_F(TrapTest, PatrolsTurnAtTheirOwnKindOnly) {
  for (const auto& [other, passes] : {std::pair{"HorTrap", false}, {"CaveHorTrap", true}}) {
    enter_with(std::string("cell 5 5 HorTrap\ncell 20 5 ") + other);
    const Instance& saw = *scene.first<HorTrap>();
    // The other trap stands at x 640. One of the same kind turns the saw there, while another kind
    // lets it run on to the far wall.
    EXPECT_EQ(range_of(saw, 1000).right > 960, passes);
  }
}

TEST_F(TrapTest, TheBouncerComesBackFromACorner) {
  enter_with("cell 5 5 BounceTrap\ncell 8 8 Platform");
  const Box range = range_of(*scene.first<BounceTrap>(), 60);
  // The platform's corner lies on its diagonal path at 256. It must not get past that, and must
  // come back further left than its start at x 176.
  EXPECT_LT(range.right, 256);
  EXPECT_LT(range.left, 176);
}

TEST_F(TrapTest, TheScytheKillsWithItsBladeAlone) {
  // The hero stands in column 16. He may stand where the scythe is placed, or five columns away
  // from it, but not three.
  for (const auto& [column, kills] : {std::pair{16, false}, {19, true}, {21, false}}) {
    enter_with("cell " + std::to_string(column) + " 15 Scyte");
    scene.run(180);
    EXPECT_EQ(hero_lives(), !kills) << column;
  }
}

TEST_F(TrapTest, ATowerBallThrowsTheHeroBackAndThenLeavesHimAlone) {
  TowerBallHor& ball = scene.spawn<TowerBallHor>();
  // Puts the ball on the hero for one frame, wherever the last throw took him, and tells by his
  // upward speed whether he was thrown again.
  const auto knocks = [&] {
    ball.move_to(scene.hero().position());
    scene.run();
    return scene.hero().vsp == -6;
  };
  ASSERT_TRUE(knocks());
  EXPECT_EQ(scene.hero().hsp, -6);
  // Counts the frame of the next hit, so he is left alone for 119 frames and thrown on the 120th.
  // The limit of 200 ends the loop if no hit comes.
  int frames = 1;
  while (frames < 200 && !knocks()) ++frames;
  EXPECT_EQ(frames, 120);
}

TEST_F(TrapTest, AKnifeSinksThroughTheHeroAndTheFloor) {
  scene.spawn<FallingKnife>({500, 300});
  scene.run_until([&] { return !hero_lives(); }, 130);
  // The first knife killed the hero, so the room is built anew with a living one, who stands far
  // from the second knife.
  enter_with("");
  scene.spawn<FallingKnife>({100, 476});
  const int frames = scene.run_until([&] { return scene.count<FallingKnife>() == 0; });
  // It starts close to the floor, so lasting at least 50 frames means that it sinks in slowly and
  // does not vanish on contact.
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 101);
}

}  // namespace
}  // namespace tolvane
