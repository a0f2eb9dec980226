/*
 * Packs the frames of the sprites into pages and writes these out with a text index of where each
 * frame lies. pack() splits the frames into groups, and a Shelves for each group fills pages and
 * appends them to the atlases. Places are stored in the SpriteFrames themselves, so index_text()
 * needs sprites that have been through pack(). While that runs, the items point into the sprites,
 * whose vectors must not change size.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/parallel.h"

namespace tolvane::bake {
namespace {

constexpr int page_width = 1040;  // texels: two backdrops side by side
constexpr int page_height = 1024;
constexpr int gap = 1;                          // so that a scaled frame picks up nothing of its neighbour
constexpr double largest_shared = 512 * 256.0;  // screen pixels in a frame
constexpr const char* atlas_folder = "atlases";

struct Item {
  const Picture* picture;
  SpriteFrame* frame;
};

// Fills pages with rows of frames, the tallest first.
class Shelves {
 public:
  Shelves(std::string group, std::vector<Atlas>& atlases) : group_(std::move(group)), atlases_(atlases) {}

  void pack(std::vector<Item> items) {
    // The first frame of a row is its tallest, so the rest of the row stays above its bottom edge.
    // A stable order keeps pages, and so file names, the same for the same input.
    std::ranges::stable_sort(items, std::greater(), [](const Item& item) { return item.picture->area().height; });
    std::map<std::pair<int, std::string_view>, const SpriteFrame*> placed;
    for (const Item& item : items) {
      // The width is in the key because bytes alone can't tell a 2 by 8 picture from a 4 by 4 one.
      // A new frame must be placed before the copying below, as it is then its own twin.
      const auto [twin, is_new] = placed.try_emplace({item.picture->area().width, item.picture->bytes()}, item.frame);
      if (is_new) place(item);
      item.frame->atlas = twin->second->atlas;
      item.frame->atlas_x = twin->second->atlas_x;
      item.frame->atlas_y = twin->second->atlas_y;
    }
    close_page();
  }

 private:
  void place(const Item& item) {
    Rect spot = item.picture->area().moved(next_x_, shelf_y_);
    // After a frame 600 wide, one of 500 would end at 601 + 500 = 1101, past 1040, and so starts a
    // new row. One already at the left edge or the top stays there even if too large, and the page
    // grows to hold it.
    if (next_x_ > 0 && spot.right() > page_width) spot = item.picture->area().moved(0, used_.bottom() + gap);
    if (spot.y > 0 && spot.bottom() > page_height) {
      close_page();
      spot = item.picture->area();
    }
    // The open page will get this index when close_page() appends it.
    item.frame->atlas = static_cast<int>(atlases_.size());
    item.frame->atlas_x = spot.x;
    item.frame->atlas_y = shelf_y_ = spot.y;
    next_x_ = spot.right() + gap;
    used_ = used_.joined(spot);
    page_.push_back(item);
  }

  void close_page() {
    Picture page(std::exchange(used_, {}));
    for (const Item& item : std::exchange(page_, {})) {
      item.picture->area().each(
          [&](int x, int y) { page.pixel(item.frame->atlas_x + x, item.frame->atlas_y + y) = item.picture->at(x, y); });
    }
    // The name follows how the file is written as well as its pixels, so that a change of either rewrites it.
    const std::string written_as = "unfiltered,";
    const std::string name =
        group_ + "-" + to_text(page.area().width) + "-" + fingerprint(written_as + std::string(page.bytes())) + ".png";
    atlases_.push_back({(Path(atlas_folder) / name).string(), std::move(page)});
  }

  std::string group_;
  std::vector<Atlas>& atlases_;
  std::vector<Item> page_;
  Rect used_;
  int next_x_ = 0;
  int shelf_y_ = 0;
};

std::string group_of(const BakedSprite& baked) {
  // Exactly 512 by 256 still counts as shared. Larger frames of rooms/cellar.art go to the group
  // rooms-cellar.
  if (baked.sprite.size.x * baked.sprite.size.y <= largest_shared) return "shared";
  return baked.file.parent_path().filename().string() + "-" + baked.file.stem().string();
}

}  // namespace

std::vector<Atlas> pack(std::vector<BakedSprite>& sprites) {
  std::map<std::string, std::vector<Item>> groups;
  for (BakedSprite& baked : sprites) {
    for (std::size_t frame = 0; frame < baked.pictures.size(); ++frame) {
      groups[group_of(baked)].push_back({&baked.pictures[frame], &baked.sprite.frames[frame]});
    }
  }
  std::vector<Atlas> atlases;
  for (const auto& [group, items] : groups) Shelves(group, atlases).pack(items);
  return atlases;
}

std::string index_text(const std::vector<BakedSprite>& sprites, const std::vector<Atlas>& atlases) {
  std::ostringstream text;
  const auto end_line_with = [&](std::initializer_list<double> numbers) {
    for (double number : numbers) text << ' ' << to_text(number);
    text << '\n';
  };
  for (const Atlas& atlas : atlases) text << "atlas \"" << atlas.file << "\"\n";
  for (const BakedSprite& baked : sprites) {
    const Sprite& sprite = baked.sprite;
    text << "sprite " << sprite.name << ' ' << sprite.frame_count() << ' ' << sprite.pixel_size;
    end_line_with({sprite.size.x, sprite.size.y, sprite.origin.x, sprite.origin.y});
    for (const SpriteFrame& frame : sprite.frames) {
      text << "frame " << frame.atlas << ' ' << frame.atlas_x << ' ' << frame.atlas_y << ' ' << frame.opaque;
      end_line_with({frame.mask.left, frame.mask.top, frame.mask.right, frame.mask.bottom});
    }
  }
  return text.str();
}

void write_assets(std::vector<BakedSprite> sprites, const Path& folder) {
  const std::vector<Atlas> atlases = pack(sprites);
  create_directories(folder / atlas_folder);
  for (const Path& old : files_under(folder / atlas_folder, ".png")) {
    if (std::ranges::none_of(atlases, [&](const Atlas& atlas) { return folder / atlas.file == old; })) remove(old);
  }
  in_parallel(atlases.size(), [&](std::size_t index) {
    const Path path = folder / atlases[index].file;
    // The name holds a fingerprint of the pixels, so a file that exists needs no rewriting.
    if (!exists(path)) write_png(path, atlases[index].picture);
  });
  write_file(folder / "sprites.txt", index_text(sprites, atlases));
}

}  // namespace tolvane::bake
