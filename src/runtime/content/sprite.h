#pragma once

#include <string>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/lines.h"
#include "runtime/core/name.h"
#include "runtime/core/name_table.h"

namespace tolvane {

struct SpriteFrame {
  // What collides, in screen pixels from the sprite's origin. Empty where nothing does.
  Box mask;

  // Where the frame's pixels are: an index into `SpriteIndex::atlases` and the top-left texel there.
  int atlas = 0;
  int atlas_x = 0;
  int atlas_y = 0;
  bool opaque = false;
};

struct Sprite {
  std::string name;
  Vec size;                         // screen pixels
  Vec origin;                       // from the top-left corner
  int pixel_size = 2;               // screen pixels along one texel
  std::vector<SpriteFrame> frames;  // never empty

  int frame_count() const { return static_cast<int>(frames.size()); }

  // Animations repeat, so any index is good.
  int frame_number(double index) const {
    const int whole = static_cast<int>(index + tolerance);
    return whole >= 0 && whole < frame_count() ? whole : (whole % frame_count() + frame_count()) % frame_count();
  }
  const SpriteFrame& frame(double index) const { return frames[frame_number(index)]; }
};

// What the bake wrote about every picture.
struct SpriteIndex {
  std::vector<std::string> atlases;  // PNG files, relative to the assets folder
  NameTable<SpriteId, Sprite> sprites;
};

Result<SpriteIndex> parse_sprite_index(const SourceFile& file);

}  // namespace tolvane
