#pragma once

#include <vector>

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

  void stamp(const Stamp& stamp, const Pose& pose, const SpriteStyle& style = {});
  // Stretches the stamp over the whole layer.
  void cover(const Stamp& stamp);
  void fill(const Box& box, const ShapeStyle& style);
  void line(const LineCommand& line);
  void shade(const ShadeCommand& shade);

 private:
  struct Area {
    int left, top, right, bottom;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Area within(const Area& other) const;
  };

  Area area_of(const Box& box) const;
  Area visible(const Box& box) const { return area_of(box).within({0, 0, target_.width, target_.height}); }

  template <int zoom>
  void stamp_plain(const Stamp& stamp, const Area& whole, const Area& shown);
  void stamp_scaled(const Stamp& stamp, const Area& whole, const Area& shown, const SpriteStyle& style);
  void stamp_turned(const Stamp& stamp, const Pose& pose, const Box& part, const SpriteStyle& style);

  ImageView target_;
  Vec stretch_;
  std::vector<Pixel> scratch_;  // one row
};

}  // namespace tolvane
