/*
 * Stages vases, chests and the ending treasure near the hero and checks what they leave, and after
 * how many frames. A test spawns a container, sets the state that opens it (a key flag, a
 * scheduled reveal or show), then steps the scene. run_until returns the frames it waited, so
 * comparing its result pins a delay. Contents are counted by kind, and ParGem stands for gems of
 * whichever size.
 */
#include "frame/run/camera.h"
#include "frame/speech/speech_boxes.h"
#include "hero/containers/chests.h"
#include "hero/containers/vases.h"
#include "hero/pickups/ending_treasure.h"
#include "hero/pickups/gems.h"
#include "hero/pickups/keys.h"
#include "hero/pickups/power_ups.h"
#include "hero/weapons/weapons.h"
#include "support/scene.h"

namespace tolvane {
namespace {

constexpr Vec on_hero{488, 470};

struct ContainersTest : testing::Test {
  Scene scene{RoomId::blank};
};

TEST_F(ContainersTest, AVaseBreaksAtTheThirdHitAndLeavesAGem) {
  scene.spawn<Rvase>({620, 496});
  for (int hit = 1; hit <= 3; ++hit) {
    scene.press(KeyCode::a);
    scene.run(14);
    EXPECT_EQ(scene.count<Attack>(), 0);
    EXPECT_GE(scene.count<VasePiece>(), 5);
    // The bool is compared with a count: 1 vase and no gem after hits 1 and 2, no vase and 1 gem
    // after hit 3.
    EXPECT_EQ(scene.count<Vase>(), hit < 3);
    EXPECT_EQ(scene.count<ParGem>(), hit == 3);
    // The pieces must be gone before the next hit, or its count of at least 5 could be met by old
    // ones.
    scene.run(40);
    EXPECT_EQ(scene.count<VasePiece>(), 0);
  }
  EXPECT_EQ(scene.state().score, 10);
}

TEST(Chests, EachKindHoldsItsOwnMix) {
  struct Mix {
    ObjectKind chest;
    // Exact counts, except that gem3 has only an upper bound and huge gems have a range, so the
    // seed may vary those two.
    int gem1, gem2, most_gem3, gem4, least_huge, most_huge, run_upgrades;
  };
  const Mix mixes[] = {
      {kind_of<Chest>, 4, 0, 4, 0, 0, 1, 1},       {kind_of<LockedChest>, 0, 6, 6, 1, 0, 1, 1},
      {kind_of<Clam>, 2, 0, 2, 0, 0, 0, 0},        {kind_of<SpecialChest>, 2, 2, 0, 3, 1, 1, 0},
      {kind_of<SecretChest>, 2, 2, 0, 1, 1, 1, 0},
  };
  for (int seed = 0; const Mix& mix : mixes) {
    SCOPED_TRACE(seed);
    // The trace above shows the row, 0 to 4, and the scene gets the seed one higher, 1 to 5.
    Scene scene(RoomId::blank, phone_edition, ++seed);
    scene.state().chest_key = scene.state().rogue = true;
    scene.state().upgrade[UpgradeRow::HugeGem].level = 1;
    scene.state().upgrade[UpgradeRow::HugeGem].max_level = 2;
    // The cast is unchecked, so a kind added to the table must derive from ChestBase.
    const auto& chest = static_cast<ChestBase&>(*scene.game().spawn(mix.chest, on_hero));
    // first gives null where no such chest exists, so only the SecretChest row schedules a reveal.
    if (auto* secret = scene.first<SecretChest>()) secret->schedule_reveal();
    scene.run_until([&] { return chest.opened(); });
    // Takes the hero out of reach, since a gem that he collects would be missing from the counts
    // below.
    scene.hero().x = 100;
    EXPECT_EQ(scene.run_until([&] { return scene.count<ParGem>() > 0; }), 30);
    EXPECT_EQ(scene.count<Gem1>(), mix.gem1);
    EXPECT_EQ(scene.count<Gem2>(), mix.gem2);
    EXPECT_LE(scene.count<Gem3>(), mix.most_gem3);
    EXPECT_EQ(scene.count<Gem4>(), mix.gem4);
    EXPECT_GE(scene.count<GemHuge>(), mix.least_huge);
    EXPECT_LE(scene.count<GemHuge>(), mix.most_huge);
    EXPECT_EQ(scene.count<UpgradeItems>(), mix.run_upgrades);
    EXPECT_EQ(scene.count<WmodBleed>(), mix.chest == kind_of<SecretChest>);
  }
}

TEST_F(ContainersTest, ALockedChestComplainsOnceAndTakesOneKey) {
  const LockedChest& chest = scene.spawn<LockedChest>(on_hero);
  scene.run(200);
  EXPECT_EQ(scene.count<PlayerText2>(), 1);
  // He still stands at the chest without a key, yet the text does not come back.
  scene.run(200);
  EXPECT_EQ(scene.count<PlayerText2>(), 0);
  EXPECT_FALSE(chest.opened());

  scene.state().chest_key = true;
  scene.run();
  EXPECT_TRUE(chest.opened());
  EXPECT_FALSE(scene.state().chest_key);
  // A key that he gets after the opening must stay his: an open chest takes no second one.
  scene.state().chest_key = true;
  scene.run(100);
  EXPECT_TRUE(scene.state().chest_key);
  EXPECT_EQ(chest.image_index, 3);
}

TEST(Chests, TheBossChestLandsAndThenGivesTheKeyAndThreeBursts) {
  for (const auto& [world, extra_gems] : {std::pair{1, 1}, {2, 0}}) {
    Scene scene(RoomId::blank);
    scene.state().world = world;
    ChestBig& chest = scene.spawn<ChestBig>({466, 410});
    scene.run(50);
    chest.show = true;
    EXPECT_NEAR(scene.run_until([&] { return chest.opened(); }), 100 + 30 + 10, 1);
    EXPECT_EQ(chest.box().bottom, 512);

    scene.hero().x = 60;
    EXPECT_EQ(scene.run_until([&] { return scene.count<Key>() == 1; }), 30);
    for (const auto& [wait, gems] : {std::pair{20, 8}, {10, 16}, {10, 24}}) {
      // The extra gem is there from the first burst on: world 1 waits for 9, 17 and 25 gems, world
      // 2 for 8, 16 and 24.
      EXPECT_EQ(scene.run_until([&, all = gems + extra_gems] { return scene.count<ParGem>() == all; }), wait);
    }
    scene.run(20);
    EXPECT_EQ(scene.count<ParGem>(), 24 + extra_gems);
  }
}

TEST_F(ContainersTest, TheTreasureWaitsForTheBigChestAndStartsTheQuake) {
  scene.spawn<EndingTreasure>({512, 490});
  ChestBig& chest = scene.spawn<ChestBig>({100, 440});
  chest.show = true;
  // The chest may show itself, but the hero is far from it at x 100, so the treasure stays hidden
  // however long he waits.
  scene.run(200);
  EXPECT_FALSE(scene.shows("ending_treasure"_sprite));

  scene.hero().x = 140;
  scene.run(60);
  EXPECT_TRUE(scene.shows("ending_treasure"_sprite));
  EXPECT_EQ(scene.count<ScreenShake>(), 0);

  scene.hero().x = 512;
  scene.run(2);
  EXPECT_EQ(scene.count<EndingTreasure>(), 0);
  EXPECT_EQ(scene.count<ScreenShake>(), 1);
}

}  // namespace
}  // namespace tolvane
