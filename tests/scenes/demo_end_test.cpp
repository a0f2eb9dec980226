/*
 * Plays the closing scene of the demo from the boss's appearance to the fade that leads to the
 * upgrades.
 */
#include "scenes/demo_end/demo_end.h"
#include "frame/fades/fades.h"
#include "frame/speech/speech_boxes.h"
#include "support/scene.h"

namespace tolvane {
namespace {

TEST(DemoEndTest, ThanksThePlayerAndGoesOnToTheUpgradesWithNoTally) {
  Scene scene(RoomId::demo_end);
  EXPECT_EQ(scene.first<SlimeBossAlphaend>()->x, 700) << "it steps aside as it appears";
  // The count returned is in frames from now, so the box opens on frame 120; 200 is only the limit
  // for waiting.
  EXPECT_EQ(scene.run_until([&] { return scene.count<TextboxAlphaend>() == 1; }, 200), 120);
  scene.run(260);
  EXPECT_TRUE(scene.shows("Alpha!"));
  scene.run_until([&] { return scene.count<FadeInStage>() == 1; }, 1200);
  EXPECT_EQ(scene.first<FadeInStage>()->room_index, RoomId::gameover);
  scene.run_until([&] { return scene.count<FadeInStage>() == 0; }, 100);
  // With the fade gone the change of room is over, and no tally may have come with it.
  EXPECT_EQ(scene.count("LevelComplete"_kind), 0);
}

}  // namespace
}  // namespace tolvane
