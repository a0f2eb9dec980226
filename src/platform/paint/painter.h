#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/paint/cover.h"
#include "platform/paint/image.h"
#include "platform/paint/stamp.h"
#include "platform/paint/typeface.h"
#include "runtime/draw/draw_list.h"

namespace tolvane {

class Brush;

// Turns a `Screen` into pixels, with or without a display.
//
// It paints in memory at the view's own size, and a renderer only shows the result. So the picture is the same
// everywhere, and scaling, tinting and light stay cheap on a machine with no graphics card. A room's art is painted at
// its own size, two layer pixels to an art pixel, and doubled.
class Painter {
 public:
  // The index must outlive the painter.
  static Result<Painter> open(const std::string& assets, const SpriteIndex& sprites);

  // Fails when an atlas, which is read on first use, turns out to be missing or damaged.
  Result<> paint(const Screen& screen, ImageView target);
  Result<Image> paint(const Screen& screen);
  // Paints every command whole, even where a later one covers it: slower, and what the usual way must match.
  void leave_nothing_out() { leaves_out_covered_ = false; }

 private:
  Painter(std::string assets, const SpriteIndex& sprites, Typeface typeface);

  struct PaintedSnapshot {
    Image image;
    Stamp stamp{image.view()};
  };
  // A line of text as it was last painted, kept while it is shown from frame to frame.
  struct Lettering {
    Image image;
    Stamp stamp{image.view()};
    bool shown = true;
  };
  // What a layer is painted over.
  enum class Backing { black, as_it_is };

  void read_atlases_for(const Screen& screen);
  void note_atlases_of(const DrawList& picture, std::vector<int>& unread) const;
  void paint_layer(const DrawList& picture, ImageView target, Backing backing);
  void paint_room(const DrawList& picture, ImageView target);
  void paint_commands(const DrawList& picture, std::size_t first, std::size_t end, ImageView target, Backing backing);
  const Stamp* stamp_of(const SpriteCommand& command);
  const PaintedSnapshot& painted(const SnapshotCommand& command);

  void note_opaque(const DrawCommand& command, const Brush& brush, Cover& cover, int index);
  // Nothing where it is not known before painting.
  std::optional<Area> reach_of(const DrawCommand& command, const Brush& brush);

  void paint_command(const SpriteCommand& command, Brush& brush);
  void paint_command(const RectangleCommand& command, Brush& brush);
  void paint_command(const LineCommand& command, Brush& brush);
  void paint_command(const TextCommand& command, Brush& brush);
  void paint_command(const ShadeCommand& command, Brush& brush);
  void paint_command(const SnapshotCommand& command, Brush& brush);
  Result<Stamp> cut_out(const Sprite& sprite, const SpriteFrame& frame);
  LineCommand as_painted(const LineCommand& line) const;

  std::string assets_;
  const SpriteIndex* sprites_;
  Typeface typeface_;
  std::vector<std::optional<LoadedImage>> atlases_;
  std::unordered_map<const SpriteFrame*, Stamp> stamps_;
  std::map<std::weak_ptr<const DrawList>, std::unique_ptr<PaintedSnapshot>, std::owner_less<>> snapshots_;
  std::unordered_map<std::string, std::unique_ptr<Lettering>> letterings_;
  std::optional<Failure> failure_;
  bool leaves_out_covered_ = true;
  Image art_picture_;
  bool at_art_size_ = false;
  std::deque<Cover> covers_;  // one a layer in hand: a snapshot's picture is painted in the middle of its layer
};

}  // namespace tolvane
