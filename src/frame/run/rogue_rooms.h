#pragma once

#include "frame/entity.h"

namespace tolvane {

// Draws a world's Hardcore order. The cursor stays where it is.
void roll_rogue_rooms(Game& game, int world);

// Moves the cursor on: five rooms of the order, its last level, then the boss, after which the cursor starts again.
RoomId take_next_rogue_room(GlobalState& state);

// Rolls the first world's order, from its start. Every title menu creates one.
class RogueRoomRoll final : public Entity {
 public:
  void create() override;
};

}  // namespace tolvane
