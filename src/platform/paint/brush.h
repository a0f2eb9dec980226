#pragma once

#include <vector>

#include "platform/paint/cover.h"
#include "platform/paint/image.h"
#include "platform/paint/stamp.h"
#include "runtime/draw/draw_list.h"

namespace tolvane {

// How a stamp lies on a layer: its point `origin` is on `at`, and it is scaled and turned about that.
struct Pose {
  Vec at;
  Vec origin;
  double texel_size = 1;
};

// Paints one layer's shapes on an image, stretching the layer to fill it.
//
// Edges are snapped to whole pixels each on its own, so shapes that touch on the layer touch in the image.
class Brush {
 public:
  Brush(ImageView target, Vec layer_size);

  // What each command paints opaque, in the order of the commands.
  void note_opaque(Cover& cover, int index, const Stamp& stamp, const Pose& pose, const SpriteStyle& style = {}) const;
  void note_opaque(Cover& cover, int index, const Box& box, const ShapeStyle& style) const;
  // The most that a command can paint.
  Area reach(const Stamp& stamp, const Pose& pose, const SpriteStyle& style = {}) const;
  Area reach(const Box& box) const { return visible(box); }
  Area reach(const LineCommand& line) const;
  Area reach(const ShadeCommand& shade) const;
  Area everywhere() const { return {0, 0, target_.width, target_.height}; }
  // What is painted from now on stays inside `area`.
  void clip_to(const Area& area) { clip_ = area.within(everywhere()); }

  void stamp(const Stamp& stamp, const Pose& pose, const SpriteStyle& style = {});
  // Stretches the stamp over the whole layer.
  void cover(const Stamp& stamp);
  SpriteStyle covering(const Stamp& stamp) const;
  void fill(const Box& box, const ShapeStyle& style);
  void line(const LineCommand& line);
  // And, where `doubled_into` is given, writes each pixel that it darkens two by two into that image, twice the size.
  void shade(const ShadeCommand& shade, const ImageView* doubled_into = nullptr);

 private:
  // Where a stamp lands, and the zoom at which it can be laid straight from its texels: 1 or 2, else 0.
  struct Placing {
    Area whole;
    Area shown;
    int zoom = 0;
    bool turned = false;
  };

  Placing place(const Stamp& stamp, const Pose& pose, const SpriteStyle& style) const;
  Area area_of(const Box& box) const;
  Area visible(const Box& box) const { return area_of(box).within(clip_); }

  template <int zoom>
  void stamp_plain(const Stamp& stamp, const Area& whole, const Area& shown);
  void stamp_scaled(const Stamp& stamp, const Area& whole, const Area& shown, const SpriteStyle& style);
  void stamp_turned(const Stamp& stamp, const Pose& pose, const Box& part, const Area& shown, const SpriteStyle& style);

  ImageView target_;
  Area clip_;
  Vec stretch_;
  std::vector<Pixel> scratch_;        // one row, and a few pixels more
  std::vector<Pixel> texel_scratch_;  // half a row
};

}  // namespace tolvane
