#pragma once

namespace tolvane {

class Canvas;
class Ground;
struct Sprite;

// The pictures that ground is put together from. docs/rooms.md says how each is drawn.
struct TileSet {
  // Seamless textures, of which each cell shows its part.
  const Sprite* fill = nullptr;
  const Sprite* deep = nullptr;
  const Sprite* ledge = nullptr;
  // Darkens `fill` until it matches `deep`.
  const Sprite* shade = nullptr;
  // Edges, whose frames follow one another along the ground.
  const Sprite* top = nullptr;
  const Sprite* bottom = nullptr;
  const Sprite* left = nullptr;
  const Sprite* right = nullptr;
  const Sprite* corners = nullptr;
};

void draw_tiles(Canvas& canvas, const Ground& ground, const TileSet& tiles);

}  // namespace tolvane
