#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/room/legend.h"
#include "runtime/room/room.h"

namespace tolvane {

// What a room file can refer to. The sprites must outlive every room made with it.
struct RoomKit {
  const SpriteIndex& sprites;
  Legend legend;
  std::map<std::string, std::shared_ptr<const Theme>, std::less<>> themes;

  // The theme is called as its file is.
  Result<> add_theme(const SourceFile& file);
};

// One file of data/rooms, which also names the room. docs/rooms.md describes the format.
Result<Room> parse_room(const SourceFile& file, const RoomKit& kit);

}  // namespace tolvane
