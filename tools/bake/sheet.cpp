/*
 * Builds one page from all the frames of the baked sprites. Each sprite becomes an entry, a flow
 * of zoomed cells with a caption, and the same flowing routine then sets the entries on the page.
 * Cells are in texels at screen density, so a sprite's size on screen needs only the zoom to
 * become a cell's size.
 */
#include "bake/sheet.h"

#include <algorithm>

#include "bake/lettering.h"
#include "bake/shaping.h"

namespace tolvane::bake {
namespace {

constexpr int sheet_width = 1600;
constexpr int density = Picture::screen_density;
constexpr Pixel paper{44, 44, 60, 255};
constexpr Pixel frame_paper{66, 68, 88, 255};
constexpr Pixel caption_ink{220, 220, 230, 255};
constexpr Pixel mask_ink{255, 60, 200, 255};
constexpr Pixel origin_ink{60, 255, 255, 255};

Picture block(Rect area, Pixel colour) {
  return Picture::painted(area, density, [&](int, int) { return colour; });
}

// Sets pictures in rows, as words are set in lines.
Picture flowed(const Frames& pictures, int gap, Pixel background) {
  Frames placed;
  Rect used;
  int x = 0, y = 0;
  for (const Picture& picture : pictures) {
    // A row breaks only when something already stands in it, so a picture wider than the sheet
    // leaves no empty row before it.
    if (x > 0 && x + picture.area().width > sheet_width) {
      x = 0;
      y = used.bottom() + gap;
    }
    // Taking away the picture's own corner lets it start anywhere, even at negative coordinates.
    placed.push_back(picture.moved(x - picture.area().x, y - picture.area().y));
    used = used.joined(placed.back().area());
    x += picture.area().width + gap;
  }
  Picture page = block(used, background);
  for (const Picture& picture : placed) page.lay(picture);
  return page;
}

void add_marks(Picture& cell, Vec origin, const Box& mask, int zoom) {
  const int x = rounded(origin.x * zoom), y = rounded(origin.y * zoom);
  if (!mask.empty()) {
    // Masks are measured from the origin, hence the added x and y.
    const Rect edge{x + rounded(mask.left * zoom), y + rounded(mask.top * zoom), rounded(mask.width() * zoom),
                    rounded(mask.height() * zoom)};
    cell.lay(Picture::painted(
        edge, density, [&](int px, int py) { return edge.grown(-1, -1).contains(px, py) ? Pixel() : mask_ink; }));
  }
  cell.lay(block({x - 3, y, 7, 1}, origin_ink));
  cell.lay(block({x, y - 3, 1, 7}, origin_ink));
}

Picture entry_for(const BakedSprite& baked, SheetOptions options) {
  const Sprite& sprite = baked.sprite;
  // The division gives the largest whole zoom that fits: a frame 500 wide allows 3, so a wanted 4
  // becomes 3. Above 1600 it gives 0, which the outer max raises to 1.
  const int zoom = std::max(1, std::min(options.zoom, sheet_width / rounded(sprite.size.x)));
  const Rect area = Rect{0, 0, rounded(sprite.size.x), rounded(sprite.size.y)}.times(zoom);
  Frames cells;
  for (int frame = 0; frame < sprite.frame_count(); ++frame) {
    Picture& cell = cells.emplace_back(block(area, frame_paper));
    cell.lay(resized(baked.pictures[frame].at_density(density), area.width, area.height));
    if (options.marks) add_marks(cell, sprite.origin, sprite.frames[frame].mask, zoom);
  }

  const std::string caption = sprite.name + " " + to_text(sprite.size.x) + "x" + to_text(sprite.size.y);
  const Lettering style{.width = 8 * static_cast<int>(caption.size() + 1), .height = 16, .colour = caption_ink};
  Picture entry = flowed(cells, 3, paper);
  // The cells start at 0, so the caption takes the rows above them.
  entry.lay(style.of(caption).moved(0, -style.height));
  return entry;
}

}  // namespace

Picture contact_sheet(const std::vector<BakedSprite>& sprites, SheetOptions options) {
  Frames entries;
  for (const BakedSprite& baked : sprites) entries.push_back(entry_for(baked, options));
  return flowed(entries, 10, paper);
}

}  // namespace tolvane::bake
