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

Pose pose_of(const SpriteCommand& command) {
  return {command.at, command.sprite->origin, static_cast<double>(command.sprite->pixel_size)};
}

Pose pose_of(const SnapshotCommand& command) {
  return {.at = command.at.value_or(Vec{}), .texel_size = static_cast<double>(command.texel_size)};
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
  paint_room(screen.room, target);
  paint_layer(screen.gui, target, Backing::as_it_is);
  std::erase_if(letterings_, [](auto& entry) { return !std::exchange(entry.second->shown, false); });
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

void Painter::paint_layer(const DrawList& picture, ImageView target, Backing backing) {
  paint_commands(picture, 0, picture.commands.size(), target, backing);
}

namespace {

// Whether a command lies on whole art pixels (two layer pixels a side), so that it can be painted at art size and come
// out the same, but for where it lies between two.
bool drawn_in_art_pixels(const DrawCommand& command) {
  if (const auto* sprite = std::get_if<SpriteCommand>(&command)) return sprite->sprite->pixel_size % 2 == 0;
  if (const auto* text = std::get_if<TextCommand>(&command)) return text->font.scale % 2 == 0;
  if (const auto* snapshot = std::get_if<SnapshotCommand>(&command))
    return snapshot->at && snapshot->texel_size % 2 == 0;
  return std::holds_alternative<RectangleCommand>(command) || std::holds_alternative<LineCommand>(command) ||
         std::holds_alternative<ShadeCommand>(command);
}

}  // namespace

// A room is mostly art drawn in pixels of two a side. What comes first of it in such pixels is painted at art size,
// a quarter of the pixels, and then doubled; the rest is painted over that at full size.
void Painter::paint_room(const DrawList& picture, ImageView target) {
  const bool art_size = target.width % 2 == 0 && target.height % 2 == 0 && same(picture.size.x, target.width) &&
                        same(picture.size.y, target.height);
  // What comes after the light lies over the room, as the timer does, and keeps its own fine pixels.
  std::size_t in_art_pixels = 0;
  while (art_size && in_art_pixels < picture.commands.size() && drawn_in_art_pixels(picture.commands[in_art_pixels])) {
    if (std::holds_alternative<ShadeCommand>(picture.commands[in_art_pixels++])) break;
  }
  if (in_art_pixels == 0) return paint_layer(picture, target, Backing::black);

  if (art_picture_.width != target.width / 2 || art_picture_.height != target.height / 2) {
    art_picture_ = Image{target.width / 2, target.height / 2};
  }
  // Mostly the light lies over all of the room and is the last of it at art size: the pixels are doubled as it darkens
  // them.
  const ImageView art = art_picture_.view();
  Brush at_art_size(art, picture.size);
  const auto* light = std::get_if<ShadeCommand>(&picture.commands[in_art_pixels - 1]);
  const bool doubled_in_the_light = light && at_art_size.reach(*light) == at_art_size.everywhere();
  at_art_size_ = true;
  paint_commands(picture, 0, in_art_pixels - doubled_in_the_light, art, Backing::black);
  at_art_size_ = false;
  if (doubled_in_the_light) {
    at_art_size.shade(*light, &target);
  } else {
    for (int y = 0; y < art.height; ++y)
      double_row_twice(target.row(2 * y), target.row(2 * y + 1), art.row(y), art.width);
  }
  paint_commands(picture, in_art_pixels, picture.commands.size(), target, Backing::as_it_is);
}

// Two passes: the first finds where each command paints opaque, and the second paints each command only where no
// later one covers it.
void Painter::paint_commands(const DrawList& picture, std::size_t first, std::size_t end, ImageView target,
                             Backing backing) {
  Brush brush(target, picture.size);
  Cover& cover = covers_.emplace_back(target.width, target.height);
  for (std::size_t index = first; leaves_out_covered_ && index < end && !failure_; ++index) {
    note_opaque(picture.commands[index], brush, cover, static_cast<int>(index));
  }
  cover.settle();
  if (backing == Backing::black) {
    for (const Area& part : cover.seen_parts(brush.everywhere(), Cover::nobody)) {
      for (int y = part.top; y < part.bottom; ++y) {
        fill_row(target.row(y) + part.left, part.width(), to_pixel(colours::black));
      }
    }
  }
  for (std::size_t index = first; index < end && !failure_; ++index) {
    const DrawCommand& command = picture.commands[index];
    const auto paint = [&] { std::visit([&](const auto& particular) { paint_command(particular, brush); }, command); };
    brush.clip_to(brush.everywhere());
    const std::optional<Area> reach = reach_of(command, brush);
    if (!reach) {
      paint();
      continue;
    }
    for (const Area& part : cover.seen_parts(*reach, static_cast<int>(index))) {
      if (part != *reach) brush.clip_to(part);
      paint();
    }
  }
  covers_.pop_back();
}

const Stamp* Painter::stamp_of(const SpriteCommand& command) {
  const Sprite& sprite = *command.sprite;
  const SpriteFrame& frame = sprite.frames[command.frame];
  auto entry = stamps_.find(&frame);
  if (entry == stamps_.end()) {
    Result<Stamp> stamp = cut_out(sprite, frame);
    if (!stamp) {
      failure_ = stamp.failure();
      return nullptr;
    }
    entry = stamps_.emplace(&frame, std::move(*stamp)).first;
  }
  return &entry->second;
}

// Pictures, filled boxes and snapshots can cover what lies under them; text, lines and light never quite do.
void Painter::note_opaque(const DrawCommand& command, const Brush& brush, Cover& cover, int index) {
  if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
    if (const Stamp* stamp = stamp_of(*sprite))
      brush.note_opaque(cover, index, *stamp, pose_of(*sprite), sprite->style);
  } else if (const auto* box = std::get_if<RectangleCommand>(&command)) {
    brush.note_opaque(cover, index, box->box, box->style);
  } else if (const auto* snapshot = std::get_if<SnapshotCommand>(&command)) {
    const Stamp& stamp = painted(*snapshot).stamp;
    if (snapshot->at) {
      brush.note_opaque(cover, index, stamp, pose_of(*snapshot));
    } else {
      brush.note_opaque(cover, index, stamp, {}, brush.covering(stamp));
    }
  }
}

std::optional<Area> Painter::reach_of(const DrawCommand& command, const Brush& brush) {
  if (const auto* sprite = std::get_if<SpriteCommand>(&command)) {
    const Stamp* stamp = stamp_of(*sprite);
    return stamp ? brush.reach(*stamp, pose_of(*sprite), sprite->style) : Area{};
  }
  if (const auto* box = std::get_if<RectangleCommand>(&command)) return brush.reach(box->box);
  if (const auto* line = std::get_if<LineCommand>(&command)) return brush.reach(as_painted(*line));
  if (const auto* snapshot = std::get_if<SnapshotCommand>(&command); snapshot && snapshot->at) {
    return brush.reach(painted(*snapshot).stamp, pose_of(*snapshot));
  }
  // Light lies over nearly all of a room, and is quicker painted whole than in pieces.
  return std::nullopt;
}

void Painter::paint_command(const SpriteCommand& command, Brush& brush) {
  if (const Stamp* stamp = stamp_of(command)) brush.stamp(*stamp, pose_of(command), command.style);
}

void Painter::paint_command(const RectangleCommand& command, Brush& brush) { brush.fill(command.box, command.style); }
void Painter::paint_command(const LineCommand& command, Brush& brush) { brush.line(as_painted(command)); }

// At art size a line is at least an art pixel wide: a thinner one would break up into dashes.
LineCommand Painter::as_painted(const LineCommand& line) const {
  if (!at_art_size_ || line.width >= 2) return line;
  LineCommand widened = line;
  widened.width = 2;
  return widened;
}
void Painter::paint_command(const ShadeCommand& command, Brush& brush) { brush.shade(command); }

void Painter::paint_command(const TextCommand& command, Brush& brush) {
  std::string key = command.text;
  key += static_cast<char>(command.font.bold | command.font.heavy << 1);
  for (Colour corner : {command.colours.top_left, command.colours.top_right, command.colours.bottom_right,
                        command.colours.bottom_left}) {
    const Pixel pixel = to_pixel(corner);
    key.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
  }
  std::unique_ptr<Lettering>& lettering = letterings_[key];
  if (!lettering) lettering.reset(new Lettering{typeface_.render(command)});
  lettering->shown = true;
  brush.stamp(lettering->stamp, {.at = command.at, .texel_size = static_cast<double>(command.font.scale)},
              {.alpha = command.alpha});
}

// A picture that fills its layer is a whole frame, opaque. One that is placed keeps what it leaves clear.
const Painter::PaintedSnapshot& Painter::painted(const SnapshotCommand& command) {
  std::unique_ptr<PaintedSnapshot>& painted = snapshots_[command.picture];
  if (!painted) {
    // At its own size, whatever the layer it lies in is painted at.
    const bool at_art_size = std::exchange(at_art_size_, false);
    const DrawList& picture = *command.picture;
    Image image{static_cast<int>(picture.size.x) / command.texel_size,
                static_cast<int>(picture.size.y) / command.texel_size};
    if (command.at) {
      paint_layer(picture, image.view(), Backing::as_it_is);
    } else {
      paint_layer(picture, image.view(), Backing::black);
      // Subtracting and shading lower the alpha along with the colours.
      for (Pixel& pixel : image.pixels) pixel |= to_pixel(colours::black);
    }
    painted.reset(new PaintedSnapshot{std::move(image)});
    at_art_size_ = at_art_size;
  }
  return *painted;
}

void Painter::paint_command(const SnapshotCommand& command, Brush& brush) {
  const Stamp& stamp = painted(command).stamp;
  if (command.at) return brush.stamp(stamp, pose_of(command));
  brush.cover(stamp);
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
