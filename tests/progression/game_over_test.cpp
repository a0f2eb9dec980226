/*
 * Follows a game over from the fade that starts it, through the display of lost items, to the
 * return to the hub. `equip` gives the hero things to lose, `begin_game_over` starts the sequence
 * directly, and `frames_to_penalty` runs it until the second fade appears and tells how long that
 * took. One test starts from the hero's death instead, to cover the whole way.
 */
#include "frame/fades/return_to_hub.h"
#include "progression/game_over/lost_items.h"
#include "progression/game_over/penalty.h"
#include "progression/game_over/sprite_shatter.h"
#include "support/scene.h"

namespace tolvane {
namespace {

void equip(HeroKit& kit) {
  kit.see_secret = kit.speed_up = kit.bleed = kit.barrier = kit.got_extra_time = true;
  kit.current_weapon = WeaponKind::axe;
  kit.current_power = 3;
}

// The flag is set after spawning and before the scene runs again, so the fade's first frame
// already sees it.
void begin_game_over(Scene& scene) { scene.spawn<FadeInToStart>().is_gameover = true; }

int frames_to_penalty(Scene& scene) {
  return scene.run_until([&] { return scene.first<FadeInToStartGameover>(); });
}

TEST(GameOver, WithNothingToLoseTheTitleStandsAlone) {
  Scene scene(RoomId::blank);
  // A shield alone is nothing to lose: no plank is shown, yet the shield is gone on return.
  scene.state().got_protection = true;
  begin_game_over(scene);
  EXPECT_EQ(frames_to_penalty(scene), 35 + 240);
  EXPECT_TRUE(scene.shows("menu_gameover"_sprite));
  EXPECT_FALSE(scene.shows("lost_item_plank"_sprite));
  EXPECT_NEAR(scene.run_until_room(RoomId::start), 180 + 50, 1);
  EXPECT_FALSE(scene.state().got_protection);
  scene.run(52);
  EXPECT_FALSE(scene.state().pause);
}

TEST(GameOver, TheLastDeathEndsInTheHubWithFreshLives) {
  Scene scene(RoomId::blank);
  scene.state().kelm_life = 0;
  // `speed_up` gives the plank something to show; without it the wait below would not see one.
  scene.state().speed_up = scene.state().gem_reward = true;
  scene.hero().become("PlayerDead2"_kind);
  scene.run_until([&] { return scene.shows("lost_item_plank"_sprite); });
  scene.run_until_room(RoomId::start);
  EXPECT_EQ(scene.state().kelm_life, 1);
  EXPECT_EQ(scene.state().ad_count, 1);
  EXPECT_FALSE(scene.state().speed_up || scene.state().gem_reward);
}

TEST(GameOver, ItemsShatterOneAfterAnother) {
  Scene scene(RoomId::blank);
  equip(scene.state());
  begin_game_over(scene);
  // The sum is 220 frames. Four items are on show, so three are still whole when the first one
  // shatters.
  EXPECT_NEAR(scene.run_until([&] { return scene.first<SpriteShatter>(); }), 35 + 40 + 35 + 20 + 90, 1);
  EXPECT_EQ(scene.count<EndItemEffect>(), 3);
  EXPECT_EQ(frames_to_penalty(scene), 60 + 240);
  EXPECT_EQ(scene.count<EndItemEffect>() + scene.count<SpriteShatter>(), 0);
}

TEST(GameOver, AShieldBreaksUnderEachItem) {
  Scene scene(RoomId::blank);
  equip(scene.state());
  scene.state().got_protection = true;
  begin_game_over(scene);
  // Still short of the 220 frames at which an unshielded item would shatter.
  scene.run(200);
  EXPECT_EQ(scene.count<GameoverShield>(), 4);
  frames_to_penalty(scene);
  EXPECT_EQ(scene.count<GameoverShield>(), 0);
  EXPECT_EQ(scene.count<EndItemEffect>(), 4);
}

TEST(GameOver, WhatIsSavedDependsOnTheShieldAndTheUpgrades) {
  for (bool shielded : {false, true}) {
    for (bool upgraded : {false, true}) {
      SCOPED_TRACE(testing::Message() << "shielded " << shielded << ", upgraded " << upgraded);
      Scene scene(RoomId::blank);
      equip(scene.state());
      scene.state().got_protection = shielded;
      for (UpgradeRow row : {UpgradeRow::StartShield, UpgradeRow::MagicGlasses, UpgradeRow::PowerUp}) {
        // The bool becomes level 0 or 1.
        scene.state().upgrade[row].level = upgraded;
      }
      begin_game_over(scene);
      frames_to_penalty(scene);

      // Checks the saved kit, not the one in memory.
      scene.relaunch();
      scene.enter(RoomId::start);
      const HeroKit& kit = scene.state();
      // The old shield is spent in any case; the upgrade provides a new one.
      EXPECT_EQ(kit.got_protection, upgraded);
      EXPECT_EQ(kit.see_secret, shielded || upgraded);
      // Without a shield the power falls from 3 to 1, or to 2 with the upgrade.
      EXPECT_EQ(kit.current_power, shielded ? 3 : 1 + upgraded);
      EXPECT_EQ(kit.current_weapon, shielded ? WeaponKind::axe : WeaponKind::dagger);
      for (bool kept : {kit.speed_up, kit.bleed, kit.barrier}) EXPECT_EQ(kept, shielded);
      EXPECT_TRUE(kit.got_extra_time);
    }
  }
}

}  // namespace
}  // namespace tolvane
