#pragma once

#include <string_view>
#include <vector>

#include "runtime/content/sound.h"
#include "runtime/content/sprite.h"
#include "runtime/content/texts.h"
#include "runtime/room/room.h"

namespace tolvane {

// All that the simulation knows of the assets. It is loaded once, never changes, and outlives every game.
struct Content {
  SpriteIndex sprite_index;
  SoundTable sounds;
  TextTable texts;
  NameTable<Name<Room>, Room> rooms;

  const Sprite* find(SpriteId id) const { return sprite_index.sprites.find(id); }
  const Room* find_room(std::string_view name) const { return rooms.find(Name<Room>(name)); }
};

}  // namespace tolvane
