#pragma once

#include <optional>
#include <vector>

#include "runtime/core/colour.h"
#include "runtime/room/legend.h"
#include "runtime/room/tiles.h"

namespace tolvane {

// Every layer repeats sideways. Only a tiled one repeats downward too; the others keep to an edge of the view.
enum class LayerFit { tiled, skyline, canopy };

struct Layer {
  int number = 0;  // which of the `LayerPositions` moves it
  const Sprite* sprite = nullptr;
  LayerFit fit = LayerFit::tiled;
  // How far a skyline or canopy slides out of sight for each pixel that the view leaves the room's floor or top.
  double drift = 0;
};

// Small things strewn over the ground. Each frame of the sprite is another one.
struct Dressing {
  Footing footing = Footing::standing;
  const Sprite* sprite = nullptr;
  int percent = 0;  // of the cells that suit it
};

// The look that the rooms of one place share.
struct Theme {
  Colour background;
  Colour tint = colours::white;  // sets the props back from the things that matter
  std::vector<Layer> layers;     // back to front
  std::optional<TileSet> tiles;
  std::vector<Dressing> dressing;
  Legend legend;
  std::vector<Placement> placements;  // made in each of its rooms
};

// One file of data/themes. docs/rooms.md describes the format.
Result<Theme> parse_theme(const SourceFile& file, const SpriteIndex& sprites);

}  // namespace tolvane
