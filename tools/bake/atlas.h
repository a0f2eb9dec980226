#pragma once

#include <string>
#include <vector>

#include "bake/sprite_draft.h"

namespace tolvane::bake {

struct Atlas {
  std::string file;  // from the assets folder; holds a fingerprint of the pixels
  Picture picture;
};

// Gives every frame its place. Equal frames share one.
std::vector<Atlas> pack(std::vector<BakedSprite>& sprites);

// What `parse_sprite_index` reads.
std::string index_text(const std::vector<BakedSprite>& sprites, const std::vector<Atlas>& atlases);

// Writes sprites.txt and the atlases that have changed, and removes those that are no longer used.
void write_assets(std::vector<BakedSprite> sprites, const Path& folder);

}  // namespace tolvane::bake
