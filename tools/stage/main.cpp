/*
 * Turns the single argument into a run: a script from a file or standard input goes line by line
 * to one `Stage`, while `--rooms` checks the rooms and plays no script. Failures go to standard
 * error, and the exit status tells assets that did not load (1) from a bad script, room or
 * argument (2).
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/assets.h"
#include "stage/stage.h"

namespace tolvane {
namespace {

constexpr int bad_assets = 1;
constexpr int bad_script = 2;
constexpr int bad_room = 2;  // as a script that names it fails

int fail(const Failure& failure, int status) {
  std::cerr << failure.reason << '\n';
  return status;
}

// A line at a time, so that another program can hold a conversation with the game.
int play_script(std::string_view name, std::istream& script) {
  const Result<std::string> assets = find_assets();
  if (!assets) return fail(assets.failure(), bad_assets);
  BrokenRooms broken;
  const Result<Content> content = load_content(*assets, &broken);
  if (!content) return fail(content.failure(), bad_assets);

  // The stage keeps references to the content and the broken rooms, so both are declared before it
  // and outlive it.
  Stage stage(*assets, *content, std::cout, &broken);
  int number = 0;
  for (std::string text; std::getline(script, text);) {
    // Blank lines are numbered too, so that a failure names the line as an editor counts it.
    if (const Result<> played = stage.play(Line{name, ++number, trimmed(text)}); !played) {
      return fail(played.failure(), bad_script);
    }
  }
  return 0;
}

// Each fault of each room on a line of its own.
int check_rooms() {
  const Result<std::string> assets = find_assets();
  if (!assets) return fail(assets.failure(), bad_assets);
  BrokenRooms broken;
  const Result<Content> content = load_content(*assets, &broken);
  if (!content) return fail(content.failure(), bad_assets);
  const std::vector<std::string> faults = every_room_fault(*assets, *content, broken);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  return faults.empty() ? 0 : bad_room;
}

}  // namespace
}  // namespace tolvane

int main(int count, char** arguments) {
  using namespace tolvane;
  if (count != 2) return fail({"usage: tolvane-stage SCRIPT    (- for standard input), or --rooms"}, bad_script);
  const std::string path = arguments[1];
  if (path == "--rooms") return check_rooms();
  if (path == "-") return play_script("script", std::cin);

  std::error_code error;
  std::ifstream file(path);
  // On some systems a directory opens as a stream and then reads as empty, which would pass for a
  // script with nothing in it.
  if (!file || std::filesystem::is_directory(path, error)) return fail({path + ": cannot be read"}, bad_script);
  return play_script(path, file);
}
