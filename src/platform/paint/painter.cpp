#include "platform/paint/painter.h"

#include <algorithm>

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
