/*
 * Drives the pause menu through a simulated scene: keys and taps go in, and the checks read the
 * game state, the audio commands, the log and the saved files. Tests that need an open menu call
 * pause_in_level first, then tap fixed points on its pictures. The last two tests cover moments
 * when the pause key must open nothing, so they build their own rooms and press it directly.
 */
#include "frontend/pause/pause_menu.h"

#include <gmock/gmock.h>

#include "frame/fades/fades.h"
#include "frame/hud/hud.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using testing::Contains;

// Points of the view inside the four pictures.
constexpr Vec continue_button{144, 212};
constexpr Vec effects_button{144, 272};
constexpr Vec music_button{144, 332};
constexpr Vec quit_button{144, 392};

// In the first level, uncovered, with the pause key just pressed.
PauseMenuMobile* pause_in_level(Scene& scene) {
  scene.enter(level_room(1, 1, 1));
  // The fade has to be gone before the key is pressed, because the menu does not open during it.
  // The result is null when no menu opened, so callers assert on it before going on.
  scene.run_until([&] { return scene.count<Fadeout>() == 0; });
  scene.run(30);
  scene.press(KeyCode::escape);
  return scene.first<PauseMenuMobile>();
}

// Found asleep as well as awake.
Player& hero(Scene& scene) { return *scene.game().single<Player>(); }

// Matches whole lines and counts from the start of the scene's log, so a result of 1 also proves
// that the line was not logged twice.
int times_logged(Scene& scene, std::string_view line) {
  return static_cast<int>(std::ranges::count(scene.system.log_lines, line));
}

TEST(PauseMenuMobile, FreezesTheLevelUnderABannerUntilContinueIsTapped) {
  Scene scene;
  PauseMenuMobile* menu = pause_in_level(scene);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(times_logged(scene, "Ads: banner added"), 1);
  EXPECT_TRUE(scene.shows("menu_continue_on"_sprite));
  EXPECT_FALSE(hero(scene).awake());
  EXPECT_FALSE(scene.game().single<HudBase>()->awake()) << "the touch buttons, hearts and timer are hidden";
  const int seconds = scene.state().seconds;
  const Vec hero_at = hero(scene).position();
  // Unpaused, 60 frames take one second off the timer, so 150 frames would show any leak of time.
  scene.run(150);
  EXPECT_EQ(scene.state().seconds, seconds);

  // Keys do nothing here, the pause key included.
  scene.press(KeyCode::escape);
  scene.press(KeyCode::enter);
  EXPECT_EQ(scene.count<PauseMenuMobile>(), 1);
  scene.tap({144, 240});  // between Continue and Effect volume
  EXPECT_EQ(scene.count<PauseMenuMobile>(), 1);

  scene.tap(continue_button);
  EXPECT_EQ(scene.count<PauseMenuMobile>(), 0);
  EXPECT_EQ(times_logged(scene, "Ads: banner hidden"), 1);
  EXPECT_TRUE(hero(scene).awake());
  EXPECT_EQ(hero(scene).position(), hero_at);
  scene.run(60);
  // The timer resumes from the frozen value: one second is lost for the 60 frames after Continue
  // and none for the pause.
  EXPECT_EQ(scene.state().seconds, seconds - 1);
}

TEST(PauseMenuMobile, VolumeTapsStepATenthAndWrapFromFullToSilence) {
  Scene scene;
  scene.state().effect_volume = Volume{10};
  scene.state().music_volume = Volume{5};
  ASSERT_NE(pause_in_level(scene), nullptr);
  scene.tap(effects_button);
  EXPECT_EQ(scene.state().effect_volume, Volume{0});
  scene.tap(effects_button);
  EXPECT_EQ(scene.state().effect_volume, Volume{1});
  scene.tap(music_button);
  EXPECT_EQ(scene.state().music_volume, Volume{6});
  // The gain is the volume divided by ten, so step 6 sounds at 0.6 as soon as it is tapped.
  EXPECT_DOUBLE_EQ(scene.game().audio().gain(SoundGroup::music), 0.6);
  EXPECT_EQ(scene.count<PauseMenuMobile>(), 1);
  EXPECT_FALSE(scene.files.exists("Options.sav"));
}

TEST(PauseMenuMobile, ATapClicksAtTheEffectVolumeFromBeforeIt) {
  Scene scene;
  scene.state().effect_volume = Volume{10};
  ASSERT_NE(pause_in_level(scene), nullptr);
  const auto clicks_of_a_tap = [&](Vec at) {
    std::vector<double> gains;
    // The touch is set by hand so that the audio commands can be read straight after the frame in
    // which it goes down, before the release runs another frame.
    scene.controls.touches[0] = {true, at};
    scene.run();
    for (const AudioCommand& command : scene.game().audio().commands()) {
      if (command.action == AudioCommand::Action::play && command.sound->name == "click") {
        // A click played without a gain is recorded as -1, which equals no expected value and so
        // fails the check.
        gains.push_back(command.gain.value_or(-1));
      }
    }
    scene.controls.touches[0] = {false, at};
    scene.run();
    return gains;
  };
  // Each click uses the volume before its own step: 10 gives 1.0 and leaves 0, the next gives 0.0
  // and leaves 1, and the music tap then clicks at 0.1.
  EXPECT_EQ(clicks_of_a_tap(effects_button), std::vector{1.0}) << "heard, though the effects are now off";
  EXPECT_EQ(scene.game().audio().gain(SoundGroup::effects), 0);
  EXPECT_EQ(clicks_of_a_tap(effects_button), std::vector{0.0});
  EXPECT_NEAR(clicks_of_a_tap(music_button).at(0), 0.1, tolerance);
}

TEST(PauseMenuMobile, QuitGoesBackToTheHubWithoutTheKeyAndCountsAnAdChance) {
  const struct {
    int ad_count;
    int interstitials;
    int ad_count_after;
  } cases[] = {{0, 0, 1}, {2, 1, 0}};
  for (const auto& test : cases) {
    Scene scene;
    ASSERT_NE(pause_in_level(scene), nullptr);
    scene.state().ad_count = test.ad_count;
    scene.state().got_key = true;
    const int money = scene.state().money;

    scene.tap(quit_button);
    // The menu outlives the tap and stays until the room changes, which is why it can still be
    // asked whether it is quitting.
    EXPECT_TRUE(scene.first<PauseMenuMobile>()->is_quitting());
    EXPECT_FALSE(scene.state().got_key);
    EXPECT_EQ(scene.state().ad_count, test.ad_count_after);
    EXPECT_EQ(times_logged(scene, "Ads: interstitial"), test.interstitials);
    scene.tap(effects_button);  // deaf from now on
    // Nothing here sets the effect volume, so 2 is its starting value; a tap that still worked
    // would make it 3.
    EXPECT_EQ(scene.state().effect_volume, Volume{2});

    scene.run_until_room(RoomId::start, 200);
    EXPECT_EQ(scene.count<PauseMenuMobile>(), 0);
    EXPECT_TRUE(scene.files.exists("Game.ini"));
    EXPECT_EQ(scene.state().money, money);
    scene.run_until([&] { return scene.count<Fadeout>() == 0; });
    scene.press(KeyCode::escape);
    EXPECT_EQ(scene.count<PauseMenuMobile>(), 0) << "there is no pause in the hub";
  }
}

TEST(PauseMenuMobile, OpensNothingDuringARoomsFadeFromBlack) {
  Scene scene(level_room(1, 1, 1));
  scene.spawn<Fadeout>();
  scene.run();
  scene.press(KeyCode::escape);
  EXPECT_EQ(scene.count<PauseMenuMobile>(), 0);
}

// A pause and its Quit between the last death and the hub would bring Kelm home with no heart and his axe.
TEST(PauseMenuMobile, OpensNeitherOverADeathNorOverTheFadesThatLeaveTheRoom) {
  Scene scene(RoomId::blank);
  scene.enter("grid\n0-14|#.*#\n15|#.@..^^.*#\n16-17|#*\n");
  scene.state().kelm_life = 0;
  scene.state().current_weapon = WeaponKind::axe;
  scene.run(60);
  scene.hold(KeyCode::right);
  scene.run_until([&] { return scene.count("PlayerDead2"_kind) == 1; });
  scene.release(KeyCode::right);
  int pauses = 0;
  // The key is pressed again and again all the way to the hub, and the sum catches a menu that
  // opened at any point. The limit of 1000 ends the loop if the hub is never reached, which the
  // room check below then reports.
  for (int presses = 0; presses < 1000 && scene.game().room_id() != RoomId::start; ++presses) {
    scene.press(KeyCode::escape);
    pauses += scene.count<PauseMenuMobile>();
  }
  EXPECT_EQ(pauses, 0);
  EXPECT_EQ(scene.game().room_id(), RoomId::start);
  EXPECT_EQ(scene.state().kelm_life, scene.state().max_life);
  EXPECT_EQ(scene.state().current_weapon, WeaponKind::dagger);
}

}  // namespace
}  // namespace tolvane
