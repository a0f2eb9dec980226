#pragma once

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

// Plays a journey from `boot` with nothing but taps and keys, doing whatever the screen asks for next.
Travel travel(Pilot& pilot, const Journey& journey);

}  // namespace tolvane
