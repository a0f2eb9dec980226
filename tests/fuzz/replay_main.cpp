// Without libFuzzer, a target replays the files that it is given, or the files of the folders, or writes its seeds.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fuzz_game.h"

namespace {

namespace fs = std::filesystem;

void replay(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  tolvane::fuzz::read_input(text.str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
    tolvane::fuzz::write_seeds(arguments[1]);
    return 0;
  }
  std::vector<fs::path> inputs;
  for (const fs::path argument : arguments) {
    if (!fs::is_directory(argument)) {
      inputs.push_back(argument);
      continue;
    }
    for (const auto& entry : fs::directory_iterator(argument)) inputs.push_back(entry);
  }
  std::ranges::sort(inputs);
  for (const fs::path& input : inputs) replay(input);
  std::printf("%zu inputs replayed\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
