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

  // The quick painter paints every frame, as a window does, so that what it keeps from frame to frame is put to the
  // test.
  const auto play = [&](int frames, const char* moment) {
    for (int frame = 1; frame <= frames; ++frame) {
      scene.run(1);
      const Screen screen = scene.game().draw();
      const Result<Image> left_out = quick->paint(screen);
      ASSERT_TRUE(left_out);
      if (frame % 4 != 0 && frame != frames) continue;
      const Result<Image> whole = thorough->paint(screen);
      ASSERT_TRUE(whole);
      ASSERT_TRUE(left_out->pixels == whole->pixels) << moment << ", frame " << frame;
    }
  };
  play(30, "as the room starts");
  scene.hold(KeyCode::right);
  play(45, "with the view on the move");
  scene.release(KeyCode::right);
  play(20, "with the view still again");
  scene.press(KeyCode::escape);
  play(3, "under the pause menu");
}

INSTANTIATE_TEST_SUITE_P(Rooms, PaintedRoom,
                         testing::Values(level_room(1, 6, 1), level_room(2, 3, 2), level_room(3, 5, 3),
                                         level_room(4, 2, 1), boss_room(2), RoomId::shop3, RoomId::start),
                         [](const auto& room) { return room_name(room.param); });

}  // namespace
}  // namespace tolvane
