// The painter leaves out what a later opaque picture covers. Whatever it leaves out, the frame must come out as if it
// had painted everything, in the rooms of every world and over the screens that freeze them.

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/paint/painter.h"
#include "support/scene.h"

namespace tolvane {
namespace {

struct PaintedRoom : testing::TestWithParam<RoomId> {};

TEST_P(PaintedRoom, LooksTheSameWithNothingLeftOut) {
  Scene scene(GetParam());
  Result<Painter> quick = Painter::open(*find_assets(), game_content().sprite_index);
  Result<Painter> thorough = Painter::open(*find_assets(), game_content().sprite_index);
  ASSERT_TRUE(quick && thorough);
  thorough->leave_nothing_out();

  const auto expect_alike = [&](const char* moment) {
    const Screen screen = scene.game().draw();
    const Result<Image> left_out = quick->paint(screen), whole = thorough->paint(screen);
    ASSERT_TRUE(left_out && whole);
    EXPECT_TRUE(left_out->pixels == whole->pixels) << moment;
  };
  scene.run(30);
  expect_alike("as the room starts");
  scene.hold(KeyCode::right);
  scene.run(45);
  expect_alike("with the view on the move");
  scene.press(KeyCode::escape);
  scene.run(3);
  expect_alike("under the pause menu");
}

INSTANTIATE_TEST_SUITE_P(Rooms, PaintedRoom,
                         testing::Values(level_room(1, 6, 1), level_room(2, 3, 2), level_room(3, 5, 3),
                                         level_room(4, 2, 1), boss_room(2), RoomId::shop3, RoomId::start),
                         [](const auto& room) { return room_name(room.param); });

}  // namespace
}  // namespace tolvane
