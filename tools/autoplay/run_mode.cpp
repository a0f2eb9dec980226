#include "autoplay/run_mode.h"

#include "runtime/core/lines.h"

namespace tolvane {

std::vector<std::string> RunMode::lines_for(std::string_view room) const {
  std::vector<std::string> lines{"seed " + std::to_string(seed)};
  // Hardcore is chosen at the title of the editions played with keys or a pad.
  if (hardcore) lines.insert(lines.end(), {"edition desktop", "set rogue 1"});
  const std::string enter = "room " + std::string(room);
  lines.push_back(enter);
  // The contract is bought in a shop and holds for the rest of the run: so it is signed in one room, and the next
  // is entered under it.
  if (contract) lines.insert(lines.end(), {"set dark_contract 1", enter});
  return lines;
}

std::optional<RunMode> take_run_mode(std::span<char*>& arguments) {
  RunMode mode;
  while (!arguments.empty()) {
    const std::string_view option = arguments[0];
    if (option == "--hardcore") {
      mode.hardcore = true;
    } else if (option == "--contract") {
      mode.contract = true;
    } else if (option == "--seed") {
      const std::optional<int> seed = arguments.size() >= 2 ? parse_int(arguments[1]) : std::nullopt;
      if (!seed || *seed < 0) return std::nullopt;
      mode.seed = *seed;
      arguments = arguments.subspan(1);
    } else if (option == "--within") {
      const std::optional<double> share = arguments.size() >= 2 ? parse_real(arguments[1]) : std::nullopt;
      if (!share || *share <= 0) return std::nullopt;
      mode.time_share = *share;
      arguments = arguments.subspan(1);
    } else {
      break;
    }
    arguments = arguments.subspan(1);
  }
  return mode;
}

}  // namespace tolvane
