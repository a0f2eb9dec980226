/*
 * Steers the hero with keys and pad in an empty room and checks his speed, jumps, landings and
 * stops against exact numbers. Input is held or pressed first and takes effect as frames run, so a
 * check follows at least one frame. Height is measured upwards from the y of a standing hero,
 * while y itself grows downwards.
 */
#include "frame/effects/dust.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr double floor_y = 480;  // of a hero who stands in the blank room

struct PlayerTest : testing::Test {
  Scene scene{RoomId::blank};

  PlayerTest() { scene.run(); }

  // Samples y before each frame, starting with the present one, and turns the smallest into a
  // height above the floor.
  double highest_point_in(int frames) {
    double top = scene.hero().y;
    for (; frames > 0; --frames, scene.run()) top = std::min(top, scene.hero().y);
    return floor_y - top;
  }
};

TEST_F(PlayerTest, ReachesTopSpeedAndStopsOrTurnsAtOnce) {
  // He gains 0.2 a frame: 17 frames make 3.4, and 22 make 4.4 with the shoes.
  for (const auto& [shoes, frames, top_speed] : {std::tuple{false, 17, 3.4}, {true, 22, 4.4}}) {
    scene.state().speed_up = shoes;
    scene.hold(KeyCode::right);
    EXPECT_EQ(scene.run_until([&, top = top_speed] { return same(scene.hero().hsp, top); }), frames);
    scene.run(5);
    EXPECT_NEAR(scene.hero().hsp, top_speed, tolerance);

    scene.release(KeyCode::right);
    scene.hold(KeyCode::left);
    scene.run();
    // One frame after the turn he has a single step of speed the other way. The old speed is
    // dropped, not worn down.
    EXPECT_NEAR(scene.hero().hsp, -0.2, tolerance);
    scene.release(KeyCode::left);
    scene.run();
    EXPECT_EQ(scene.hero().hsp, 0);
  }
}

TEST_F(PlayerTest, JumpsTwiceButNeverThrice) {
  scene.press(KeyCode::s);
  EXPECT_DOUBLE_EQ(highest_point_in(60), 76.5);

  for (int jumps = 0; jumps < 3; ++jumps) {
    scene.press(KeyCode::s);
    // Only the first two presses are 15 frames apart; the third follows the second directly, while
    // he is still in the air.
    if (jumps == 0) scene.run(15);
  }
  // Twice the 76.5 of a single jump, so the third press added nothing.
  EXPECT_DOUBLE_EQ(highest_point_in(90), 153);
  EXPECT_EQ(scene.hero().y, floor_y);
}

TEST_F(PlayerTest, EndsExactlyAgainstWallsAndFloorsAndLandsOnce) {
  scene.run(60);
  // An uneven height makes for a long, fast fall that does not meet the floor on a whole step.
  scene.hero().y = -300.3;
  // Without this frame he would still count as grounded from before, and the wait would end at
  // once.
  scene.run();
  scene.run_until([&] { return scene.hero().grounded; });
  scene.run(3);
  EXPECT_NEAR(scene.hero().y, floor_y, tolerance);
  // The dust of one landing. Were he to land again in the extra three frames, there would be more.
  EXPECT_EQ(scene.count<Dust>(), 20);

  scene.hold(KeyCode::left);
  scene.run(200);
  EXPECT_NEAR(scene.hero().box().left, 32, tolerance);
}

TEST_F(PlayerTest, IgnoresKeysButStillFallsWhilePaused) {
  scene.state().pause = true;
  scene.hero().y = 400;
  scene.hold(KeyCode::left);
  scene.press(KeyCode::s);
  scene.run(30);
  // He falls from 400 to the floor, but neither the left key nor the jump key has any effect.
  EXPECT_EQ(scene.hero().position(), (Vec{512, floor_y}));
}

TEST(PlayerControls, EachProfileAndThePadJump) {
  const std::pair<KeyboardProfile, KeyCode> profiles[] = {{KeyboardProfile::s_jumps, KeyCode::s},
                                                          {KeyboardProfile::space_jumps, KeyCode::space},
                                                          {KeyboardProfile::up_jumps, KeyCode::up}};
  for (const auto& [profile, key] : profiles) {
    Scene scene;
    // Set before the room is entered, so that it is in place when the hero appears.
    scene.state().profile = profile;
    scene.enter(RoomId::blank);
    scene.press(key);
    EXPECT_LT(scene.hero().vsp, 0);
    scene.run(60);
    scene.press(PadButton::face1);
    EXPECT_LT(scene.hero().vsp, 0);

    // Half way does not count yet; the stick must be pushed beyond 0.5.
    scene.controls.stick.x = 0.5;
    scene.run();
    EXPECT_EQ(scene.hero().hsp, 0);
    scene.controls.stick.x = 0.51;
    scene.run();
    EXPECT_GT(scene.hero().hsp, 0);
  }
}

}  // namespace
}  // namespace tolvane
