/*
 * Plays the intro from the sleeping Kelm to the first level and checks what is said, where the
 * text and the sky are drawn, and when the intro is shown at all. Most tests wait for an instance
 * of some kind to appear or vanish, because the scene hands its actors on from one kind to the
 * next. Each wait has a limit, and the order of the waits is the order in which the scene must
 * unfold.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "frame/fades/fades.h"
#include "platform/assets.h"
#include "platform/paint/painter.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/draw/font.h"
#include "scenes/intro/intro.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// Every line that appears over an actor, in the order it first appears.
std::vector<std::string> lines_seen_until_the_level(Scene& scene) {
  std::vector<std::string> seen;
  // Holds the lines of the frame before. A line is recorded when it was not showing then, so one
  // that stays up is written down once, and one that returns after a gap is written down again.
  std::vector<std::string> showing;
  scene.run_until(
      [&] {
        std::vector<std::string> now;
        for (const KelmIntroJump& kelm : scene.game().all<KelmIntroJump>()) now.push_back(kelm.text);
        for (const IntroGenie& genie : scene.game().all<IntroGenie>()) now.push_back(genie.text);
        for (const GenieDissapear& genie : scene.game().all<GenieDissapear>()) now.push_back(genie.text);
        for (const std::string& line : now) {
          if (!line.empty() && std::ranges::find(showing, line) == showing.end()) seen.push_back(line);
        }
        showing = now;
        // As long as the sleeping Kelm is there, no actor may have a line.
        EXPECT_TRUE(scene.game().all<IntroKelm>().count() == 0 || now.empty()) << "he talks in his sleep";
        // Arriving in the first level ends the wait.
        return scene.room() == level_room(1, 1, 1);
      },
      5000);
  return seen;
}

TEST(IntroTest, PlaysByItselfFromTheSleeperToTheFirstLevel) {
  // The same lines are expected in both languages, since the intro's lines do not change with the
  // choice.
  for (Language language : {Language{0}, Language{3}}) {
    Scene scene(RoomId::intro);
    scene.state().language = language;
    EXPECT_EQ(scene.count<ZZz>(), 1);
    EXPECT_TRUE(scene.is_playing("bgm_intro"_sound));
    const std::vector<std::string> expected{"Dont even think about it !",
                                            " My Gold! NOOOOOOO !!",
                                            "!?",
                                            "Dont follow that Creature...",
                                            "Who the hell are you..?",
                                            "If you go into this well...There is no way Out",
                                            ".",
                                            "..",
                                            "...",
                                            "I Want my Gold Back !!!",
                                            "Greedy Basta..."};
    EXPECT_EQ(lines_seen_until_the_level(scene), expected);
    EXPECT_EQ(scene.count("LevelComplete"_kind), 0) << "no tally for a level not played";
    scene.run();
    EXPECT_TRUE(scene.is_playing("bgm_world1"_sound));
  }
}

TEST(IntroTest, EveryLineStaysInsideThePicture) {
  Scene scene(RoomId::intro);
  int lines_drawn = 0;
  scene.run_until(
      [&] {
        // The room is drawn anew on each frame, so a line is checked wherever it moves while it
        // shows.
        const Screen screen = scene.game().draw();
        for (const DrawCommand& command : screen.room.commands) {
          const auto* line = std::get_if<TextCommand>(&command);
          if (!line) continue;
          ++lines_drawn;
          // The position is the text's left edge, so adding the width gives the right edge, which
          // must not pass the picture's.
          EXPECT_LE(line->at.x + text_size(line->text, line->font).x, screen.room.size.x) << line->text;
          EXPECT_GE(line->at.x, 0) << line->text;
        }
        return scene.room() != RoomId::intro;
      },
      5000);
  // Without any line drawn the checks above would not have run at all.
  EXPECT_GT(lines_drawn, 0);
}

TEST(IntroTest, TheMeadowsSkyIsClearUpToItsTopLeftCorner) {
  Screen screen;
  // The picture is set up by hand with a view of the same size at the origin, so a sprite placed
  // at zero covers the corner under test.
  screen.room.size = {1024, 576};
  Canvas(screen.room, game_content().sprite_index, Box::at({}, screen.room.size), 0)
      .draw_sprite("intro_meadow"_sprite, 0, {});
  // Paints real pixels, unlike the tests that read draw commands, so the game's assets must be at
  // hand.
  const Image painted = *Painter::open(*find_assets(), game_content().sprite_index)->paint(screen);
  // The dawn is the same across each row there, so the corner must look like the sky a little to its right.
  constexpr int corner = 48;
  for (int y = 0; y < corner; ++y) {
    // Compares each pixel with the one 96 to its right in the same row, and stops at the first
    // difference instead of reporting up to 2304 of them.
    for (int x = 0; x < corner; ++x) ASSERT_EQ(painted.at(x, y), painted.at(x + 2 * corner, y)) << x << ", " << y;
  }
}

TEST(IntroTest, TheGoblinAndKelmBothSinkIntoTheWell) {
  Scene scene(RoomId::intro);
  scene.run_until([&] { return scene.count<IntroGoblinJump>() == 1; });
  // The sleeper is replaced by the jumping Kelm on the same frame on which the goblin begins his
  // leap, so there is never a frame with both.
  EXPECT_EQ(scene.count<KelmIntroJump>(), 1) << "he turns wherever he is";
  EXPECT_EQ(scene.count<IntroKelm>(), 0);
  scene.run_until([&] { return scene.count<IntroGoblinJump>() == 0; }, 400);
  EXPECT_EQ(scene.count<IntroSatchelGob>(), 0) << "the gold goes down with it";
  scene.run_until([&] { return scene.count<IntroGenie>() == 1; }, 1200);
  // The genie outlasts Kelm and turns into its vanishing form only afterwards; the fade to the
  // level comes last.
  scene.run_until([&] { return scene.count<KelmIntroJump>() == 0; }, 1500);
  EXPECT_EQ(scene.count<IntroGenie>(), 1) << "the warning stays while he leaps";
  EXPECT_FALSE(scene.first<IntroGenie>()->text.empty());
  scene.run_until([&] { return scene.count<GenieDissapear>() == 1; }, 100);
  scene.run_until([&] { return scene.count<FadeInStage>() == 1; }, 100);
}

TEST(IntroTest, KelmTurnsAtTheWellWhenTheGoblinPassesItEvenInHisSleep) {
  Scene scene(RoomId::blank);
  // A room of 1024 by 576 written out here puts the goblin at x 330, already past the well at 400,
  // so a single frame is enough to turn Kelm, who still sleeps at 700.
  scene.enter("size 32 18\nview scrolls\nat 400 424 IntroWell\nat 700 448 IntroKelm\nat 330 460 IntroGoblin\n",
              RoomId::intro);
  scene.run();
  EXPECT_EQ(scene.count<IntroKelm>(), 0);
  ASSERT_EQ(scene.count<KelmIntroJump>(), 1);
  const KelmIntroJump& kelm = *scene.first<KelmIntroJump>();
  // His first words come 30 frames after he has turned.
  EXPECT_EQ(scene.run_until([&] { return !kelm.text.empty(); }, 60), 30);
}

TEST(IntroTest, IsToldOnTheFirstWayIntoTheFirstLevelOnly) {
  struct Case {
    int coins;
    bool seen;
    RoomId first_room;
  };
  // Either a coin collected or an intro already seen is enough to go straight to the level; only
  // the first case has neither.
  for (const Case& row :
       {Case{0, false, RoomId::intro}, Case{0, true, level_room(1, 1, 1)}, Case{3, false, level_room(1, 1, 1)}}) {
    Scene scene(RoomId::start);
    scene.state().coin_collected = row.coins;
    scene.state().intro_seen = row.seen;
    // The fade is aimed at the first level in each case, and the way through the intro is put in
    // on the road there.
    scene.spawn<FadeInStage>().room_index = level_room(1, 1, 1);
    scene.run_until([&] { return scene.room() != RoomId::start; }, 200);
    EXPECT_EQ(scene.room(), row.first_room);
    // Seeing the intro sets the mark. The player with three coins skips it and stays unmarked.
    EXPECT_EQ(scene.state().intro_seen, row.seen || row.first_room == RoomId::intro);
  }
}

}  // namespace
}  // namespace tolvane
