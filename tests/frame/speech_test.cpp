/*
 * Lets the speech boxes type out their messages frame by frame and checks the text, its timing,
 * its line breaks and its place on the screen. A message is set right after its box is spawned and
 * before the first frame runs. Some tests read the box's own text, others the draw list, where a
 * text also has a position and a font.
 */
#include "frame/speech/speech_boxes.h"

#include "frame/fonts.h"
#include "runtime/draw/draw_list.h"
#include "support/scene.h"

namespace tolvane {
namespace {

struct SpeechTest : testing::Test {
  Scene scene{RoomId::blank};
};

TEST_F(SpeechTest, KelmSpeaksOnceWhereHeTouchesATrigger) {
  scene.spawn<TextSpawn>(scene.hero().position()).text_index = "ひどい day";
  scene.run(120);
  ASSERT_EQ(scene.count<PlayerText2>(), 1);
  EXPECT_TRUE(scene.shows("hud_kelm"_sprite));
  // After a wait of 120 frames one character appears per frame. The Japanese ones take several
  // bytes each in UTF-8, so typing has to advance by whole characters.
  for (const char* typed : {"", "ひ", "ひど", "ひどい"}) {
    EXPECT_EQ(scene.first<PlayerText2>()->shown_text(), typed);
    scene.run();
  }
  // The loop has run 4 more frames, which makes 124. The box therefore goes 361 frames after the
  // trigger was touched.
  EXPECT_EQ(scene.run_until([&] { return scene.count<PlayerText2>() == 0; }), 361 - 124);

  // In rogue mode the same kind of trigger brings up no box.
  scene.state().rogue = true;
  scene.game().spawn(kind_of<TextSpawn>, scene.hero().position());
  scene.run();
  EXPECT_EQ(scene.count<PlayerText2>(), 0);
}

// This box holds four lines of 23 narrow characters.
// The fill, drawn after its outline.
const TextCommand* drawn_text(const Screen& screen, std::string_view text) {
  // The result points into the screen's own command list, so the caller must keep that Screen
  // alive while using it. It is null when the text is not drawn.
  const TextCommand* found = nullptr;
  for (const DrawCommand& command : screen.room.commands) {
    if (const auto* one = std::get_if<TextCommand>(&command); one && one->text == text) found = one;
  }
  return found;
}

TEST_F(SpeechTest, KelmsAndTheReapersWordsStandBesideTheirPortraitsInTheLanguagesFont) {
  for (Language language : {Language::german, Language::korean}) {
    scene.state().language = language;
    scene.spawn<PlayerText2>().message = "Ja";
    scene.spawn<ReaperTalk>().message = "Ne";
    // The wait of 120 frames plus one for each of the two letters.
    scene.run(122);
    const Screen screen = scene.game().draw();  // in the view's own pixels
    const TextCommand* kelms = drawn_text(screen, "Ja");
    const TextCommand* reapers = drawn_text(screen, "Ne");
    ASSERT_TRUE(kelms && reapers);
    EXPECT_EQ(kelms->at, Vec(8 + 64 + 2, 200 + 2));
    EXPECT_EQ(reapers->at, Vec(212 + 2, 500 + 2));
    EXPECT_EQ(kelms->font, fonts::upgrade3_in(language));
    EXPECT_EQ(reapers->font, fonts::upgrade3_in(language));
    // Both boxes must go before the next language, or their "Ja" and "Ne" could be mistaken for
    // the new ones.
    scene.game().remove_every(kind_of<PlayerText2>);
    scene.game().remove_every(kind_of<ReaperTalk>);
  }
}

TEST_F(SpeechTest, LinesBreakAndTheOldestLeave) {
  // A break replaces the space before a word that does not fit, while a word too long for a line
  // is cut after 23 characters. Japanese characters count double: 11 of them fill 22 places and a
  // twelfth would need 24. Of six lines the last four stay.
  const std::pair<std::string, std::string> cases[] = {
      {"The key must be here somewhere", "The key must be here#somewhere"},
      {"Its own#break", "Its own#break"},
      {"Donaudampfschifffahrtskapitän", "Donaudampfschifffahrtsk#apitän"},
      {"私のつつましい店にようこそ！", "私のつつましい店によう#こそ！"},
      {"1#2#3#4#5#6", "3#4#5#6"},
  };
  for (const auto& [message, shown] : cases) {
    PlayerTextbox& box = scene.spawn<PlayerTextbox>();
    box.message = message;
    scene.run(160);
    EXPECT_EQ(box.shown_text(), shown);
  }
}

TEST_F(SpeechTest, TheReaperGreetsForThreeSeconds) {
  // Set before the room is entered, because the greeting is taken in the language of that moment.
  scene.state().language = Language::chinese;
  scene.enter("idea A shop\nview fixed\n\ngrid\n0-17|.*\n\nat 0 0 ReaperTextShop\n");
  scene.run(20);
  EXPECT_TRUE(scene.shows("歡迎光臨我的小店") && scene.shows("hud_reaper"_sprite));
  // 20 frames have already passed, so the greeting lasts 180 in all, three seconds at 60 frames a
  // second.
  EXPECT_EQ(scene.run_until([&] { return scene.count<ReaperTalk>() == 0; }), 160);
}

TEST_F(SpeechTest, ALongRemarkStaysInTheReapersFrame) {
  const std::string first_line = "This might protect your goods upon your inevitable death, or then again it";
  scene.spawn<ReaperTalk>().message = first_line + " might not.";
  // Allows for the 120 frames of waiting and the 85 characters of the remark.
  scene.run(220);
  // The reaper's line takes 74 characters, far more than the 23 of the player's box, and breaks
  // before "might".
  EXPECT_TRUE(scene.shows(first_line));
}

}  // namespace
}  // namespace tolvane
