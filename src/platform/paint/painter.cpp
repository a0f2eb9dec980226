#include "platform/paint/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

#include "platform/paint/brush.h"
#include "platform/paint/rows.h"

namespace tolvane {
namespace {

Image image_for(const DrawList& picture) {
  return {static_cast<int>(picture.size.x), static_cast<int>(picture.size.y)};
}

// Whether the first command leaves nothing of what was there before.
bool starts_with_a_wash(const DrawList& layer) {
  const auto* first = layer.commands.empty() ? nullptr : std::get_if<RectangleCommand>(&layer.commands.front());
  return first && first->box == Box::at({}, layer.size) && first->style.blend == Blend::normal &&
         at_least(first->style.alpha, 1);
}

void clear(ImageView image) {
  for (int y = 0; y < image.height; ++y) fill_row(image.row(y), image.width, to_pixel(colours::black));
}

}  // namespace

Result<Painter> Painter::open(const std::string& assets, const SpriteIndex& sprites) {
  Result<Typeface> typeface = Typeface::open(assets);
  if (!typeface) return typeface.failure();
  return Painter(assets, sprites, std::move(*typeface));
}

Painter::Painter(std::string assets, const SpriteIndex& sprites, Typeface typeface)
    : assets_(std::move(assets)),
      sprites_(&sprites),
      typeface_(std::move(typeface)),
      atlases_(sprites.atlases.size()) {}

Result<> Painter::paint(const Screen& screen, ImageView target) {
  std::erase_if(snapshots_, [](const auto& entry) { return entry.first.expired(); });
  read_atlases_for(screen);
  if (!starts_with_a_wash(screen.room)) clear(target);
  paint_layer(screen.room, target);
  paint_layer(screen.gui, target);
  if (failure_) return *failure_;
  return {};
}

Result<Image> Painter::paint(const Screen& screen) {
  Image image = image_for(screen.room);
  if (Result<> painted = paint(screen, image.view()); !painted) return painted.failure();
  return image;
}

// The first picture of a room may want several atlases that are not read yet. Each is read on a thread of its own, so
// that it waits for the slowest of them and not for them all. One that cannot be read is left to `cut_out` to report.
void Painter::read_atlases_for(const Screen& screen) {
  std::vector<int> unread;
  note_atlases_of(screen.room, unread);
  note_atlases_of(screen.gui, unread);
  std::ranges::sort(unread);
  unread.erase(std::unique(unread.begin(), unread.end()), unread.end());
  if (unread.size() < 2) return;

  IMG_Init(IMG_INIT_PNG);  // once, before the threads need it
  std::vector<std::optional<LoadedImage>> read(unread.size());
  {
    std::vector<std::jthread> readers;
    for (std::size_t index = 0; index < unread.size(); ++index) {
      readers.emplace_back([&, index] {
        Result<LoadedImage> loaded = load_png(assets_ + "/" + sprites_->atlases[unread[index]]);
        if (loaded) read[index] = std::move(*loaded);
      });
    }
  }
  for (std::size_t index = 0; index < unread.size(); ++index) atlases_[unread[index]] = std::move(read[index]);
}

void Painter::note_atlases_of(const DrawList& picture, std::vector<int>& unread) const {
  for (const DrawCommand& command : picture.commands) {
    if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
      const int atlas = sprite->sprite->frames[sprite->frame].atlas;
      if (!atlases_[atlas]) unread.push_back(atlas);
    } else if (const auto* snapshot = std::get_if<SnapshotCommand>(&command)) {
      if (!snapshots_.contains(snapshot->picture)) note_atlases_of(*snapshot->picture, unread);
    }
  }
}

void Painter::paint_layer(const DrawList& picture, ImageView target) {
  if (picture.commands.empty()) return;
  Brush brush(target, picture.size);
  for (const DrawCommand& command : picture.commands) {
    if (failure_) return;
    std::visit([&](const auto& particular) { paint_command(particular, brush); }, command);
  }
}

void Painter::paint_command(const SpriteCommand& command, Brush& brush) {
  const Sprite& sprite = *command.sprite;
  const SpriteFrame& frame = sprite.frames[command.frame];
  auto entry = stamps_.find(&frame);
  if (entry == stamps_.end()) {
    Result<Stamp> stamp = cut_out(sprite, frame);
    if (!stamp) {
      failure_ = stamp.failure();
      return;
    }
    entry = stamps_.emplace(&frame, std::move(*stamp)).first;
  }
  brush.stamp(entry->second, {command.at, sprite.origin, static_cast<double>(sprite.pixel_size)}, command.style);
}

void Painter::paint_command(const RectangleCommand& command, Brush& brush) { brush.fill(command.box, command.style); }
void Painter::paint_command(const LineCommand& command, Brush& brush) { brush.line(command); }
void Painter::paint_command(const ShadeCommand& command, Brush& brush) { brush.shade(command); }

void Painter::paint_command(const TextCommand& command, Brush& brush) {
  Image line = typeface_.render(command);
  brush.stamp(Stamp(line.view()), {.at = command.at, .texel_size = static_cast<double>(command.font.scale)},
              {.alpha = command.alpha});
}

void Painter::paint_command(const SnapshotCommand& command, Brush& brush) {
  std::unique_ptr<PaintedSnapshot>& painted = snapshots_[command.picture];
  if (!painted) {
    Image image = image_for(*command.picture);
    clear(image.view());
    paint_layer(*command.picture, image.view());
    // Subtracting and shading lower the alpha along with the colours.
    for (Pixel& pixel : image.pixels) pixel |= to_pixel(colours::black);
    painted.reset(new PaintedSnapshot{std::move(image)});
  }
  brush.cover(painted->stamp);
}

Result<Stamp> Painter::cut_out(const Sprite& sprite, const SpriteFrame& frame) {
  const std::string path = assets_ + "/" + sprites_->atlases[frame.atlas];
  std::optional<LoadedImage>& atlas = atlases_[frame.atlas];
  if (!atlas) {
    Result<LoadedImage> loaded = load_png(path);
    if (!loaded) return loaded.failure();
    atlas = std::move(*loaded);
  }

  const int width = static_cast<int>(sprite.size.x) / sprite.pixel_size;
  const int height = static_cast<int>(sprite.size.y) / sprite.pixel_size;
  if (std::min(frame.atlas_x, frame.atlas_y) < 0 || frame.atlas_x > atlas->width - width ||
      frame.atlas_y > atlas->height - height) {
    return Failure{path + ": does not hold " + in_quotes(sprite.name)};
  }
  return Stamp(atlas->part(frame.atlas_x, frame.atlas_y, width, height));
}

}  // namespace tolvane
