/*
 * Plays the opening before the fourth boss and checks its timing against the frame on which the
 * goblin takes the coin. One test repeats it with the goblin started further back; the other
 * watches the dust of his run.
 */
#include "scenes/boss_opening/boss_opening.h"

#include "frame/effects/dust.h"
#include "monsters/bosses/reaper_boss.h"
#include "support/scene.h"

namespace tolvane {
namespace {

struct Opening : Scene {
  Opening() : Scene(RoomId::boss4) {}

  // True only once each mist has been told to appear; with no mist in the room it is true as well.
  bool reaper_called() {
    for (const ReaperAppear& mist : game().every<ReaperAppear>()) {
      if (!mist.appear) return false;
    }
    return true;
  }
  // The frame on which the goblin takes the coin, counted from now.
  int until_the_snatch() {
    return run_until([&] { return count<Kelmcoin>() == 1; });
  }
};

TEST(Boss4Opening, HoldsTheHeroFromTheThirdSecondUntilTheSnatchedCoinHasFadedAndThenCallsTheReaper) {
  // Set back by 1200, the goblin snatches the coin later, so the release is measured from two
  // different snatches.
  for (const double goblin_delay : {0.0, 1200.0}) {
    Opening scene;
    scene.first<Boss4IntroGoblin>()->x -= goblin_delay;
    const double walker_start = scene.first<Boss4IntroKelm>()->x;
    scene.hold(KeyCode::left);
    scene.run(100);
    // Two to the right per frame for 100 frames, although left is held down.
    EXPECT_EQ(scene.first<Boss4IntroKelm>()->x, walker_start + 200) << "the walk takes no orders";
    scene.release(KeyCode::left);

    const int snatch = 100 + scene.until_the_snatch();
    scene.run_until([&] { return scene.first<Player>() != nullptr; });
    EXPECT_TRUE(scene.state().pause);
    EXPECT_FALSE(scene.reaper_called());
    EXPECT_FALSE(scene.first<ReaperBoss>());

    // The player appears at frame 180 or is there already when a later snatch comes, so the frame
    // reached is the greater of the two.
    const int frame = std::max(snatch, 180);
    const int released = frame + scene.run_until([&] { return !scene.state().pause; });
    EXPECT_NEAR(released, snatch + 290, 2) << "snatched at " << snatch;
    EXPECT_TRUE(scene.reaper_called());
    EXPECT_EQ(scene.count<Kelmcoin>() + scene.count<Dropcoin>(), 0);
    scene.run_until([&] { return scene.first<ReaperBoss>() != nullptr; });
  }
}

TEST(Boss4Opening, TheGoblinKicksUpDustOnlyFromTheFourthFrameOfHisRun) {
  Opening scene;
  const Boss4IntroGoblin& goblin = *scene.first<Boss4IntroGoblin>();
  int dusty = 0, clean = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const int puffs = scene.count<Dust>();
    // Read before the frame runs, as the dust is judged by the picture the frame begins with.
    // Pictures count from 0, so the fourth is 3.
    const int cycle_frame = static_cast<int>(goblin.image_index);
    scene.run();
    const bool dust_fell = scene.count<Dust>() > puffs;
    EXPECT_EQ(dust_fell, cycle_frame >= 3) << "on frame " << frame;
    (dust_fell ? dusty : clean)++;
  }
  // Both cases must have occurred, or the loop would have proved nothing about one of them.
  EXPECT_GT(dusty, 0);
  EXPECT_GT(clean, 0);
}

}  // namespace
}  // namespace tolvane
