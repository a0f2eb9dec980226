#include "frame/speech/speech_boxes.h"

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
  for (const char* typed : {"", "ひ", "ひど", "ひどい"}) {
    EXPECT_EQ(scene.first<PlayerText2>()->shown_text(), typed);
    scene.run();
  }
  EXPECT_EQ(scene.run_until([&] { return scene.count<PlayerText2>() == 0; }), 361 - 124);

  scene.state().rogue = true;
  scene.game().spawn(kind_of<TextSpawn>, scene.hero().position());
  scene.run();
  EXPECT_EQ(scene.count<PlayerText2>(), 0);
}

// This box holds four lines of 23 narrow characters.
TEST_F(SpeechTest, LinesBreakAndTheOldestLeave) {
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
  scene.state().language = Language::chinese;
  scene.enter("idea A shop\nview fixed\n\ngrid\n0-17|.*\n\nat 0 0 ReaperTextShop\n");
  scene.run(20);
  EXPECT_TRUE(scene.shows("歡迎光臨我的小店") && scene.shows("hud_reaper"_sprite));
  EXPECT_EQ(scene.run_until([&] { return scene.count<ReaperTalk>() == 0; }), 160);
}

TEST_F(SpeechTest, ALongRemarkStaysInTheReapersFrame) {
  const std::string first_line = "This might protect your goods upon your inevitable death, or then again it";
  scene.spawn<ReaperTalk>().message = first_line + " might not.";
  scene.run(220);
  EXPECT_TRUE(scene.shows(first_line));
}

}  // namespace
}  // namespace tolvane
