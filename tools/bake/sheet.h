#pragma once

#include <vector>

#include "bake/sprite_draft.h"

namespace tolvane::bake {

struct SheetOptions {
  int zoom = 2;        // times the size on screen; less for a frame that would not fit
  bool marks = false;  // origins and masks
};

// Every frame of every sprite, under its name and its size on screen.
Picture contact_sheet(const std::vector<BakedSprite>& sprites, SheetOptions options);

}  // namespace tolvane::bake
