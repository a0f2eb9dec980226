/*
 * Checks that saves survive trouble: a write that fails, a program killed halfway, names that lead
 * out of the folder and damaged ini text. The disk tests work on real files in a folder that is
 * removed after each test. The ini tests send text through parsing and writing, or let IniFile
 * update files held in memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "platform/files/disk_files.h"
#include "platform/files/library_formats.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"
#include "runtime/host/ini_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class SaveFolder : public testing::Test {
 protected:
  ~SaveFolder() override { fs::remove_all(folder); }

  // The process id keeps test programs that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("tolvane-files-" + std::to_string(getpid()));
  DiskFiles files{folder / "saves"};
};

TEST_F(SaveFolder, KeepsRenamesAndRemovesFiles) {
  // The length is given because the text holds a zero byte, at which a plain string literal would
  // be cut off: 3 + 1 + 5 = 9.
  const std::string bytes("two\0parts", 9);
  EXPECT_FALSE(files.read("cloud/a.sav"));
  ASSERT_TRUE(files.replace("cloud/a.sav", "a longer text that was there before"));
  // The shorter text goes over a longer one, so leftovers of the old file would show.
  ASSERT_TRUE(files.replace("cloud/a.sav", bytes));
  ASSERT_TRUE(files.rename("cloud/a.sav", "b.sav"));
  EXPECT_FALSE(files.exists("cloud/a.sav"));
  EXPECT_EQ(*files.read("b.sav"), bytes);
  EXPECT_TRUE(files.remove("b.sav"));
  EXPECT_FALSE(files.exists("b.sav"));
}

TEST_F(SaveFolder, AFullDiskLeavesTheOldFileWholeAndNoLitter) {
  ASSERT_TRUE(files.replace("Game.ini", "old"));
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // No file may grow beyond 8 bytes: "old" fits, the new text does not.
  const rlimit nearly_full{8, usual.rlim_max};
  // Going over the limit raises this signal, which would end the program; ignored, it leaves a
  // write that merely fails.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearly_full);
  const Result<> saved = files.replace("Game.ini", "more than the disk has room for");
  // Lifted before the checks, so that the limit cannot hit the test program's own output.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_EQ(*files.read("Game.ini"), "old");
  // One entry means that the failed save left no temporary file beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "saves"), {}), 1);
}

TEST_F(SaveFolder, ASaveClearsAwayTheTemporaryFilesOfProgramsKilledWhileSavingIt) {
  // A child that has ended and been waited for leaves a process id that no longer belongs to a
  // running program.
  const pid_t ended = fork();
  // _exit skips the exit handlers and buffers copied from the parent, which would otherwise run
  // twice.
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string killed = "Game.ini." + std::to_string(ended) + ".tmp";
  const std::string running = "Game.ini.1.tmp";  // the first process runs as long as the machine does
  for (const std::string& name : {killed, running, std::string("Options.ini.1.tmp")}) {
    ASSERT_TRUE(files.replace(name, "half a save"));
  }
  ASSERT_TRUE(files.replace("Game.ini", "whole"));
  EXPECT_FALSE(files.exists(killed));
  EXPECT_TRUE(files.exists(running));
  EXPECT_TRUE(files.exists("Options.ini.1.tmp"));
}

TEST_F(SaveFolder, RefusesNamesThatLeadElsewhere) {
  for (const std::string& name : {std::string(), std::string("../out"), std::string("a/../../out"), std::string("a\\b"),
                                  std::string("a/"), (folder / "out").string()}) {
    EXPECT_FALSE(files.replace(name, "text")) << name;
  }
  // Not even the folder exists, so names are refused before anything is created.
  EXPECT_FALSE(fs::exists(folder));
}

TEST(Ini, ReadsBackWhatWasWrittenInOrder) {
  IniDocument document;
  // Zed is set before Abel, so sorted sections would not compare equal.
  document.set("Zed", "Total Gems", 0.1);
  document.set("Zed", "Player", "勇者 = [x]; \"q\"");
  document.set("Abel", "Empty", "");
  EXPECT_EQ(*library_formats().parse_ini(library_formats().write_ini(document)), document);
}

TEST(Ini, ADamagedLineThatRunsIntoTheNextIsNoNameAndSoDoesNotGrowAtEachSave) {
  std::string text = "[Data]\nTotal Gems=5\n[a\nb]\nk=1\n";
  // The text is saved three times, since a wrongly read name could gain a little more at each
  // round. The broken heading is dropped together with the key below it.
  for (int save = 0; save < 3; ++save) text = library_formats().write_ini(*library_formats().parse_ini(text));
  EXPECT_EQ(text, "[Data]\nTotal Gems=5\n");
}

TEST(Ini, AFileThatIsNotWhatItShouldBeIsKeptBeforeItIsWrittenOver) {
  IniDocument fresh;
  fresh.set("Data", "key", 1);
  for (const std::string& rubbish :
       {std::string("<html>"), std::string("[Other]\na=1"), std::string("[Data]\n\0", 8)}) {
    MemoryFiles files;
    HeadlessSystem system;
    files.contents["a.ini"] = rubbish;
    const IniFile file(files, system, "a.ini", "Data");
    EXPECT_TRUE(file.update(fresh));
    // The old bytes are kept unchanged under a second name, while the file itself takes the new
    // contents.
    EXPECT_EQ(files.contents["a.ini.bad"], rubbish);
    EXPECT_EQ(file.read(), fresh);
  }
}

}  // namespace
}  // namespace tolvane
