#pragma once

#include <vector>

#include "autoplay/navigator.h"
#include "runtime/world/instance.h"

namespace tolvane {

// Something in the room that still has to be hit or touched.
struct Errand {
  InstanceId target;
  Goal goal;
};

enum class WayOut { door, treasure };

// What stands between the hero and a win with every coin, in no order. The way out comes only when it is all that is
// left.
std::vector<Errand> errands_in(const Game& game, WayOut way_out);
bool only_the_way_out_is_left(const Game& game);
// The hero has taken it.
bool is_won(const Game& game, WayOut way_out);
// Something that is worth a dagger is in front of the hero.
bool is_worth_throwing(const Game& game, const Body& body);

// What has been done and what is left to do, to be compared from beat to beat.
struct Tally {
  int feats = 0;  // kills, secret blocks, the key
  int hit_points_left = 0;
  int bosses = 0;
};
Tally tally_of(const Game& game);

}  // namespace tolvane
