/*
 * Plays the ending from the last quake to the results and checks what is saved, said, drawn and
 * left standing on the way. Time is counted in frames from the moment a scene starts, and tests
 * reach a given moment by running up to it. Texts are looked for by what is on the screen, while
 * fonts are read from the recorded draw commands.
 */
#include "scenes/ending/ending.h"

#include <set>

#include "frame/effects/dust.h"
#include "frame/fonts.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/solid.h"
#include "progression/cards/results.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

TEST(Ending, TheLastQuakeFlashesSilverIntoTheEndingWhichSavesTheLastBossAsBeaten) {
  Scene scene(RoomId::blank);
  scene.state().world = 4;
  scene.state().bosslevel[3].boss_state = BossState::open;
  scene.spawn<ScreenShake>().set_shake_duration(30);
  // The 30 frames of shaking are followed by about 50 more before the room changes.
  EXPECT_NEAR(scene.run_until_room(RoomId::end), 30 + 50, 2);
  scene.run();
  EXPECT_FALSE(scene.first<GameControl>());
  EXPECT_EQ(scene.state().bosslevel[3].boss_state, BossState::beaten);

  // Starting the game anew shows that the victory was really saved and did not merely stay in
  // memory.
  scene.relaunch();
  scene.enter(RoomId::start);
  EXPECT_EQ(scene.state().bosslevel[3].boss_state, BossState::beaten) << "the fight and its gems must not be lost";
  EXPECT_TRUE(scene.first<GameControl>());
}

TEST(Ending, KelmLandsSpeaksTwiceAndWalksOffAndTheCreditsStayUntilSkipped) {
  Scene scene(RoomId::end);
  scene.state().language = Language::german;
  KelmEndgame& kelm = *scene.first<KelmEndgame>();
  const int landing = scene.run_until([&] { return kelm.pose == KelmEndgame::Pose::walk; });
  EXPECT_GT(landing, 20);
  EXPECT_TRUE(scene.is_playing("landing"_sound));
  EXPECT_LT(kelm.hspeed, 0);

  // Brings the clock to frame 240 whatever the landing took. The later checks then fall on frames
  // 600, 700, 1020 and 1620.
  scene.run(240 - landing);
  EXPECT_EQ(kelm.hspeed, 0);
  EXPECT_TRUE(scene.shows("Ich habe es geschaft.."));
  scene.run(360);
  EXPECT_FALSE(scene.shows("Ich habe es geschaft.."));
  EXPECT_TRUE(scene.shows("Vater.. Du kannst jetzt in Frieden ruhen.."));
  scene.run(100);
  EXPECT_TRUE(scene.is_playing("credits"_sound));
  // The music has begun by frame 700, but the names come later, by frame 1020.
  EXPECT_FALSE(scene.shows("Besonderer Dank"));

  scene.run(320);
  EXPECT_TRUE(scene.shows("Besonderer Dank") && scene.shows("Family & Friends"));
  scene.run(600);
  EXPECT_FALSE(scene.first<KelmEndgame>()) << "he has walked out of the picture";
  EXPECT_TRUE(scene.shows("Besonderer Dank"));
  EXPECT_EQ(scene.room(), RoomId::end);
  EXPECT_FALSE(scene.first<GameOverSummary2>());
}

TEST(Ending, OnlyASecondPressWithinTwoSecondsSkipsToTheResults) {
  Scene scene(RoomId::end);
  scene.run(5);
  scene.press(KeyCode::a);
  EXPECT_TRUE(scene.shows("Press again to skip"));
  scene.run(120);
  EXPECT_FALSE(scene.shows("Press again to skip"));
  // The hint has gone, so this press counts as a first one again and only brings the hint back.
  scene.press(PadButton::face1);
  EXPECT_TRUE(scene.shows("Press again to skip"));
  EXPECT_FALSE(scene.first<GameOverSummary2>());

  // A key may follow a button of the pad: the second press need not come from the same device.
  scene.press(KeyCode::enter);
  EXPECT_TRUE(scene.first<GameOverSummary2>());
  EXPECT_FALSE(scene.first<EndgameControl>());
  EXPECT_FALSE(scene.shows("I've done it.."));
}

// To the upgrade room while something is left to buy, else to the title; either way with no run controller.
TEST(Ending, TheResultsLeadOnWithNoRunController) {
  for (const bool all_bought : {false, true}) {
    Scene scene(RoomId::end);
    if (all_bought) {
      // With each upgrade at its highest level nothing is left to buy, which sends the results to
      // the title.
      for (Upgrade& row : scene.state().upgrade.rows) row.level = row.max_level;
    }
    scene.press(KeyCode::s);
    scene.press(KeyCode::s);
    scene.run_until_room(all_bought ? RoomId::menu : RoomId::gameover);
    // The run controller is missing after the ending, and entering the start room has to bring it
    // back.
    scene.enter(RoomId::start);
    EXPECT_TRUE(scene.first<GameControl>());
  }
}

TEST(Ending, TheWideScriptsAreWrittenAsHeavilyAsTheLatinOnes) {
  for (Language language : {Language::english, Language::japanese, Language::chinese, Language::korean}) {
    Scene scene(RoomId::end);
    scene.state().language = language;
    // A set keeps equal pairs once, so a result with one pair means that all the texts on the
    // screen share one scale and one heaviness.
    const auto fonts_on_screen = [&] {
      std::set<std::pair<int, bool>> found;  // the scale and the heaviness of each text
      for (const DrawCommand& command : scene.game().draw().room.commands) {
        if (const auto* text = std::get_if<TextCommand>(&command)) found.insert({text->font.scale, text->font.heavy});
      }
      return found;
    };
    // Scale 1 throughout, light for English and heavy for the other three.
    const std::set<std::pair<int, bool>> expected{{1, language != Language::english}};
    scene.run(300);
    EXPECT_EQ(fonts_on_screen(), expected) << "the first line, in language " << static_cast<int>(language);
    // At frame 1020 the credits are up, and the press adds the hint, so both are measured
    // together.
    scene.run(720);
    scene.press(KeyCode::a);
    EXPECT_TRUE(scene.first<EndgameControl>()->credits);
    EXPECT_EQ(fonts_on_screen(), expected) << "the credits and the hint, in language " << static_cast<int>(language);
  }
}

TEST(Ending, ConfettiRisesFromTheMarkerOverKelmsWidth) {
  Scene scene(RoomId::end);
  KelmEndgame& kelm = *scene.first<KelmEndgame>();
  // Stops on the first frame with dust, before the pieces have had time to spread.
  scene.run_until([&] { return scene.count<StartDust>() > 0; });
  const Instance* marker = scene.game().first_in(kind_of<SparkleMarker>, kelm.shape());
  ASSERT_NE(marker, nullptr);
  const double left = marker->x - 4, right = marker->x + kelm.sprite_size().x;
  // Counts the pieces that lie inside the area and reports each one outside with its place. The
  // expected number therefore checks both how many there are and where they are. The area reaches
  // from 4 left of the marker to Kelm's width right of it, with a little slack.
  const auto within = [&](ObjectKind kind, double top) {
    int inside = 0;
    for (const Instance& one : scene.game().all(kind)) {
      const bool in = one.x >= left - 1 && one.x <= right + 1 && one.y >= top - 2 && one.y <= marker->y + 1;
      EXPECT_TRUE(in) << one.x << ", " << one.y;
      inside += in;
    }
    return inside;
  };
  EXPECT_EQ(within(kind_of<StartDust>, marker->y - 16), 8);
  // The sparkles may lie up to 64 above the marker, four times as high as the dust.
  EXPECT_EQ(within(kind_of<Sparkle>, marker->y - 64), 16);
}

}  // namespace
}  // namespace tolvane
