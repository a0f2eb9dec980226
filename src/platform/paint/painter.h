#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/paint/image.h"
#include "platform/paint/stamp.h"
#include "platform/paint/typeface.h"
#include "runtime/draw/draw_list.h"

namespace tolvane {

class Brush;

// Turns a `Screen` into pixels, with or without a display.
//
// It paints in memory at the view's own size, and a renderer only shows the result. So the picture is the same
// everywhere, and scaling, tinting and light stay cheap on a machine with no graphics card.
class Painter {
 public:
  // The index must outlive the painter.
  static Result<Painter> open(const std::string& assets, const SpriteIndex& sprites);

  // Fails when an atlas, which is read on first use, turns out to be missing or damaged.
  Result<> paint(const Screen& screen, ImageView target);
  Result<Image> paint(const Screen& screen);

 private:
  Painter(std::string assets, const SpriteIndex& sprites, Typeface typeface);

  void read_atlases_for(const Screen& screen);
  void note_atlases_of(const DrawList& picture, std::vector<int>& unread) const;
  void paint_layer(const DrawList& picture, ImageView target);
  void paint_command(const SpriteCommand& command, Brush& brush);
  void paint_command(const RectangleCommand& command, Brush& brush);
  void paint_command(const LineCommand& command, Brush& brush);
  void paint_command(const TextCommand& command, Brush& brush);
  void paint_command(const ShadeCommand& command, Brush& brush);
  void paint_command(const SnapshotCommand& command, Brush& brush);
  Result<Stamp> cut_out(const Sprite& sprite, const SpriteFrame& frame);

  struct PaintedSnapshot {
    Image image;
    Stamp stamp{image.view()};
  };

  std::string assets_;
  const SpriteIndex* sprites_;
  Typeface typeface_;
  std::vector<std::optional<LoadedImage>> atlases_;
  std::unordered_map<const SpriteFrame*, Stamp> stamps_;
  std::map<std::weak_ptr<const DrawList>, std::unique_ptr<PaintedSnapshot>, std::owner_less<>> snapshots_;
  std::optional<Failure> failure_;
};

}  // namespace tolvane
