// The equipment that the levels hide: each item waits above a hidden platform that a few throws make, and the Magic
// Glasses' chest keys open the room's locked chests.

#include "autoplay/navigator.h"
#include "hero/pickups/equipment.h"
#include "hero/secrets/secrets.h"
#include "hero/weapons/weapons.h"
#include "runtime/content/content.h"
#include "support/scene.h"

namespace tolvane {
namespace {

bool hides_equipment(RoomId room) {
  Scene scene(room);
  return scene.count<HiddenPlatform4>() > 0;
}

std::vector<RoomId> rooms_with_hidden_equipment() {
  std::vector<RoomId> rooms;
  for (int row = 0; row < level_count; ++row) {
    const RoomId room = level_room(row);
    if (room_name(room).starts_with("w2_") && hides_equipment(room)) rooms.push_back(room);
  }
  return rooms;
}

bool reachable(Scene& scene, Goal goal) {
  Navigator navigator(scene.game(), {.at = scene.hero().position()});
  return navigator.can_meet(goal);
}

void walk_into(Scene& scene, const Instance& thing) {
  scene.hero().move_to(thing.box().centre() - Vec{0, 8});
  scene.run(2);
}

struct HiddenEquipment : testing::TestWithParam<RoomId> {};

TEST_P(HiddenEquipment, WaitsBeyondAPlatformThatThrowsMake) {
  Scene scene(GetParam());
  scene.run(60);
  ASSERT_GT(scene.count("ItemEquip"_kind), 0);
  for (const Instance& item : scene.game().every("ItemEquip"_kind)) {
    EXPECT_FALSE(reachable(scene, {Goal::Deed::touch, item.box()})) << "it can be had without the platform";
  }
  for (HiddenPlatform4& platform : scene.game().every<HiddenPlatform4>()) {
    EXPECT_TRUE(reachable(scene, {Goal::Deed::hit, platform.box()})) << "no throw reaches its hidden platform";
  }

  const Vec start = scene.hero().position();
  while (HiddenPlatform4* platform = scene.first<HiddenPlatform4>()) {
    const Vec at = platform->box().centre();
    for (int hit = 0; hit < 4; ++hit) {
      scene.spawn<KelmKnife>(at);
      scene.run(2);
    }
    scene.run(10);
  }
  scene.hero().move_to(start);
  scene.run(30);
  std::vector<const Instance*> items;
  for (const Instance& item : scene.game().every("ItemEquip"_kind)) items.push_back(&item);
  for (const Instance* item : items) {
    EXPECT_TRUE(reachable(scene, {Goal::Deed::touch, item->box()})) << "the platform leads nowhere";
  }
  for (const Instance* item : items) walk_into(scene, *item);
  EXPECT_EQ(scene.count("ItemEquip"_kind), 0) << "an item was not taken";

  EXPECT_EQ(scene.count("KeySpawn"_kind), 0);
  while (scene.count("ChestKey"_kind) > 0) {
    Instance& key = *scene.game().every("ChestKey"_kind).begin();
    scene.run(60);
    walk_into(scene, key);
    ASSERT_TRUE(scene.state().chest_key);
    ASSERT_GT(scene.count("LockedChest"_kind), 0) << "a chest key with no chest";
    bool opened = false;
    for (const Instance& chest : scene.game().every("LockedChest"_kind)) {
      if (opened) break;
      walk_into(scene, chest);
      opened = !scene.state().chest_key;
    }
    EXPECT_TRUE(opened) << "the chest key opens nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HiddenEquipment, testing::ValuesIn(rooms_with_hidden_equipment()),
                         [](const auto& room) { return room_name(room.param); });

}  // namespace
}  // namespace tolvane
