/*
 * Hits hidden blocks and platforms with thrown daggers and checks what they reveal, drop or turn
 * into. The secrets stand in the hero's line of fire, and throw_daggers leaves time after each
 * throw for the hit to land, so the number of throws equals the number of hits.
 */
#include "hero/secrets/secrets.h"

#include "frame/effects/dust.h"
#include "hero/pickups/equipment.h"
#include "hero/pickups/gems.h"
#include "hero/weapons/weapons.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// At the hero's height and 96 to his right, where his daggers fly.
constexpr Vec ahead{608, 480};

struct SecretsTest : testing::Test {
  Scene scene{RoomId::blank};

  void throw_daggers(int count) {
    for (; count > 0; --count) {
      scene.press(KeyCode::a);
      scene.run(20);
    }
  }
};

TEST_F(SecretsTest, ABlockSparklesOnlyForTheGlassesAndDropsItsGemStraightDown) {
  scene.spawn<Secretgem>(ahead);
  // Checked on each frame, since a sparkle could come and go unseen between two checks further
  // apart.
  for (int frame = 0; frame < 200; ++frame, scene.run()) ASSERT_EQ(scene.count<Sparkle>(), 0);
  scene.state().see_secret = true;
  scene.run_until([&] { return scene.count<Sparkle>() > 0; }, 80);

  throw_daggers(1);
  EXPECT_EQ(scene.count<Secretgem>() + scene.count<Attack>(), 0);
  EXPECT_EQ(scene.state().gem_count, 1);
  ASSERT_EQ(scene.count<ParGem>(), 1);
  // Its x is unchanged, so it did not drift sideways as it fell.
  EXPECT_EQ(scene.first<ParGem>()->x, ahead.x);
}

TEST_F(SecretsTest, TheFourthHitMakesGroundAndRevealsTheEquipment) {
  const EqBoots& boots = scene.spawn<EqBoots>({100, 480});
  scene.spawn<HiddenPlatform4>(ahead);
  throw_daggers(3);
  EXPECT_FALSE(scene.shows("hidden_platform"_sprite));
  EXPECT_FALSE(boots.visible);

  throw_daggers(1);
  EXPECT_TRUE(scene.shows("hidden_platform"_sprite));
  EXPECT_TRUE(boots.visible);
  // Four hits at 5 points each and 50 for the reveal make 70.
  EXPECT_EQ(scene.state().score, 4 * 5 + 50);
  scene.hold(KeyCode::right);
  scene.run(60);
  // The platform is solid now and stops his right side at its left edge.
  EXPECT_NEAR(scene.hero().box().right, ahead.x, tolerance);
}

TEST_F(SecretsTest, AHiddenPlatformNeverClosesRoundTheHero) {
  // It overlaps the hero, so it would shut him in if it turned solid. The change waits until he
  // has walked out.
  scene.spawn<HiddenPlatform>({512, 480});
  throw_daggers(5);
  EXPECT_EQ(scene.count<HiddenPlatform>(), 1);
  scene.hold(KeyCode::left);
  scene.run(20);
  EXPECT_EQ(scene.count<HiddenPlatform>(), 0);
}

TEST_F(SecretsTest, TheTomeUnlocksEveryUpgrade) {
  scene.spawn<UpgradeUnlock>({500, 480});
  scene.run();
  for (const Upgrade& row : scene.state().upgrade.rows) EXPECT_FALSE(row.locked);
}

}  // namespace
}  // namespace tolvane
