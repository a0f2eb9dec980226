// Hidden equipment is a reward for looking around: out of reach until its room's platform is broken, and in reach
// after.

#include "autoplay/navigator.h"
#include "hero/pickups/equipment.h"
#include "hero/secrets/secrets.h"
#include "hero/weapons/weapons.h"
#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Called while the suite is being set up, before any test body runs, and opens a Scene for each
// candidate room to see whether it holds an item.
std::vector<RoomId> rooms_with_hidden_equipment() {
  std::vector<RoomId> rooms;
  // The keep's and the temple's; the three rooms of the keep's first level show their items.
  for (int row = 3; row < 2 * levels_per_world; ++row) rooms.push_back(level_room(row));
  // The content is asked first, so that a Scene is opened only for a room that exists.
  std::erase_if(rooms, [](RoomId room) {
    if (!game_content().find_room(room_name(room))) return true;
    Scene scene(room);
    return scene.count<ItemEquip>() == 0;
  });
  return rooms;
}

// Plans from where Kelm stands and from the room as it is at the call, so a platform broken
// earlier counts. With nothing of the kind in the room the answer is true, which lets rooms
// without keys or chests pass.
bool reaches(Scene& scene, ObjectKind kind) {
  Navigator navigator(scene.game(), {.at = scene.hero().position()});
  for (const Instance& thing : scene.game().every(kind)) {
    if (!navigator.can_meet({Goal::Deed::touch, thing.box()})) return false;
  }
  return true;
}

void break_every_equipment_platform(Scene& scene) {
  for (HiddenPlatform4& block : scene.game().every<HiddenPlatform4>()) {
    // Takes the place of the dagger hits: the block has no strength left and its alarm is due at
    // once. The two frames below give it time to go.
    block.hp = 0;
    block.alarm[0].set(1);
  }
  scene.run(2);
}

void walk_into(Scene& scene, const Instance& thing) {
  scene.hero().move_to(thing.box().centre() - Vec{0, 8});
  scene.run(10);
}

struct HiddenEquipment : testing::TestWithParam<RoomId> {};

TEST_P(HiddenEquipment, LiesOutOfReachUntilItsPlatformBreaks) {
  Scene scene(GetParam());
  ASSERT_GE(scene.count("HiddenPlatform4"_kind), 1);
  EXPECT_FALSE(reaches(scene, "ItemEquip"_kind)) << "the item can be had without the platform";
  break_every_equipment_platform(scene);
  ASSERT_EQ(scene.count("HiddenPlatform4"_kind), 0);
  EXPECT_TRUE(reaches(scene, "ItemEquip"_kind)) << "the broken platform leads nowhere";
  EXPECT_TRUE(reaches(scene, "KeySpawn"_kind) && reaches(scene, "LockedChest"_kind));
}

// Four daggers where the platform hides show the item, which is taken; the glasses' keys each open a chest.
TEST_P(HiddenEquipment, IsShownByDaggersAndTakenAndTheGlassesKeysOpenChests) {
  Scene scene(GetParam());
  scene.run(60);
  // The number is read once, before anything breaks, so a platform that holds out cannot keep the
  // loop running.
  for (int blocks = scene.count<HiddenPlatform4>(); blocks > 0; --blocks) {
    const Vec at = scene.first<HiddenPlatform4>()->box().centre();
    for (int hit = 0; hit < 4; ++hit) {
      // The dagger appears inside the block, so aim and distance play no part.
      scene.spawn<KelmKnife>(at);
      scene.run(2);
    }
    scene.run(10);
  }
  ASSERT_EQ(scene.count<HiddenPlatform4>(), 0) << "four daggers leave a platform hidden";
  // Gathered before Kelm moves, because taking an item removes it from the set being walked
  // through.
  std::vector<const Instance*> items;
  for (const Instance& item : scene.game().every("ItemEquip"_kind)) items.push_back(&item);
  for (const Instance* item : items) walk_into(scene, *item);
  EXPECT_EQ(scene.count("ItemEquip"_kind), 0) << "an item is still hidden";

  // The glasses turn the markers into keys, so none may be left over for the loop below to miss.
  EXPECT_EQ(scene.count("KeySpawn"_kind), 0);
  while (scene.count("ChestKey"_kind) > 0) {
    Instance& key = *scene.game().every("ChestKey"_kind).begin();
    scene.run(60);
    walk_into(scene, key);
    ASSERT_TRUE(scene.state().chest_key);
    bool opened = false;
    for (const Instance& chest : scene.game().every("LockedChest"_kind)) {
      if (opened) break;
      walk_into(scene, chest);
      // A cleared flag means that this chest took the key; while it stays set, the loop tries the
      // next chest.
      opened = !scene.state().chest_key;
    }
    ASSERT_TRUE(opened) << "a chest key opens nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HiddenEquipment, testing::ValuesIn(rooms_with_hidden_equipment()),
                         [](const auto& room) { return room_name(room.param); });

}  // namespace
}  // namespace tolvane
