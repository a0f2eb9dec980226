/*
 * Plays the tutorial rooms by standing the hero on the board and stepping off it, and watches what
 * the ghost and the lesson's traps do. A test makes its scene first, since the fixture's helpers
 * all work on it, then moves the hero and waits for objects to appear or vanish. The waits have
 * frame limits, so a lesson that never comes fails its test instead of hanging it.
 */
#include <algorithm>
#include <vector>

#include "scenes/tutorial/tutorial.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// The scene is made by enter and not with the fixture, so that each test can choose its room. A
// second enter replaces the scene, and references into the old one die with it.
struct TutorialTest : testing::Test {
  std::optional<Scene> scene;

  void enter(RoomId room) { scene.emplace(room); }
  TutorialWood& board() { return *scene->first<TutorialWood>(); }
  void stand_on_board() { scene->hero().move_to({board().x, scene->hero().y}); }
  void step_off_board() { scene->hero().move_to({board().x + 200, scene->hero().y}); }

  // How many ghosts are born in that many frames.
  int ghosts_born(int frames) {
    // Ids already seen are kept, so a ghost that lives for many frames counts once: frames that
    // show ids 7, 7, none and 9 give 2. Looking at the first ghost is enough as long as there is
    // at most one, which the check in the loop holds to.
    std::vector<InstanceId> born;
    for (; frames > 0; --frames) {
      scene->run();
      EXPECT_LE(scene->count<TutorialKelm>(), 1);
      const TutorialKelm* ghost = scene->first<TutorialKelm>();
      if (ghost && std::ranges::find(born, ghost->id()) == born.end()) born.push_back(ghost->id());
    }
    return std::ssize(born);
  }
};

TEST_F(TutorialTest, EachLessonRepeatsWhileKelmStandsOnTheBoard) {
  for (RoomId room : {level_room(1, 1, 1), level_room(1, 1, 2), level_room(1, 1, 3)}) {
    SCOPED_TRACE(room_name(room));
    enter(room);
    EXPECT_EQ(ghosts_born(60), 0) << "nobody on the board";
    stand_on_board();
    EXPECT_GE(ghosts_born(600), 3);
    EXPECT_EQ(scene->count<Player>(), 1) << "the lesson's traps never touch him";
    step_off_board();
    // The last ghost has to be gone first: ghosts_born starts with no ids, so it would count one
    // still in play as newly born.
    scene->run_until([&] { return scene->count<TutorialKelm>() == 0; }, 300);
    EXPECT_EQ(ghosts_born(200), 0);
  }
}

TEST_F(TutorialTest, TheGhostDoublesItsJumpWithTheButtonLit) {
  enter(level_room(1, 1, 1));
  stand_on_board();
  scene->run_until([&] { return scene->count<TutorialButton>() == 1; }, 60);
  // y grows downward, so the smaller y that the last check asks for is higher up.
  const double jumped_from = scene->first<TutorialKelm>()->y;
  scene->run_until([&] { return scene->count<TutorialButton>() == 2 || scene->first<TutorialKelm>()->jump_count == 2; },
                   30);
  EXPECT_TRUE(scene->first<TutorialKelm>()->djump);
  EXPECT_LT(scene->first<TutorialKelm>()->y, jumped_from - 60) << "high in the air";
}

TEST_F(TutorialTest, AGhostStillFallingAtItsCueJumpsOnceItLands) {
  enter(RoomId::blank);
  TutorialKelm& ghost = scene->spawn<TutorialKelm>({300, 100});  // high over the floor
  scene->run_until([&] { return ghost.jump_count == 1; }, 200);
  EXPECT_LT(ghost.vsp, 0);
}

TEST_F(TutorialTest, TheSpikeFallsOnTheGhostAloneAndHangsAgain) {
  enter(level_room(1, 1, 2));
  const Vec hung = scene->first<TutorialSpike>()->position();
  scene->hero().move_to({hung.x + 16, scene->hero().y});
  scene->run(60);
  EXPECT_FALSE(scene->first<TutorialSpike>()->falling) << "only the ghost sets it off";
  EXPECT_EQ(scene->first<TutorialSpike>()->image_alpha, 0);

  stand_on_board();
  scene->run_until([&] { return scene->count<TutorialKelmDead>() == 1; }, 200);
  EXPECT_EQ(scene->count<TutorialKelm>(), 0);
  // The null check lets the wait last through frames that have no spike in the room.
  scene->run_until([&] { return scene->first<TutorialSpike>() && !scene->first<TutorialSpike>()->falling; }, 100);
  EXPECT_EQ(scene->first<TutorialSpike>()->position(), hung);
}

TEST_F(TutorialTest, ThePlateFiresOneArrowAPressAndIsLaidAgain) {
  enter(level_room(1, 1, 3));
  stand_on_board();
  scene->run_until([&] { return scene->count<TutorialArrow>() == 1; }, 200);
  // Copied, so that the later check can compare places whether or not the plate is still the same
  // object.
  const Vec plate = scene->first<TutorialTrigger>()->position();
  scene->run(10);
  EXPECT_EQ(scene->count<TutorialArrow>(), 1) << "one arrow for each press";
  scene->run_until([&] { return scene->count<TutorialKelmDead>() == 1; }, 200);
  // This one stops the test when it fails, because the lines after it dereference the plate.
  ASSERT_EQ(scene->count<TutorialTrigger>(), 1);
  EXPECT_FALSE(scene->first<TutorialTrigger>()->got_trigger);
  EXPECT_EQ(scene->first<TutorialTrigger>()->position(), plate);
  scene->run_until([&] { return scene->count<TutorialArrow>() == 0; }, 200);
  EXPECT_EQ(scene->count<Player>(), 1);
}

// The board makes the next ghost at once, right in the flight of the arrow that took the last one.
TEST_F(TutorialTest, OneArrowTakesOneGhost) {
  enter(level_room(1, 1, 3));
  stand_on_board();
  scene->run_until([&] { return scene->count<TutorialArrow>() == 1; }, 200);
  std::vector<InstanceId> dead;
  // Bursts are told apart by id, so one that stays for many frames counts once. A single id after
  // 220 frames means that no second ghost was hit.
  for (int frame = 0; frame < 220; ++frame) {
    scene->run();
    for (const TutorialKelmDead& burst : scene->game().all<TutorialKelmDead>()) {
      if (std::ranges::find(dead, burst.id()) == dead.end()) dead.push_back(burst.id());
    }
  }
  EXPECT_EQ(std::ssize(dead), 1);
}

TEST_F(TutorialTest, TheTouchHintsShowOnlyWhileHeStandsOnTheBoard) {
  enter(level_room(1, 2, 1));
  scene->run(5);
  EXPECT_FALSE(board().shows_hints());
  stand_on_board();
  scene->run(5);
  EXPECT_TRUE(board().shows_hints());
  EXPECT_TRUE(scene->shows("tutorial_taphand"_sprite));
  EXPECT_EQ(scene->count<TutorialKelm>(), 0);
  step_off_board();
  scene->run();
  EXPECT_FALSE(board().shows_hints());

  // Where nothing is played by touch there are no bands to point at.
  scene.emplace(RoomId::blank, desktop_edition);
  // The scene's own enter, because the fixture's would build a new scene in the default
  // phone_edition.
  scene->enter(level_room(1, 2, 1));
  stand_on_board();
  scene->run(5);
  EXPECT_FALSE(board().shows_hints() || scene->shows("tutorial_taphand"_sprite));
}

}  // namespace
}  // namespace tolvane
