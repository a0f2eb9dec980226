#pragma once

#include <string>
#include <vector>

#include "autoplay/errands.h"
#include "autoplay/hands.h"

namespace tolvane {

struct Route {
  std::vector<Hands> beats;  // to the win, or as far as the search got
  bool wins = false;
  std::string obstacle;  // if it does not
};

// Finds the keys that win the room from here, with every coin and no life lost, by trying them on copies of the game.
Route find_route(const Game& game, WayOut way_out = WayOut::door);

}  // namespace tolvane
