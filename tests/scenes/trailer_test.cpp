/*
 * Plays the trailer room frame by frame with no window: first the theft, from the thief's entrance
 * until both figures are gone, then the keys that change the view and the thief's speed.
 */
#include "scenes/trailer/trailer.h"
#include "frame/speech/typewriter_box.h"
#include "support/scene.h"

namespace tolvane {
namespace {

TEST(TrailerTest, TheTheftPlaysThrough) {
  Scene scene(RoomId::trailer);
  TrailerThief& thief = *scene.first<TrailerThief>();
  EXPECT_GT(thief.x, scene.game().room_size().x);
  scene.run_until([&] { return thief.escaping; }, 1200);
  EXPECT_EQ(scene.count<TrailerText>(), 1);
  scene.run(11);
  EXPECT_TRUE(thief.has_coin);
  EXPECT_EQ(scene.count<TrailerCoin>(), 1);
  EXPECT_EQ(scene.first<TrailerKelm>()->facing, TrailerKelm::face_right);
  scene.run_until([&] { return scene.first<TrailerKelm>()->mode == TrailerKelm::Mode::run; }, 60);
  scene.run_until([&] { return scene.count<TrailerText>() == 0; }, 200);
  EXPECT_GT(scene.count("Sparkle"_kind), 0) << "through the confetti";
  // Neither count can be negative, so a sum of 0 means that both have gone.
  scene.run_until([&] { return scene.count<TrailerKelm>() + scene.count<TrailerThief>() == 0; }, 400);
}

TEST(TrailerTest, TheCameraKeysZoomRestartAndHurry) {
  Scene scene(RoomId::trailer);
  scene.hold(KeyCode::up);
  scene.run(50);
  scene.release(KeyCode::up);
  scene.run();
  EXPECT_NEAR(scene.game().view().size().x, 1024 * 1.5, 1);
  scene.hold(KeyCode::down);
  scene.run(300);
  EXPECT_GT(scene.game().view().size().x, 0) << "the view never turns inside out";

  // The thief is looked up anew for each check, so the test does not need the same object to
  // outlive the restart.
  const double walk = scene.first<TrailerThief>()->hspeed;
  scene.press(KeyCode::digit1);
  scene.run();
  EXPECT_DOUBLE_EQ(scene.first<TrailerThief>()->hspeed, walk + 1);
  scene.press(KeyCode::r);
  scene.run(2);
  EXPECT_DOUBLE_EQ(scene.first<TrailerThief>()->hspeed, walk);
}

}  // namespace
}  // namespace tolvane
