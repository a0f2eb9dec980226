/*
 * Reads the HUD from the commands a frame draws, the sprites and texts with their colours and
 * alpha, and not from painted pixels. A few helpers collect the matching commands of the room and
 * GUI layers; the tests then change the run's state or the touches and look again. Drawing takes
 * its values from the state of the moment, so a new number shows without running a frame, whereas
 * glows, highlights and looks need scene.run to move on.
 */
#include "frame/hud/hud.h"

#include <set>

#include "frame/fonts.h"
#include "frame/hud/room_title.h"
#include "frame/hud/touch_hud.h"
#include "progression/cards/level_complete.h"
#include "runtime/content/content.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Every command of one sort on the screen that `matches`, back to front.
template <class Command>
std::vector<Command> drawn(Scene& scene, auto matches) {
  const Screen screen = scene.game().draw();
  std::vector<Command> found;
  // The room layer lies behind the GUI, so taking it first keeps the order back to front.
  for (const DrawList* layer : {&screen.room, &screen.gui}) {
    for (const DrawCommand& command : layer->commands) {
      if (const auto* one = std::get_if<Command>(&command); one && matches(*one)) found.push_back(*one);
    }
  }
  return found;
}

std::vector<SpriteCommand> pictures(Scene& scene, std::string_view name) {
  return drawn<SpriteCommand>(scene, [&](const SpriteCommand& command) { return command.sprite->name == name; });
}

Colour fill_of(Scene& scene, std::string_view text) {
  const auto copies = drawn<TextCommand>(scene, [&](const TextCommand& command) { return command.text == text; });
  // The last copy lies in front and carries the fill. If the text is not drawn at all, size() - 1
  // wraps round to a huge index and at() throws, so the test fails.
  return copies.at(copies.size() - 1).colours.top_left;
}

double highlight_of(Scene& scene, std::string_view button) {
  const auto layers = pictures(scene, button);
  // A lit button is drawn twice, the second picture being the light over it. One picture or none
  // means no light.
  return layers.size() == 2 ? layers[1].style.alpha : 0;
}

void enter_blank_as(Scene& scene, RoomId room) {
  // Uses the blank map under another room's id, so that only the id changes what the HUD shows.
  scene.game().enter(*game_content().find_room("blank"), room);
  scene.run(2);
}

struct HudTest : testing::Test {
  Scene scene{RoomId::blank};
};

TEST_F(HudTest, ShowsLivesMoneyItemsAndTime) {
  scene.state().total_monsters = 0;
  scene.state().max_life = 3;
  scene.state().kelm_life = 2;
  scene.state().money = 1234567;
  scene.state().minutes = 2;
  scene.state().seconds = 9;
  scene.state().speed_up = true;

  std::string hearts;
  for (const SpriteCommand& heart : pictures(scene, "hud_heart"))
    hearts += heart.style.colour == colours::black ? 'o' : 'v';
  // Three black hearts for max_life are drawn first, then two coloured ones over them for
  // kelm_life.
  EXPECT_EQ(hearts, "ooovv");
  EXPECT_TRUE(scene.shows("1234567") && scene.shows("2: 09") && scene.shows("timer"_sprite));
  EXPECT_TRUE(scene.shows("boots"_sprite) && !scene.shows("shield2"_sprite));

  scene.state().seconds = 10;
  scene.state().got_extra_time = true;
  EXPECT_TRUE(scene.shows("2: 10") && scene.shows("golden_clock"_sprite) && !scene.shows("timer"_sprite));
}

TEST_F(HudTest, FeatsChangeColourWithTheirGoalsAndShowOnlyInLevels) {
  // Called again after each entry, so that the numbers do not depend on what entering does to the
  // run's state.
  const auto set_feats = [&] {
    RunState& run = scene.state();
    run.monster_count = run.total_monsters = 5;
    run.gem_count = 1, run.total_gems = 4;
    run.cur_life = 2, run.cur_max_life = 3;
  };
  set_feats();
  EXPECT_EQ(fill_of(scene, "5 / 5"), colours::yellow);
  EXPECT_EQ(fill_of(scene, "1 / 4"), colours::white);
  EXPECT_EQ(fill_of(scene, "2 / 3"), colours::red);

  for (RoomId room : {RoomId::bonus2, RoomId::boss2}) {
    enter_blank_as(scene, room);
    set_feats();
    // The feats are hidden in both rooms. The bonus room still has its clock and pause button, the
    // boss room neither.
    EXPECT_FALSE(scene.shows("2 / 3"));
    EXPECT_EQ(scene.shows("timer"_sprite), room == RoomId::bonus2);
    EXPECT_EQ(scene.shows("touchPause"_sprite), room == RoomId::bonus2);
  }
}

TEST_F(HudTest, FeatsKeepTheirBlanksInTheSmallFaceClearOfTheIcons) {
  RunState& run = scene.state();
  run.monster_count = 9, run.total_monsters = 13;
  run.gem_count = 10, run.total_gems = 13;
  run.cur_life = 999, run.cur_max_life = 999;
  const Screen screen = scene.game().draw();
  std::vector<Box> icons;
  std::vector<const TextCommand*> texts;
  for (const DrawCommand& command : screen.gui.commands) {
    if (const auto* picture = std::get_if<SpriteCommand>(&command)) {
      // A sprite is placed by its origin, so the origin is taken off to get the top left corner of
      // its box.
      icons.push_back(Box::at(picture->at - picture->sprite->origin, picture->sprite->size));
    } else if (const auto* text = std::get_if<TextCommand>(&command)) {
      texts.push_back(text);
    }
  }
  std::set<std::string> shown;
  for (const TextCommand* text : texts) {
    shown.insert(text->text);
    EXPECT_EQ(text->font, fonts::datetime) << text->text;
    const Box box = Box::at(text->at, text_size(text->text, text->font));
    for (const Box& icon : icons) EXPECT_FALSE(box.overlaps(icon)) << text->text;
  }
  // Without this the loop above would also pass on a screen that shows no feats.
  EXPECT_TRUE(shown.contains("9 / 13") && shown.contains("10 / 13") && shown.contains("999 / 999"));
}

TEST_F(HudTest, PickupsFlashTheirIconsAFrameEverySixth) {
  HudBase& hud = *scene.first<HudBase>();
  hud.gem_glowing = hud.key_glowing = scene.state().got_key = true;
  std::string gem, key;
  // Samples frames 1, 7, 13, 19, 25 and 31. The gem runs through its pictures once and falls back
  // to 0, while the key stops at picture 4 for as long as it is held.
  for (scene.run(); gem.size() < 6; scene.run(6)) {
    gem += std::to_string(pictures(scene, "hud_gem").at(0).frame);
    key += std::to_string(pictures(scene, "hud_key").at(0).frame);
  }
  EXPECT_EQ(gem, "012000");
  EXPECT_EQ(key, "012344");

  scene.state().got_key = false;
  scene.run();
  EXPECT_EQ(pictures(scene, "hud_key").at(0).frame, 0);
}

TEST_F(HudTest, TwoThumbsRunAndJumpAndLightTheirButtons) {
  scene.run(2);
  // One finger on the run button at the left, one on the jump button at the right, both down at
  // the same time.
  scene.controls.touches[1] = {true, {200, 500}};
  scene.controls.touches[2] = {true, {940, 500}};
  scene.run(5);
  EXPECT_TRUE(scene.hero().hsp > 0 && scene.hero().vsp < 0);
  EXPECT_NEAR(highlight_of(scene, "touchRight"), 0.2, tolerance);

  scene.controls = {};
  // The jump light goes on rising after the finger has left, is full 8 frames later and holds for
  // 10 before it fades. By then the run light is out.
  EXPECT_EQ(scene.run_until([&] { return highlight_of(scene, "touchJump") == 1; }), 8);
  EXPECT_EQ(scene.run_until([&] { return highlight_of(scene, "touchJump") < 1; }), 10);
  EXPECT_EQ(highlight_of(scene, "touchRight"), 0);

  EXPECT_FALSE(scene.shows("touchUp"_sprite));
  // The button for going up exists only while the hero can complete the level, and appears without
  // a frame being run.
  scene.hero().can_complete = true;
  EXPECT_TRUE(scene.shows("touchUp"_sprite));
}

TEST_F(HudTest, ALookLastsUntilTheFingerLifts) {
  const auto looks_after = [&](Touch touch) {
    scene.controls.touches[1] = touch;
    scene.run();
    return std::pair(scene.hero().look_up, scene.hero().look_down);
  };
  EXPECT_EQ(looks_after({true, {100, 150}}), std::pair(false, false));
  EXPECT_EQ(looks_after({true, {100, 200}}), std::pair(true, false));
  // The right side sets both flags, which is how looking down is expressed; the left side sets
  // look_up alone. A touch at height 150 sets neither.
  EXPECT_EQ(looks_after({true, {900, 200}}), std::pair(true, true));
  EXPECT_EQ(looks_after({}), std::pair(false, false));
}

TEST(LargeScreenHud, HasNoButtonsAndLooksDownByKeyAlsoInHardcore) {
  for (bool hardcore : {false, true}) {
    Scene scene(RoomId::blank, desktop_edition);
    if (hardcore) scene.game().spawn(kind_of<HudPick>);
    EXPECT_EQ(scene.count<HudBase>(), 1);
    // Hardcore brings a TouchHud even on the desktop, yet it must draw no buttons and ignore the
    // finger below, which lies where the phone has its run button.
    EXPECT_EQ(scene.count<TouchHud>(), hardcore);

    scene.controls.touches[0] = {true, {200, 500}};
    scene.hold(KeyCode::down);
    scene.run(3);
    EXPECT_TRUE(scene.hero().look_down && scene.hero().hsp == 0);
    EXPECT_TRUE(scene.shows("hud_gem"_sprite) && !scene.shows("touchRight"_sprite));
  }
}

TEST(LargeScreenHud, StaysAwakeBehindTheLevelTally) {
  Scene scene(RoomId::blank, desktop_edition);
  scene.run(2);
  scene.spawn<LevelComplete>();
  scene.run(2);
  EXPECT_TRUE(scene.game().single<HudBase>()->awake());
  // The tally stops the hero but not the HUD.
  EXPECT_EQ(scene.count<Player>(), 0) << "while the level behind stands still";
}

TEST_F(HudTest, TheRoomTitleFadesInAndOutInTheCurrentLanguage) {
  scene.state().world = 2;
  scene.spawn<RoomText2>();
  scene.run(100);
  EXPECT_TRUE(scene.shows("World") && scene.shows("2 - 1"));
  // Changed while the title is up: the words are looked up on every draw, not when the title is
  // created.
  scene.state().language = Language::korean;
  EXPECT_TRUE(scene.shows("월드"));
  // 100 + 101 frames, so the title is gone after 201.
  EXPECT_EQ(scene.run_until([&] { return !scene.first<RoomText2>(); }), 101);
}

}  // namespace
}  // namespace tolvane
