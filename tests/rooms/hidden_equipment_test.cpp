// Hidden equipment is a reward for looking around: out of reach until its room's platform is broken, and in reach
// after.

#include "autoplay/navigator.h"
#include "hero/pickups/equipment.h"
#include "hero/secrets/secrets.h"
#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

std::vector<RoomId> rooms_with_hidden_equipment() {
  std::vector<RoomId> rooms;
  // The keep's; the three rooms of its first level show their items.
  for (int row = 3; row < levels_per_world; ++row) rooms.push_back(level_room(row));
  std::erase_if(rooms, [](RoomId room) {
    if (!game_content().find_room(room_name(room))) return true;
    Scene scene(room);
    return scene.count<ItemEquip>() == 0;
  });
  return rooms;
}

bool reaches(Scene& scene, ObjectKind kind) {
  Navigator navigator(scene.game(), {.at = scene.hero().position()});
  for (const Instance& thing : scene.game().every(kind)) {
    if (!navigator.can_meet({Goal::Deed::touch, thing.box()})) return false;
  }
  return true;
}

void break_every_equipment_platform(Scene& scene) {
  for (HiddenPlatform4& block : scene.game().every<HiddenPlatform4>()) {
    block.hp = 0;
    block.alarm[0].set(1);
  }
  scene.run(2);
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

INSTANTIATE_TEST_SUITE_P(Rooms, HiddenEquipment, testing::ValuesIn(rooms_with_hidden_equipment()),
                         [](const auto& room) { return room_name(room.param); });

}  // namespace
}  // namespace tolvane
