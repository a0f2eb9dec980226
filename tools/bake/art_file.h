#pragma once

#include <vector>

#include "bake/sprite_draft.h"
#include "bake/studio.h"

namespace tolvane::bake {

// The sprites of one .art file. docs/pictures.md describes the format.
Result<std::vector<BakedSprite>> bake_file(const SourceFile& file, const Studio& studio);

// The sprites of many, which must all have names of their own.
Result<std::vector<BakedSprite>> bake_files(const std::vector<SourceFile>& files, const Studio& studio);

}  // namespace tolvane::bake
