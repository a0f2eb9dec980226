#pragma once

#include <string>

#include "runtime/content/content.h"
#include "runtime/core/result.h"

namespace tolvane {

struct RoomKit;

// The folder `assets` beside the executable's own, whatever the working directory is.
Result<std::string> find_assets();

// Reads the indexes, texts and rooms. Pixels and samples stay on disk until the painter and the mixer want them.
Result<Content> load_content(const std::string& folder);
// The legend and the themes, for making more rooms.
Result<RoomKit> load_room_kit(const std::string& folder, const SpriteIndex& sprites);

Result<SourceFile> read_source(const std::string& path);

}  // namespace tolvane
