#pragma once

#include "bake/files.h"
#include "bake/palette.h"
#include "runtime/content/texts.h"

namespace tolvane::bake {

// What all art files draw on.
struct Studio {
  Path art_folder;
  Path cache_folder;  // rasterised SVG, by fingerprint
  Palette palette;
  TextTable texts;
};

}  // namespace tolvane::bake
