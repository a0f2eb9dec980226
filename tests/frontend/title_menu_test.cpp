/*
 * Drives the title menu inside a whole running game and reads back its state, its live objects,
 * the sprites and sounds, and the text of "Options.sav". Tests that need a menu ready for input go
 * through title_taking_input, which waits for the menu object and then lets the hold pass. Those
 * that look at the hold itself, or only at what was loaded, stop at open_title. The two MenuModel
 * tests need no scene and check how volumes and languages step from value to value.
 */
#include "frontend/title/title_menu.h"

#include <gmock/gmock.h>

#include "frame/fades/fades.h"
#include "support/scene.h"

namespace tolvane {
namespace {

using testing::HasSubstr;

// Points inside the pictures of the two pages.
constexpr Vec start_button{518, 324};
constexpr Vec options_button{518, 396};
// The rows lie 48 apart, from 318 to 462, so a change of their spacing shifts the lower points out
// of their rows first.
constexpr Vec language_row{436, 318};
constexpr Vec effects_row{436, 366};
constexpr Vec music_row{436, 414};
constexpr Vec back_row{436, 462};
// Serves for two waits, the hold at start-up and the one after the options are saved.
constexpr int hold_frames = 20;

// Boots the phone game and leaves it where the title menu has just opened.
TitleMenuMobile& open_title(Scene& scene, std::string language = "en") {
  // Has to be set before the boot, because the menu is expected to open with the language already
  // chosen.
  scene.system.machine.language = std::move(language);
  scene.boot();
  scene.run_until([&] { return scene.count<TitleMenuMobile>() == 1; });
  // Good only while the menu object lives: choosing Start removes it, so the tests that start a
  // run keep no reference.
  return *scene.first<TitleMenuMobile>();
}

// ... and lets its start-up hold run out.
TitleMenuMobile& title_taking_input(Scene& scene, std::string language = "en") {
  TitleMenuMobile& menu = open_title(scene, std::move(language));
  scene.run(hold_frames);
  return menu;
}

TEST(TitleMenuMobile, StartTappedFadesIntoANormalRunThroughTheBeginRoomToTheHub) {
  Scene scene;
  title_taking_input(scene);
  EXPECT_TRUE(scene.is_playing("titlescreen"_sound));
  EXPECT_TRUE(scene.shows("menu_start_on"_sprite));

  scene.tap(start_button);
  EXPECT_EQ(scene.count<TitleMenuMobile>(), 0);
  EXPECT_EQ(scene.count<FadeIn>(), 1);
  // The fade is bounded only from below, while the stay in the begin room is pinned to exactly 349
  // frames, with 400 given to leave room above that.
  EXPECT_GT(scene.run_until_room(RoomId::begin), 40);
  EXPECT_EQ(scene.run_until_room(RoomId::start, 400), 349);
  EXPECT_EQ(scene.count("TouchHud"_kind), 1);
  EXPECT_EQ(scene.count("Camera"_kind), 1);
  EXPECT_EQ(scene.count("GameControl"_kind), 1);
}

TEST(TitleMenuMobile, OpeningAfterARunClearsItsControllerHudCameraAndMusic) {
  Scene scene(RoomId::blank);
  scene.state().rogue = true;
  scene.game().audio().loop("bgm_world1"_sound);
  scene.spawn<TitleMenuMobile>();
  scene.run();
  for (ObjectKind kind : {"GameControl"_kind, "Camera"_kind, "TouchHud"_kind}) EXPECT_EQ(scene.count(kind), 0);
  EXPECT_FALSE(scene.is_playing("bgm_world1"_sound));
  EXPECT_FALSE(scene.state().rogue);
  // The old tune has to be gone after a single frame, but the title tune is looked for only after
  // five more.
  scene.run(5);
  EXPECT_TRUE(scene.is_playing("titlescreen"_sound));
}

TEST(TitleMenuMobile, OptionsChangedByTapsAreSavedOnTheWayBackAndLoadedNextTime) {
  Scene scene;
  TitleMenuMobile& menu = title_taking_input(scene);
  scene.tap(options_button);
  // An ASSERT, since on the main page the row taps below would miss their rows and every later
  // check would mislead.
  ASSERT_TRUE(menu.on_options_page());
  EXPECT_TRUE(scene.shows("sound_candle"_sprite));

  // Steps count from the first-start values: two taps take English past Turkish to German, and one
  // takes the effects from 2 to 3.
  scene.tap(language_row);
  scene.tap(language_row);
  scene.tap(effects_row);
  for (int tap = 0; tap < 7; ++tap) scene.tap(music_row);
  EXPECT_EQ(scene.state().language, Language::german);
  EXPECT_EQ(scene.state().effect_volume, Volume{3});
  EXPECT_EQ(scene.state().music_volume, Volume{1});  // 0.5 up to 1, then silence, then a tenth
  // Until the page is left, the changes live in the state alone.
  EXPECT_FALSE(scene.files.exists("Options.sav"));

  scene.tap(back_row);
  EXPECT_TRUE(menu.on_main_page());
  EXPECT_EQ(menu.cursor(), 0);
  EXPECT_THAT(scene.files.contents["Options.sav"], HasSubstr("Language=2"));
  EXPECT_THAT(scene.files.contents["Options.sav"], HasSubstr("Effect Volume=0.3"));
  // The saving hold: the icon shows and a tap does nothing.
  EXPECT_TRUE(scene.shows("saving"_sprite));
  scene.tap(options_button);
  EXPECT_TRUE(menu.on_main_page());
  scene.run(hold_frames);
  EXPECT_FALSE(scene.shows("saving"_sprite));

  // German, 3 and 1 all differ from the first-start values English, 2 and 5, so finding them again
  // shows that the file was read.
  scene.relaunch();
  open_title(scene);
  EXPECT_EQ(scene.state().language, Language::german);
  EXPECT_EQ(scene.state().effect_volume, Volume{3});
  EXPECT_EQ(scene.state().music_volume, Volume{1});
}

TEST(TitleMenuMobile, TheLanguageComesFromThePhoneUntilAnOptionsFileSaysOtherwise) {
  // An empty file text means that no file is written. Language 9 lies past the last one, Korean at
  // 5, and counts like a missing key, so the phone's Chinese wins; a valid 5 beats the phone's
  // German.
  const struct {
    std::string phone;
    std::string file;
    Language language;
  } cases[] = {
      {"en", "", Language::english},
      {"tr", "", Language::turkish},
      {"de", "", Language::german},
      {"ja", "", Language::english},  // only a file without the key falls back on the rest
      {"ko", "", Language::english},
      {"ja", "[Options]\nMusic Volume=0.5\n", Language::japanese},
      {"zh", "[Options]\nLanguage=9\n", Language::chinese},
      {"de", "[Options]\nLanguage=5\n", Language::korean},
  };
  for (const auto& test : cases) {
    // A new scene for each case keeps one case's files from reaching the next.
    Scene scene;
    if (!test.file.empty()) scene.files.contents["Options.sav"] = test.file;
    open_title(scene, test.phone);
    EXPECT_EQ(scene.state().language, test.language) << test.phone << " " << test.file;
  }
}

TEST(TitleMenuMobile, NoOptionsFileGivesTheFirstStartVolumes) {
  Scene scene;
  open_title(scene);
  EXPECT_EQ(scene.state().effect_volume, Volume{2});
  EXPECT_EQ(scene.state().music_volume, Volume{5});
}

TEST(TitleMenuMobile, TapsDuringTheStartUpHoldOrOnAnEdgeDoNothing) {
  Scene scene;
  TitleMenuMobile& menu = open_title(scene);
  EXPECT_FALSE(scene.shows("menu_start_on"_sprite));
  EXPECT_TRUE(scene.shows("saving"_sprite));
  // A tap and a key are both tried, as the hold must stop either kind of input.
  scene.tap(options_button);
  scene.press(KeyCode::enter);
  EXPECT_TRUE(menu.on_main_page());

  scene.run(hold_frames);
  scene.tap({446, 368});  // the Options picture's top-left corner
  EXPECT_TRUE(menu.on_main_page());
  // One pixel further in both directions is inside, so the edge itself doesn't belong to the
  // picture.
  scene.tap({447, 369});
  EXPECT_TRUE(menu.on_options_page());
}

TEST(TitleMenuMobile, KeysMoveAnUnseenCursorWithAClickAndStepTheVolumeUnderIt) {
  Scene scene;
  TitleMenuMobile& menu = title_taking_input(scene);
  // The main page has two entries, so up from 0 wraps round to 1, which is Options.
  scene.press(KeyCode::up);
  EXPECT_EQ(menu.cursor(), 1);
  EXPECT_TRUE(scene.is_playing("click"_sound));
  scene.press(KeyCode::s);
  ASSERT_TRUE(menu.on_options_page());

  // The key that steps a volume leaves the language alone, though a tap on the same row changes
  // it.
  scene.press(KeyCode::right);  // on Language: nothing
  EXPECT_EQ(scene.state().language, Language::english);
  scene.press(KeyCode::down);
  for (int press = 0; press < 3; ++press) scene.press(KeyCode::left);
  EXPECT_EQ(scene.state().effect_volume, Volume{10});  // 0.2, 0.1, 0, then full

  // Leaving by key saves just as the back row does.
  scene.press(KeyCode::escape);
  EXPECT_TRUE(menu.on_main_page());
  EXPECT_THAT(scene.files.contents["Options.sav"], HasSubstr("Effect Volume=1"));
}

TEST(TitleMenuMobile, TheStickStepsOncePerPushPastHalfWay) {
  Scene scene;
  TitleMenuMobile& menu = title_taking_input(scene);
  scene.controls.pad_connected = true;
  scene.controls.stick = {0, 0.8};
  // Ten frames at 0.8 are one push and move the cursor once, from 0 to 1.
  scene.run(10);
  EXPECT_EQ(menu.cursor(), 1);
  // Falling below half way ends the push; without this frame the 0.6 that follows would only
  // continue the first one.
  scene.controls.stick = {0, 0.3};
  scene.run();
  scene.controls.stick = {0, 0.6};
  scene.run();
  EXPECT_EQ(menu.cursor(), 0);
}

TEST(TitleMenuMobile, AConfirmKeyRemovesTheFadeFromBlackButATapLeavesIt) {
  for (const bool by_key : {true, false}) {
    Scene scene;
    title_taking_input(scene);
    // The fade from black must still be there when input is first taken, or the key and the tap
    // could not be told apart.
    ASSERT_EQ(scene.count<Fadeout>(), 1);
    if (by_key) {
      scene.press(KeyCode::a);
    } else {
      scene.tap(start_button);
    }
    EXPECT_EQ(scene.count<Fadeout>(), by_key ? 0 : 1);
    EXPECT_EQ(scene.count<FadeIn>(), 1);
  }
}

TEST(MenuModel, VolumesStepInTenthsAndWrapAtBothEnds) {
  const struct {
    int from;
    int way;
    int to;
  } cases[] = {{2, 1, 3}, {10, 1, 0}, {0, -1, 10}, {5, -1, 4}, {7, 0, 7}};
  for (const auto& test : cases) EXPECT_EQ(stepped(Volume{test.from}, test.way), Volume{test.to}) << test.from;

  Volume volume{2};
  // Counting in whole tenths lands on exactly 10; eight additions of 0.1 in floating point could
  // miss full volume and the wrap after it.
  for (int raise = 0; raise < 8; ++raise) volume = stepped(volume, 1);
  EXPECT_EQ(volume.tenths(), 10);
  EXPECT_DOUBLE_EQ(volume.gain(), 1);
}

TEST(MenuModel, LanguagesCycleWithinTheEditionsCount) {
  EXPECT_EQ(next_language(Language::korean), Language::english);
  // With a count of 3 only English, Turkish and German take part, so German is the last and leads
  // back to English.
  EXPECT_EQ(next_language(Language::german, 3), Language::english);
  EXPECT_EQ(next_language(Language::turkish, 3), Language::german);
}

}  // namespace
}  // namespace tolvane
