/*
 * Builds a random room order for one world, then hands it out through a cursor kept in the global
 * state.
 */
#include "frame/run/rogue_rooms.h"

#include <algorithm>

namespace tolvane {
namespace {
constexpr int shuffled_rooms_played = 5;
}

void roll_rogue_rooms(Game& game, int world) {
  std::array<RoomId, 12> pool;  // levels 2 to 5
  for (int i = 0; i < std::ssize(pool); ++i) pool[i] = level_room(world, 2, 1) + i;
  game.reseed_from_clock();
  game.random().shuffle(pool);
  std::copy_n(pool.begin(), game.state.random_rooms.size(), game.state.random_rooms.begin());
  game.state.last_level = level_room(world, 6, game.random().whole(1, 3));
}

// The cursor's old value decides: 0 to 4 give shuffled rooms, 5 the last level, and 6 the boss,
// which puts the cursor back to 0.
RoomId take_next_rogue_room(GlobalState& state) {
  const int entered = state.current_level++;
  if (entered < shuffled_rooms_played) return state.random_rooms[entered];
  if (entered == shuffled_rooms_played) return state.last_level;
  state.current_level = 0;
  return boss_room(state.world);
}

void RogueRoomRoll::create() {
  state().current_level = 0;
  roll_rogue_rooms(game(), 1);
}

}  // namespace tolvane
