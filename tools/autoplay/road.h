#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "autoplay/pilot.h"

namespace tolvane {

// A run from the start of the program: the edition, the mode chosen at the title, and where it ends.
struct Journey {
  std::string_view name;  // as the command line gives it
  std::string_view edition;
  bool hardcore;
  std::string_view destination;
  bool (*arrived)(const Game& game);
};

inline constexpr std::string_view journey_names = "game, hardcore";
const Journey* journey_named(std::string_view name);

// How a journey went: each room won on the way, and what stopped it if it did not arrive.
struct Travel {
  std::vector<Outcome> rooms;
  int seconds = 0;
  std::string trouble;
};

// Where the hub is tapped next on the way to the last boss: the next boss's door once its coins are there, and until
// then the first open level that still has coins to give and has been played fewer than twice; on another page, the
// arrow towards it. None once the bosses are beaten, or if no level is left to earn the coins.
std::optional<Vec> next_hub_tap(const GlobalState& state, const std::map<int, int>& plays_by_row);

// Plays a journey from `boot` with nothing but taps and keys, doing whatever the screen asks for next.
Travel travel(Pilot& pilot, const Journey& journey);

}  // namespace tolvane
