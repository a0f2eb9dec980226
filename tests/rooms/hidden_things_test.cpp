// What the levels hide off their ways: equipment behind a hidden step, and the chest whose key only the glasses show.

#include "autoplay/navigator.h"
#include "hero/containers/chests.h"
#include "hero/pickups/equipment.h"
#include "hero/pickups/gems.h"
#include "hero/pickups/keys.h"
#include "hero/secrets/secrets.h"
#include "hero/weapons/weapons.h"
#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "support/scene.h"

namespace tolvane {
namespace {

std::vector<RoomId> levels_that_hide_things() {
  std::vector<RoomId> rooms;
  for (int row = 0; row < level_count; ++row) {
    const RoomId room = level_room(row);
    if (!game_content().find_room(room_name(room))) continue;
    Scene scene(room);
    bool hides = scene.count<KeySpawn>() > 0;
    for (const ItemEquip& item : scene.game().every<ItemEquip>()) hides = hides || !item.visible;
    if (hides) rooms.push_back(room);
  }
  return rooms;
}

bool can_get_to(const Game& game, const Instance& thing) {
  Navigator navigator(game, {.at = game.first<Player>()->position()});
  return navigator.can_meet({Goal::Deed::touch, thing.box()});
}

struct HiddenThings : testing::TestWithParam<RoomId> {};

// Whatever hides an item must give way to daggers, and the ground it leaves must lead to the item.
TEST_P(HiddenThings, ComeOutFromBehindTheirStepAndCanBeReached) {
  Scene scene(GetParam());
  scene.game().remove_every("Enemy"_kind);
  ASSERT_GT(scene.count<HiddenPlatform4>(), 0) << "nothing would ever show the equipment";

  std::vector<Box> steps;
  for (const HiddenPlatform4& step : scene.game().every<HiddenPlatform4>()) steps.push_back(step.box());
  for (int hit = 0; hit < 4; ++hit) {
    for (const Box& step : steps) scene.spawn<KelmKnife>(step.centre());
    scene.run(10);
  }
  scene.run(10);
  ASSERT_EQ(scene.count<HiddenPlatform4>(), 0);

  for (const ItemEquip& item : scene.game().every<ItemEquip>()) {
    EXPECT_TRUE(item.visible);
    EXPECT_TRUE(can_get_to(scene.game(), item)) << item.kind().name << " is out of reach";
  }
  if (scene.count<KeySpawn>() == 0) return;
  EXPECT_GT(scene.count<EqGlasses>(), 0) << "nothing would ever turn the key markers into keys";
  EXPECT_GE(scene.count<KeySpawn>(), scene.count<LockedChest>());
  for (const Instance& chest : scene.game().every<LockedChest>()) {
    EXPECT_TRUE(can_get_to(scene.game(), chest)) << "a locked chest is out of reach";
  }
  for (const Instance& marker : scene.game().every<KeySpawn>()) {
    EXPECT_TRUE(can_get_to(scene.game(), marker)) << "a chest key would be out of reach";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HiddenThings, testing::ValuesIn(levels_that_hide_things()),
                         [](const auto& room) { return room_name(room.param); });

// As a player finds it: the step is thrown at from the floor beside the door, the glasses show the key of the locked
// chest by the start, and the chest opens to it.
TEST(SunkenGarden, ItsGlassesOpenTheChestByTheStart) {
  Scene scene(level_room(3, 4, 2));
  scene.game().remove_every("Enemy"_kind);
  Player& kelm = scene.hero();
  const HiddenPlatform4& step = *scene.first<HiddenPlatform4>();
  kelm.move_to({step.box().right + 64, step.box().bottom - 32});
  kelm.facing = -1;
  scene.run(10);
  for (int dagger = 0; dagger < 4; ++dagger) {
    scene.press(KeyCode::a);
    scene.run(20);
  }
  ASSERT_EQ(scene.count<HiddenPlatform4>(), 0);

  const EqGlasses& glasses = *scene.first<EqGlasses>();
  ASSERT_TRUE(glasses.visible);
  EXPECT_EQ(scene.count<ChestKey>(), 0);
  kelm.move_to(glasses.box().centre());
  scene.run(2);
  EXPECT_TRUE(scene.state().see_secret);
  EXPECT_EQ(scene.count<KeySpawn>(), 0);
  ASSERT_EQ(scene.count<ChestKey>(), 1);

  kelm.move_to(scene.first<ChestKey>()->box().centre());
  scene.run_until([&] { return scene.state().chest_key; }, 120);
  const int gems = scene.count<ParGem>();
  kelm.move_to(scene.first<LockedChest>()->box().centre());
  scene.run(60);
  EXPECT_FALSE(scene.state().chest_key);
  EXPECT_GE(scene.count<ParGem>(), gems + 7);
}

}  // namespace
}  // namespace tolvane
