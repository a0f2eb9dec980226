#pragma once

#include <map>
#include <string>

#include "runtime/content/content.h"
#include "runtime/core/result.h"

namespace tolvane {

struct RoomKit;

// The folder `assets` beside the executable's own, whatever the working directory is.
Result<std::string> find_assets();

// Why each room that did not read is missing, by the room's name.
using BrokenRooms = std::map<std::string, std::string, std::less<>>;

// Reads the indexes, texts and rooms. Pixels and samples stay on disk until the painter and the mixer want them.
// The first room that does not read fails it all, unless `broken` is given: then the room is left out and why is
// written there.
Result<Content> load_content(const std::string& folder, BrokenRooms* broken = nullptr);
// The legend and the themes, for making more rooms.
Result<RoomKit> load_room_kit(const std::string& folder, const SpriteIndex& sprites);

Result<SourceFile> read_source(const std::string& path);

}  // namespace tolvane
