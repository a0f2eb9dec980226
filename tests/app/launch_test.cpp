/*
 * Starts the built programs as separate processes and judges them from outside, by the picture on
 * a virtual display, the exit status and the output.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "support/virtual_display.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class Launch : public testing::Test {
 protected:
  // Running from / shows that nothing hangs on the working directory, and XDG_DATA_HOME keeps
  // saved data in the temporary folder. The environment text comes first because env takes its -u
  // options before any assignment.
  std::string command(const std::string& program, const std::string& environment = "") const {
    return "env -C / " + environment + " XDG_DATA_HOME=" + home.path() + " " + program;
  }

  TemporaryFolder home;
};

TEST_F(Launch, EveryEditionShowsAPictureAndEndsWhenAsked) {
  const VirtualDisplay display;
  const auto is_blank = [&] {
    return std::ranges::all_of(display.picture().pixels,
                               [](Pixel pixel) { return colour_of(pixel) == colours::black; });
  };
  for (const char* program : {"tolvane", "tolvane-desktop", "tolvane-classic", "tolvane-console"}) {
    // The last program's picture must be gone, or it would pass for the next one's.
    ASSERT_TRUE(eventually(is_blank));
    Process game(command(built(program)));
    ASSERT_TRUE(eventually(std::not_fn(is_blank))) << program;
    game.ask_to_end();
    std::string output;
    EXPECT_EQ(game.finish(&output), 0) << program << ": " << output;
  }
}

TEST_F(Launch, WhatIsMissingOrDamagedIsNamedInOneLine) {
  const fs::path program = home.path() + "/bin/tolvane", assets = home.path() + "/assets";
  const auto complaint = [&] {
    std::string output;
    const char* const no_display = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    EXPECT_EQ(Process(command(program, no_display)).finish(&output), 1);
    return output;
  };
  fs::create_directory(program.parent_path());
  fs::copy_file(built("tolvane"), program);
  EXPECT_EQ(complaint(), "tolvane: " + assets.string() + ": the assets are missing\n");

  fs::create_directory(assets);
  for (const fs::path& entry : fs::directory_iterator(*find_assets()))
    fs::create_symlink(entry, assets / entry.filename());
  EXPECT_EQ(complaint(), "tolvane: there is no display to open a window on\n");

  // Files spoilt earlier stay spoilt, so the order matters: sounds.txt must be named while
  // unifont.otf is rubbish too.
  for (const std::string name : {"unifont.otf", "sounds.txt", "sprites.txt"}) {
    // Removes the link first, since writing through it would overwrite the real asset.
    fs::remove(assets / name);
    std::ofstream(assets / name) << "rubbish\n";
    EXPECT_THAT(complaint(), testing::MatchesRegex("tolvane: [^\n]*/" + name + ":[^\n]+\n"));
  }
}

}  // namespace
}  // namespace tolvane
