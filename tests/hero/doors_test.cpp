/*
 * Opens the doors of levels, side rooms and shops and checks where they lead and what passing them
 * records. Level doors are worked by a key flag and the up key, shop doors by a tap. Leaving shows
 * up as a fade instance, and its room_index names the next room of a level exit. The key, the
 * clock and the level order live in the game state, which outlasts a room.
 */
#include "hero/doors/doors.h"

#include "frame/fades/fades.h"
#include "frame/fades/return_to_hub.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// The hero stands at x 512 in the blank room, so he is inside a door placed here; at the other
// position he is well clear of it.
constexpr Vec around_hero{474, 420};
constexpr Vec away_from_hero{100, 420};

struct DoorsTest : testing::Test {
  Scene scene{RoomId::blank};
};

TEST_F(DoorsTest, TheExitTakesTheKeyAndCountsTheLevelOnce) {
  const Door& door = scene.spawn<Door>(around_hero);
  scene.press(KeyCode::up);
  EXPECT_EQ(scene.count<FadeInStage>(), 0);
  EXPECT_FALSE(scene.hero().can_complete);

  scene.state().got_key = true;
  scene.run(100);
  EXPECT_FALSE(scene.state().got_key);
  EXPECT_TRUE(scene.hero().can_complete);
  EXPECT_EQ(door.image_index, 6);

  scene.state().minutes = 1;
  scene.state().seconds = 45;
  scene.state().second_saved = 30;
  scene.press(KeyCode::up);
  // The second press comes while the fade is already there. It must not add another fade, level or
  // stretch of time.
  scene.press(KeyCode::up);
  ASSERT_EQ(scene.count<FadeInStage>(), 1);
  EXPECT_EQ(scene.first<FadeInStage>()->room_index, RoomId::start);
  EXPECT_EQ(scene.state().level_finished, 1);
  EXPECT_EQ(scene.state().minute_saved, 2);
  // 1:45 on the clock and the 30 seconds already saved make 75 seconds, which carry over to 2:15.
  EXPECT_EQ(scene.state().second_saved, 15);
}

TEST_F(DoorsTest, AnExitLeftOpenDoesNotOpenTheNextRooms) {
  scene.state().got_key = true;
  scene.spawn<Door>(around_hero);
  scene.run(2);
  ASSERT_TRUE(scene.state().door_open);

  // The flag was set by the old room's door. The new door gets no key, so it must stay shut
  // whatever that flag said.
  scene.enter(RoomId::blank);
  scene.spawn<Door>(around_hero);
  scene.press(KeyCode::up);
  EXPECT_EQ(scene.count<FadeInStage>(), 0);
}

TEST(Doors, HardcoreFollowsItsOrderAndNeverReadsPastIt) {
  constexpr RoomId fifth = level_room(1, 3, 2), last = level_room(1, 6, 1);
  for (ObjectKind door : {kind_of<Door>, kind_of<DoorBegin>}) {
    // Leaving at 4 reads random_rooms[4], at 5 last_level, and at 6 leads to the boss. The counter
    // then stands at 5, 6 and 0, since it wraps after 6.
    for (const auto& [entered, next] : {std::pair{4, fifth}, {5, last}, {6, RoomId::slimeBoss}}) {
      Scene scene(RoomId::blank);
      scene.state().rogue = scene.state().got_key = true;
      scene.state().random_rooms[4] = fifth;
      scene.state().last_level = last;
      scene.state().current_level = entered;
      scene.game().spawn(door, around_hero);
      scene.press(KeyCode::up);
      ASSERT_EQ(scene.count<FadeInStage>(), 1);
      EXPECT_EQ(scene.first<FadeInStage>()->room_index, next);
      EXPECT_EQ(scene.state().current_level, (entered + 1) % 7);
    }
  }
}

TEST_F(DoorsTest, ASideRoomsDoorNeedsNoKey) {
  scene.spawn<DoorLast>(around_hero);
  scene.run(5);
  EXPECT_TRUE(scene.hero().can_complete);
  // The door opens by itself but does not carry him off: the fade waits for the up key.
  EXPECT_EQ(scene.count<FadeInToStart>(), 0);
  scene.press(KeyCode::up);
  EXPECT_EQ(scene.count<FadeInToStart>(), 1);
}

TEST_F(DoorsTest, TheWayInClosesBehindHimInItsWorldsLook) {
  scene.state().world = 3;
  const StartDoor& door = scene.spawn<StartDoor>(around_hero);
  // The door stays open for as long as he stands in it, and closes once he has walked away.
  scene.run(60);
  EXPECT_EQ(door.image_index, 0);
  scene.hold(KeyCode::right);
  scene.run(90);
  EXPECT_EQ(door.image_index, 6);
  EXPECT_TRUE(scene.shows("door_start3"_sprite));
}

TEST_F(DoorsTest, AShopsDoorOpensAtATapAndThenLeadsOut) {
  scene.spawn<DoorExit>(away_from_hero);
  // 38 right and 46 down from the door's position is a point on the door itself.
  scene.tap(away_from_hero + Vec{38, 46});
  EXPECT_TRUE(scene.state().pause);
  EXPECT_EQ(scene.run_until([&] { return scene.count<FadeInToStart>() == 1; }), 33);
}

TEST_F(DoorsTest, TheGemStoresDoorOpensItOncePerTap) {
  scene.spawn<ShopDoorMobile>(away_from_hero);
  for (int visit = 0; visit < 2; ++visit) {
    scene.tap(away_from_hero + Vec{38, 46});
    scene.run_until([&] { return scene.count("GemStoreOverlay"_kind) == 1; }, 40);
    scene.game().remove_every("GemStoreOverlay"_kind);
    // The overlay was removed by hand, so the room is set going again here. The 60 frames then
    // show that the finished tap does not open the store twice.
    scene.game().thaw_all();
    scene.run(60);
    EXPECT_EQ(scene.count("GemStoreOverlay"_kind), 0);
  }
}

}  // namespace
}  // namespace tolvane
