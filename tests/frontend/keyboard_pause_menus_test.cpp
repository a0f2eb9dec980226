/*
 * Opens the pause menu in the first level of the desktop and console editions and works it by
 * keyboard and by pad. Each Layout pairs an edition with its confirm and cancel presses, so one
 * test body can cover both menus. pause_in_level() brings the scene to the open menu, push() sends
 * a press through the chosen device, and the checks read the menu's cursor and page as well as the
 * shared state. While the menu is open the level sleeps, so its objects have to be looked up in
 * ways that also find sleeping ones.
 */
#include "frontend/pause/keyboard_pause_menus.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "frame/fades/fades.h"
#include "frame/run/game_control.h"
#include "runtime/draw/draw_list.h"
#include "support/menu_presses.h"

namespace tolvane {
namespace {

using testing::HasSubstr;

// How each menu lays out the pad, beside S, A or Enter to confirm and Escape to cancel.
struct Layout {
  // Points at one of the global editions, which is what lets a Layout be constexpr.
  const Edition* edition;
  Press confirm;
  Press cancel;
};
constexpr Layout text_menu{&desktop_edition, {KeyCode::a, PadButton::face1}, {KeyCode::escape, PadButton::face2}};
// The two pad buttons swap their roles here: face1 confirms in the text menu and cancels in this
// one.
constexpr Layout picture_menu{&console_edition, {KeyCode::s, PadButton::face2}, {KeyCode::escape, PadButton::face1}};
constexpr Layout layouts[] = {text_menu, picture_menu};

// In the first level, uncovered, with the pause key (Escape, or the pad's Start) just pressed.
KeyPauseMenu* pause_in_level(Scene& scene, PlayedBy hands) {
  scene.enter(level_room(1, 1, 1));
  // The level has to be uncovered first, as the pause does not open under the fade.
  scene.run_until([&] { return scene.count<Fadeout>() == 0; });
  scene.run(30);
  hands == PlayedBy::pad ? scene.press(PadButton::start) : scene.press(KeyCode::escape);
  // Null if no menu opened, so callers check it first. The pointer is good until the menu closes.
  return scene.first<KeyPauseMenu>();
}

TEST(KeyPauseMenus, FreezeTheLevelUntilContinue) {
  for (const Layout& layout : layouts) {
    for (PlayedBy hands : both_hands) {
      Scene scene(*layout.edition);
      KeyPauseMenu* menu = pause_in_level(scene, hands);
      ASSERT_NE(menu, nullptr) << layout.edition->name;
      // The backdrop is an object of its own in the desktop edition and absent in the console one.
      EXPECT_EQ(scene.game().single<PauseBackdrop>() != nullptr, layout.edition == &desktop_edition);
      Player& hero = *scene.game().single<Player>();
      EXPECT_FALSE(hero.awake());
      const int seconds = scene.state().seconds;
      // Two seconds' worth of frames, in which a running clock would have moved.
      scene.run(120);
      EXPECT_EQ(scene.state().seconds, seconds);

      push(scene, hands, layout.confirm);  // Continue
      EXPECT_EQ(scene.count<KeyPauseMenu>(), 0);
      EXPECT_EQ(scene.game().single<PauseBackdrop>(), nullptr) << "the backdrop closes with its menu";
      EXPECT_TRUE(hero.awake());
      // Continue leaves the options file alone.
      EXPECT_FALSE(scene.files.exists("Options.ini"));
      scene.run(60);
      // The level clock counts down, and one second is 60 frames. It goes on from where it
      // stopped.
      EXPECT_EQ(scene.state().seconds, seconds - 1);
      EXPECT_EQ(scene.count<KeyPauseMenu>(), 0);
    }
  }
}

TEST(KeyPauseMenus, KeepTheHudDrawnOverTheDimmedLevel) {
  for (const Layout& layout : layouts) {
    Scene scene(*layout.edition);
    ASSERT_NE(pause_in_level(scene, PlayedBy::keyboard), nullptr);
    // The seconds are padded to two digits, so 2 and 9 appear as "2: 09".
    scene.state().minutes = 2, scene.state().seconds = 9;
    scene.state().monster_count = 4, scene.state().total_monsters = 7;
    const Screen screen = scene.game().draw();
    const auto& room = screen.room.commands;
    // Searches from the back for the last rectangle drawn, which is the dimming.
    const auto last_veil = std::find_if(room.rbegin(), room.rend(), [](const DrawCommand& command) {
      return std::holds_alternative<RectangleCommand>(command);
    });
    // base() of a reverse iterator is the element after the one found. The search thus covers what
    // is drawn on top of the dimming and passes over a heart beneath it.
    const auto heart = std::find_if(last_veil.base(), room.end(), [](const DrawCommand& command) {
      const auto* picture = std::get_if<SpriteCommand>(&command);
      return picture && picture->sprite->name == "hud_heart";
    });
    EXPECT_NE(heart, room.end()) << layout.edition->name << ": the hearts lie over the veil";
    EXPECT_TRUE(scene.shows("2: 09") && scene.shows("4 / 7")) << layout.edition->name;
  }
}

TEST(KeyPauseMenus, DoNotOpenOverTheUpgradeScreenWhoseKeysTheyShare) {
  for (const Layout& layout : layouts) {
    Scene scene(RoomId::blank, *layout.edition);
    scene.enter(RoomId::gameover);
    // The console's screen keeps the run controller, which opens the pause once the room is uncovered.
    scene.run_until([&] { return scene.count<Fadeout>() == 0; });
    scene.press(KeyCode::escape);
    EXPECT_EQ(scene.game().single<KeyPauseMenu>(), nullptr) << layout.edition->name;
    // A pause would have put the upgrade screen to sleep, so it still being counted shows that
    // nothing opened.
    EXPECT_EQ(scene.count(layout.edition->upgrade_screen), 1) << "still awake";
  }
}

TEST(KeyPauseMenus, TheCursorWrapsAndTheVolumesStepBothWays) {
  for (const Layout& layout : layouts) {
    for (PlayedBy hands : both_hands) {
      Scene scene(*layout.edition);
      // The two volumes start at opposite ends of 0 to 10, so both directions have to wrap.
      scene.state().effect_volume = Volume{0};
      scene.state().music_volume = Volume{10};
      KeyPauseMenu* menu = pause_in_level(scene, hands);
      ASSERT_NE(menu, nullptr);
      push(scene, hands, up);
      EXPECT_EQ(menu->cursor(), 3) << "from Continue up to Quit";
      // From Quit at 3 round to Continue at 0, then on to the effects at 1.
      push(scene, hands, down, 2);
      EXPECT_EQ(menu->cursor(), 1);
      push(scene, hands, left);
      EXPECT_EQ(scene.state().effect_volume, Volume{10});
      push(scene, hands, right, 2);
      // 10 wraps to 0, and the second press makes it 1.
      EXPECT_EQ(scene.state().effect_volume, Volume{1});
      push(scene, hands, down);
      // Confirm on a volume row steps it up like the right arrow, here from 10 round to 0, and
      // does not close the menu.
      push(scene, hands, layout.confirm);
      EXPECT_EQ(scene.state().music_volume, Volume{0});
      EXPECT_DOUBLE_EQ(scene.game().audio().gain(SoundGroup::music), 0);
      EXPECT_EQ(scene.count<KeyPauseMenu>(), 1);
    }
  }
}

TEST(KeyPauseMenus, TheStickStepsOncePerPush) {
  Scene scene(console_edition);
  KeyPauseMenu* menu = pause_in_level(scene, PlayedBy::pad);
  ASSERT_NE(menu, nullptr);
  scene.controls.stick = {0, 0.8};
  // A stick held over for 20 frames still counts as a single push.
  scene.run(20);
  EXPECT_EQ(menu->cursor(), 1);
  // 0.2 is near enough to the centre to count as let go, which makes the next push possible.
  scene.controls.stick = {0, 0.2};
  scene.run();
  scene.controls.stick = {0.9, 0.7};
  scene.run();
  EXPECT_EQ(menu->cursor(), 2);
  // Both axes count in the same frame, the cursor first. It moves from effects to music, and the
  // sideways push then raises the music and not the effects.
  EXPECT_EQ(scene.state().music_volume, Volume{6});
}

TEST(PauseMenuText, EscapeKeepsTheVolumesInTheOptionsFileAndStartDoesNot) {
  for (bool by_escape : {true, false}) {
    Scene scene(desktop_edition);
    // The file has no effect volume, so finding one later shows that the menu wrote it.
    scene.files.contents["Options.ini"] = "[Options]\nLanguage=2\nMusic Volume=0.5\n";
    ASSERT_NE(pause_in_level(scene, PlayedBy::keyboard), nullptr);
    scene.press(KeyCode::down);
    scene.press(KeyCode::right);
    by_escape ? scene.press(KeyCode::escape) : scene.press(PadButton::start);
    EXPECT_EQ(scene.count<KeyPauseMenu>(), 0);
    const std::string& file = scene.files.contents["Options.ini"];
    EXPECT_THAT(file, HasSubstr("Language=2")) << "not the pause menu's to write";
    // The effects start at 2, and one step to the right makes 3, written as 0.3. Both keys close
    // the menu, but only Escape writes.
    EXPECT_EQ(file.find("Effect Volume=0.3") != std::string::npos, by_escape) << file;
  }
}

TEST(KeyPauseMenus, QuitAsksAndItsYesGoesBackToTheTitle) {
  for (const Layout& layout : layouts) {
    for (PlayedBy hands : both_hands) {
      Scene scene(*layout.edition);
      KeyPauseMenu* menu = pause_in_level(scene, hands);
      ASSERT_NE(menu, nullptr);
      push(scene, hands, up);
      push(scene, hands, layout.confirm);
      ASSERT_TRUE(menu->on_quit_page());
      // The question opens on No, so a hasty second confirm does not end the run.
      EXPECT_EQ(menu->cursor(), 1) << "on No";
      push(scene, hands, layout.confirm);
      EXPECT_FALSE(menu->on_quit_page());
      EXPECT_EQ(menu->cursor(), 0);

      push(scene, hands, up);
      push(scene, hands, layout.confirm);
      push(scene, hands, layout.cancel);
      if (hands == PlayedBy::keyboard) {
        EXPECT_EQ(scene.count<KeyPauseMenu>(), 0) << "Escape closes the whole menu";
        // The menu no longer exists, so the rest of the way to Yes is walked with the pad alone.
        continue;
      }
      EXPECT_FALSE(menu->on_quit_page()) << "the pad's cancel only goes back";
      // Going back has put the cursor on Continue again, so one step up reaches Quit.
      push(scene, hands, up);
      push(scene, hands, layout.confirm);
      push(scene, hands, down);  // round to Yes
      push(scene, hands, layout.confirm);
      EXPECT_EQ(scene.room(), RoomId::menu);
      // Asleep or awake, the run's instances go.
      for (ObjectKind kind : {kind_of<GameControl>, "Camera"_kind, kind_of<KeyPauseMenu>, kind_of<PauseBackdrop>}) {
        // every() is used because count() could pass over an instance that is merely asleep.
        EXPECT_EQ(scene.game().every(kind).first(), nullptr);
      }
      EXPECT_FALSE(scene.is_playing("bgm_world1"_sound));
      scene.run_until([&] { return scene.count(layout.edition->title_menu) == 1; });
    }
  }
}

TEST(PauseMenuSprite, StopsThePadShakingAndShowsItsPicturesInTheLanguage) {
  Scene scene(console_edition);
  scene.state().language = Language::japanese;
  // The motors are already running when the pause opens, and nothing in a sleeping level could
  // stop them.
  scene.system.motors = {0.5, 0.5};
  ASSERT_NE(pause_in_level(scene, PlayedBy::pad), nullptr);
  EXPECT_EQ(scene.system.motors.left, 0);
  EXPECT_TRUE(scene.shows("menu_continue_on"_sprite));
  EXPECT_TRUE(scene.shows("menu_quit"_sprite));
  scene.press(PadButton::up);
  // face3 confirms here too, besides the face2 of the layout.
  scene.press(PadButton::face3);
  EXPECT_TRUE(scene.shows("menu_quit_question"_sprite));
  EXPECT_TRUE(scene.shows("menu_no_on"_sprite));
}

}  // namespace
}  // namespace tolvane
