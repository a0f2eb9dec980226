/*
 * Feeds short scripts to a Stage and compares what it prints, or why it stopped, with the expected
 * text. Most tests go through one helper that joins the two, so a single comparison shows both a
 * wrong answer and an unexpected failure. The last test runs the built program as a process
 * instead, to cover its exit status and the files it leaves.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "platform/assets.h"
#include "support/process.h"
#include "support/scene.h"

namespace tolvane {
namespace {

// What the script printed, and then why it stopped, if it did.
std::string play(const std::string& script) {
  std::ostringstream out;
  const Result<> played = Stage(*find_assets(), game_content(), out).play(SourceFile{"a", script});
  return out.str() + played.failure().reason;
}

TEST(Stage, AnswersQuestionsAboutTheGame) {
  const std::pair<std::string, std::string> cases[] = {
      {"boot\nprint room", "room logo\n"},
      {"# a note\n\nroom blank  # another\nset money 77\nprint money", "money 77\n"},
      {"room blank\nrun 5\nlist Hero", "Player 512 480\n"},
      {"room blank\nspawn RoomText2 1.5 2\nlist RoomText2", "RoomText2 1.5 2\n"},
      {"edition desktop\nroom blank\nlist HudBase", "Hud 0 0\n"},
  };
  for (const auto& [script, answer] : cases) EXPECT_EQ(play(script), answer);

  // The blank room as text: 18 rows of 32 characters with a wall at both ends, and rows 16 and 17
  // solid as the floor.
  std::string walls;
  for (int row = 0; row < 18; ++row) walls += "#" + std::string(30, row < 16 ? '.' : '#') + "#\n";
  EXPECT_EQ(play("room blank\nwalls"), walls);
}

TEST(Stage, KeysThePadAndTapsReachTheGame) {
  // The three ways to jump are followed by ten frames in total, like the run without input, so the
  // positions can be compared.
  const auto after = [](const std::string& input) { return play("room blank\nrun 5\n" + input + "\nlist Player"); };
  const std::string jumped = after("down s\nrun 1\nup s\nrun 9");
  // Without this check the two equalities below would also hold if the game ignored its input.
  EXPECT_NE(jumped, after("run 10"));
  EXPECT_EQ(jumped, after("down pad1\nrun 1\nup pad1\nrun 9"));
  EXPECT_EQ(jumped, after("tap 940 500\nrun 10"));
}

TEST(Stage, ABadLineIsReportedWithItsNumber) {
  const std::pair<std::string, std::string> cases[] = {
      {"\ndance", "a:2: no command is called 'dance'"},
      {"run 1", "a:1: 'boot' or 'room' must come first"},
      {"boot\nseed 2", "a:2: the game has already started"},
      {"tap 1", "a:1: expected: tap X Y"},
      {"room attic", "a:1: no room is called 'attic'"},
      {"down q", "a:1: no key is called 'q'"},
      {"boot\nrun -1", "a:2: '-1' is not a whole number from 0"},
      {"boot\nset language 9", "a:2: 'language' cannot be set to '9'"},
      {"boot\nspawn Hero 0 0", "a:2: 'Hero' is only the parent of other kinds"},
      {"boot\nspawn Player 1e99 0", "a:2: X and Y must be pixels"},
  };
  for (const auto& [script, complaint] : cases) EXPECT_EQ(play(script), complaint);
}

// The build runs the same check, and stops at the first bad room; this names every one of them.
TEST(Stage, EveryRoomReadsAndPlacesOnlyWhatItsKindsTake) {
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the faults themselves.
  EXPECT_EQ(every_room_fault(*find_assets(), game_content(), broken_rooms()), std::vector<std::string>());
}

TEST(Stage, ARoomThatDidNotReadStopsTheScriptThatNamesIt) {
  const BrokenRooms broken{{"attic", "data/rooms/attic.room:3: no line begins with 'sise'"}};
  std::ostringstream out;
  // The place in the script goes in front of the fault kept for the room, which carries its own
  // place in the room file.
  const Result<> played = Stage(*find_assets(), game_content(), out, &broken).play(SourceFile{"a", "room attic"});
  EXPECT_EQ(played.failure().reason, "a:1: data/rooms/attic.room:3: no line begins with 'sise'");
}

TEST(Stage, TheToolSavesPicturesWithNoDisplayAndExitsWith2OnABadLine) {
  const TemporaryFolder folder;
  // The stream is a temporary, so the script is closed and on disk before the tool starts. Its
  // last line names a folder that is not there.
  std::ofstream(folder.path() + "/script") << "room blank\nshot a.png\noverview b.png\nshot none/c.png\n";
  std::string output;
  // The -C option makes the folder the working directory, so the relative names in the script land
  // there.
  Process tool("env -u DISPLAY -C " + folder.path() + " " + built("tolvane-stage") + " script");
  EXPECT_EQ(tool.finish(&output), 2);
  EXPECT_THAT(output, testing::StartsWith("script:4: none/c.png: "));
  // The pictures before the bad line must have been saved all the same.
  for (const char* name : {"/a.png", "/b.png"}) EXPECT_TRUE(load_png(folder.path() + name)) << name;
}

}  // namespace
}  // namespace tolvane
