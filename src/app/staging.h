#pragma once

#include "frame/state/room_id.h"

namespace tolvane {

class Game;

// Goes straight to a room, as tools and tests do: starts a run if none is running, and sets the world and the hub's
// row that the room belongs to. Only between frames.
void start_in_room(Game& game, RoomId room);
// The same, for a room that is not among the assets.
void start_in_room(Game& game, const struct Room& room, RoomId counts_as);

}  // namespace tolvane
