/*
 * Draws stamps, boxes, lines and shading into an image, turning places on the layer into pixels by
 * a stretch for each axis. For a stamp, place() works out the pixels it covers and whether its
 * texels can simply be copied or doubled; drawing, reach() and note_opaque() all go by that
 * answer, so they agree. Rows are mostly put together in scratch buffers that belong to the brush,
 * so one brush can do only one drawing at a time.
 */
#include "platform/paint/brush.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/rows.h"

namespace tolvane {
namespace {

constexpr Pixel untinted = to_pixel(colours::white);

// Rounds to the nearest pixel, halves upwards. A cast cuts towards zero, which would round
// negative places the wrong way, so limit is added first to make them positive: -1.7 becomes
// 16777214.8, is cut to 16777214 and gives -2. Places beyond the limit are held at it, and a NaN
// fails the comparison and gives -limit.
int snapped(double position) {
  constexpr int limit = 1 << 24;  // px; far outside any image, and far from overflowing
  return position > -limit ? static_cast<int>(std::min<double>(position, limit) + limit + 0.5 + tolerance) - limit
                           : -limit;
}

// Takes the corners in any order, since a negative scale swaps them.
Box box_between(Vec a, Vec b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vec times(Vec a, Vec b) { return {a.x * b.x, a.y * b.y}; }
Vec divided(Vec a, Vec b) { return {a.x / b.x, a.y / b.y}; }

// With opaque set the blend is ignored, so callers may set it only for Blend::normal.
[[gnu::always_inline]] inline void lay_row(Pixel* row, const Pixel* source, int count, bool opaque, Blend blend) {
  opaque ? copy_row(row, source, count) : blend_row(row, source, count, blend);
}

// Which of `texels` each pixel from `first` to `end` shows along one axis.
class Sampling {
 public:
  // Counts in fixed point and starts half a step in, so each pixel takes the texel under its
  // centre. With 3 texels over 6 pixels the step is 0.5, the places are 0.25, 0.75, 1.25 and so
  // on, and the texels are 0, 0, 1, 1, 2, 2. Reversed, it starts just under 2.75 and gives 2, 2,
  // 1, 1, 0, 0. The end must lie beyond first, or this divides by zero.
  Sampling(int first, int end, int texels, bool reversed)
      : step_((std::int64_t{texels} << fraction_bits) / (end - first) * (reversed ? -1 : 1)),
        start_((reversed ? (std::int64_t{texels} << fraction_bits) - 1 : 0) + step_ / 2),
        first_(first) {}

  int operator()(int pixel) const { return static_cast<int>((start_ + (pixel - first_) * step_) >> fraction_bits); }

 private:
  static constexpr int fraction_bits = 32;

  std::int64_t step_;
  std::int64_t start_;
  int first_;
};

// The two cells between whose centres a place lies, along one axis of a grid.
struct Neighbours {
  int before;
  int after;
  double share;  // of the way from one to the other

  // Centres lie half a cell in, hence the 0.5. In a row of 4 cells, 1.75 gives the place 1.25:
  // cells 1 and 2, with a share of 0.25. Beyond the outermost centres the place is clamped, so the
  // edge cell's value goes on unchanged. There must be at least one cell.
  Neighbours(double cells_from_edge, int cells) {
    const double place = std::clamp(cells_from_edge - 0.5, 0.0, cells - 1.0);
    before = static_cast<int>(place);
    after = std::min(before + 1, cells - 1);
    share = place - before;
  }
};

}  // namespace

// Repeating whole texels can overrun a row: at four pixels a texel by up to 3 pixels before the
// first one wanted and 3 after the last, which the spare 8 in scratch_ take up. texel_scratch_ is
// used only from two pixels a texel, so half a row and 2 more are enough.
Brush::Brush(ImageView target, Vec layer_size)
    : target_(target),
      clip_(everywhere()),
      stretch_{target.width / layer_size.x, target.height / layer_size.y},
      scratch_(target.width + 8),
      texel_scratch_(target.width / 2 + 2) {}

// Snaps the edges and not the size, so boxes that touch on the layer touch in pixels, with no gap
// or overlap. At a stretch of 1.5, the spans 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3, so equal
// boxes may differ by a pixel.
Area Brush::area_of(const Box& box) const {
  return {snapped(box.left * stretch_.x), snapped(box.top * stretch_.y), snapped(box.right * stretch_.x),
          snapped(box.bottom * stretch_.y)};
}

// Works out where a stamp lands without drawing it. whole is its full frame in pixels and shown
// the part of that to draw; zoom is 1 or 2 if copying or doubling texels gives the picture, and
// otherwise 0. For a turned stamp, both areas are the upright box around it.
Brush::Placing Brush::place(const Stamp& stamp, const Pose& pose, const SpriteStyle& style) const {
  const Box frame =
      Box::at({}, Vec{static_cast<double>(stamp.width()), static_cast<double>(stamp.height())} * pose.texel_size);
  const Box part = style.part.value_or(frame);
  if (part.empty()) return {};
  if (style.angle != 0) {
    const auto turned = [&](Vec offset) { return rotated(times(offset, style.scale), style.angle); };
    const Vec across = turned({part.width() / 2, 0}), down = turned({0, part.height() / 2});
    // across and down run from the part's centre to the middles of two sides, after scaling and
    // turning. Adding their sizes on each axis gives half the upright box: a part of 40 by 10,
    // turned a quarter, reaches 5 sideways and 20 up and down.
    const Vec reach{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    const Area shown = visible(Box::at(pose.at + turned(part.centre() - pose.origin) - reach, reach * 2));
    return {shown, shown, 0, true};
  }

  const auto on_layer = [&](const Box& box) {
    // pose.origin is the point of the frame that lies on pose.at, so scaling and mirroring happen
    // about it.
    const Box around_origin = box.moved(Vec{} - pose.origin);
    return box_between(times(around_origin.corner(), style.scale),
                       times({around_origin.right, around_origin.bottom}, style.scale))
        .moved(pose.at);
  };
  Placing placing{.whole = area_of(on_layer(frame))};
  // Kept within whole, so no pixel asks for a texel outside the stamp, even where the part's edges
  // lie beyond the frame.
  placing.shown = visible(on_layer(part)).within(placing.whole);

  // A tint, another blend or a mirrored axis changes more than the size, so those are left to
  // stamp_scaled().
  const bool plain = style.blend == Blend::normal && to_pixel(style.colour, style.alpha) == untinted &&
                     style.scale.x > 0 && style.scale.y > 0;
  for (int zoom : {2, 1}) {
    // The size after snapping decides, not the scale: 16 texels that land on 32 pixels are
    // doubled, whatever mix of stretch, scale and texel size led there. Both axes must agree.
    if (plain && placing.whole.width() == stamp.width() * zoom && placing.whole.height() == stamp.height() * zoom) {
      placing.zoom = zoom;
      break;
    }
  }
  return placing;
}

void Brush::stamp(const Stamp& stamp, const Pose& pose, const SpriteStyle& style) {
  const Placing placing = place(stamp, pose, style);
  if (placing.shown.empty()) return;
  if (placing.turned) {
    const Box frame =
        Box::at({}, Vec{static_cast<double>(stamp.width()), static_cast<double>(stamp.height())} * pose.texel_size);
    return stamp_turned(stamp, pose, style.part.value_or(frame), placing.shown, style);
  }
  if (placing.zoom == 2) return stamp_plain<2>(stamp, placing.whole, placing.shown);
  if (placing.zoom == 1) return stamp_plain<1>(stamp, placing.whole, placing.shown);
  stamp_scaled(stamp, placing.whole, placing.shown, style);
}

Area Brush::reach(const Stamp& stamp, const Pose& pose, const SpriteStyle& style) const {
  return place(stamp, pose, style).shown;
}

// The line itself reaches only half its width to either side, so there is room to spare for
// rounding.
Area Brush::reach(const LineCommand& line) const { return visible(box_between(line.from, line.to).grown(line.width)); }

void Brush::note_opaque(Cover& cover, int index, const Stamp& stamp, const Pose& pose, const SpriteStyle& style) const {
  if (!stamp.has_opaque_runs()) return;
  const Placing placing = place(stamp, pose, style);
  // Scaled, tinted, mirrored and turned stamps have a zoom of 0 and note nothing, even where they
  // are opaque.
  if (placing.zoom == 0 || placing.shown.empty()) return;
  const Area &whole = placing.whole, &shown = placing.shown;
  cover.paint_opaque_rows(shown, index, whole.top, placing.zoom, [&](int y, auto opaque) {
    for (const Stamp::Run run : stamp.runs((y - whole.top) / placing.zoom)) {
      if (!run.opaque) continue;
      // With whole.left at 10 and a zoom of 2, a run of texels 3 to 7 covers pixels 16 to 24,
      // which are then cut to what is shown.
      const int left = std::max(whole.left + run.begin * placing.zoom, shown.left);
      const int right = std::min(whole.left + run.end * placing.zoom, shown.right);
      if (left < right) opaque(left, right);
    }
  });
}

void Brush::note_opaque(Cover& cover, int index, const Box& box, const ShapeStyle& style) const {
  // The same test by which fill() copies instead of blending. The two must change together, or a
  // box could be noted as hiding what still shows through it.
  if (style.blend == Blend::normal && at_least(style.alpha, 1)) cover.paint_opaque(visible(box), index);
}

// Backdrops and tiles come this way, and they are most of a frame's pixels.
template <int zoom>
void Brush::stamp_plain(const Stamp& stamp, const Area& whole, const Area& shown) {
  const ImageView target = target_;
  // Goes by rows of texels, from the one that holds shown.top. At a zoom of 2 the first and the
  // last may be cut to a single row of pixels, which top and bottom see to.
  for (int row = (shown.top - whole.top) / zoom; whole.top + row * zoom < shown.bottom; ++row) {
    const int top = std::max(whole.top + row * zoom, shown.top);
    const int bottom = std::min(whole.top + (row + 1) * zoom, shown.bottom);
    for (const Stamp::Run run : stamp.runs(row)) {
      const int left = std::max(whole.left + run.begin * zoom, shown.left);
      const int count = std::min(whole.left + run.end * zoom, shown.right) - left;
      if (count <= 0) continue;

      const Pixel* source = stamp.row(row) + (left - whole.left) / zoom;
      if constexpr (zoom == 2) {
        // Set if the first pixel wanted is the second half of its texel. For 4 pixels from the 5th
        // on, source is at texel 2 and cut is 1: three texels are doubled to six pixels, and the
        // first of these is skipped.
        const int cut = (left - whole.left) % 2;
        // Most of a frame's pixels: straight into both rows.
        if (run.opaque && cut == 0 && count % 2 == 0 && bottom - top == 2) {
          double_row_twice(target.row(top) + left, target.row(top + 1) + left, source, count / 2);
          continue;
        }
        repeat_row<2>(scratch_.data(), source, (cut + count + 1) / 2);
        source = scratch_.data() + cut;
      }
      for (int y = top; y < bottom; ++y) lay_row(target.row(y) + left, source, count, run.opaque, Blend::normal);
    }
  }
}

void Brush::stamp_scaled(const Stamp& stamp, const Area& whole, const Area& shown, const SpriteStyle& style) {
  const bool mirrored = style.scale.x < 0;
  const Sampling column_at(whole.left, whole.right, stamp.width(), mirrored);
  const Sampling row_at(whole.top, whole.bottom, stamp.height(), style.scale.y < 0);
  // The place in pixels of a texel column's leading edge, counted from the right if the stamp is
  // mirrored.
  const auto edge_at = [&, texel_width = static_cast<double>(whole.width()) / stamp.width()](int column) {
    return mirrored ? whole.right - column * texel_width : whole.left + column * texel_width;
  };
  const Pixel tint = to_pixel(style.colour, style.alpha);
  // At one, two or four pixels a texel the sampling comes to copying or repeating texels, which is quicker: glows and
  // tinted pictures are mostly drawn so.
  const int zoom = [&] {
    for (int whole_zoom : {1, 2, 4}) {
      // Copying cannot reverse a row, so a mirrored one is sampled. Only the width matters, as the
      // height goes through row_at() in either case.
      if (!mirrored && whole.width() == whole_zoom * stamp.width()) return whole_zoom;
    }
    return 0;
  }();

  // Each pass prepares one row of texels and lays it on all the rows of pixels that show it. The
  // loop at the bottom moves y on, and its first test holds for the y that row was taken from, so
  // every pass gets further.
  for (int y = shown.top; y < shown.bottom;) {
    const int row = row_at(y);
    int left = shown.left, count = 0;
    if (const auto runs = stamp.runs(row); !runs.empty()) {
      // Mirrored, the first run ends up on the right, so the two edges are put in order. A pixel
      // more on each side makes up for rounding. A row without runs keeps a count of 0, and only y
      // moves on.
      const auto [from, to] = std::minmax({edge_at(runs.front().begin), edge_at(runs.back().end)});
      left = std::max(static_cast<int>(from) - 1, shown.left);
      count = std::min(static_cast<int>(to) + 1, shown.right) - left;
    }
    const Pixel* const texels = stamp.row(row);
    Pixel* source = scratch_.data();
    if (const int from_edge = left - whole.left; zoom > 1) {
      // Tinted before they are repeated, which is less work.
      const int texel_count = (from_edge % zoom + count + zoom - 1) / zoom;
      const Pixel* from = texels + from_edge / zoom;
      if (tint != untinted) {
        // tint_row() works in place, so it gets a copy, and the stamp keeps its own colours for
        // the next drawing.
        copy_row(texel_scratch_.data(), from, texel_count);
        tint_row(texel_scratch_.data(), texel_count, tint);
        from = texel_scratch_.data();
      }
      zoom == 2 ? repeat_row<2>(source, from, texel_count) : repeat_row<4>(source, from, texel_count);
      // Skips the part of the first texel that lies left of the row. At a zoom of 4, 5 pixels from
      // the 6th on take two texels, 1 and 2, and skip 2 of their 8 pixels.
      source += from_edge % zoom;
    } else {
      if (zoom == 1) {
        copy_row(source, texels + from_edge, count);
      } else {
        for (int x = 0; x < count; ++x) source[x] = texels[column_at(left + x)];
      }
      if (tint != untinted) tint_row(source, count, tint);
    }
    // Blended even in the normal way, since there may be gaps between the first run and the last.
    for (; y < shown.bottom && row_at(y) == row; ++y) blend_row(target_.row(y) + left, source, count, style.blend);
  }
}

void Brush::stamp_turned(const Stamp& stamp, const Pose& pose, const Box& part, const Area& shown,
                         const SpriteStyle& style) {
  // texel_at() divides by the scale, and a stamp without width or height would show nothing.
  if (same(style.scale.x, 0) || same(style.scale.y, 0)) return;

  const auto texel_at = [&](int x, int y) {
    // Goes from a pixel's centre back to its texel by undoing the placing in reverse: off pose.at,
    // turned back, scale divided out, origin added.
    const Vec offset = divided({x + 0.5, y + 0.5}, stretch_) - pose.at;
    return (divided(rotated(offset, -style.angle), style.scale) + pose.origin) / pose.texel_size;
  };
  const Vec first = texel_at(shown.left, shown.top);
  // The way back is the same all over the image, so one step right and one step down, measured
  // once, stand for all the others, and no pixel needs a rotation of its own.
  const Vec per_column = texel_at(shown.left + 1, shown.top) - first;
  const Vec per_row = texel_at(shown.left, shown.top + 1) - first;
  const Box texels = Box::at(part.corner() / pose.texel_size, part.size() / pose.texel_size);
  // A little smaller than the stamp, so that a texel on its far edge is not cast to the column or
  // row just past the last.
  const Box frame = Box::at(
      {}, Vec{static_cast<double>(stamp.width()), static_cast<double>(stamp.height())} - Vec{tolerance, tolerance});

  for (int y = 0; y < shown.height(); ++y) {
    // Worked out anew from first for each row, so the rounding errors of the additions along one
    // row do not carry over to the next.
    Vec texel = first + per_row * y;
    for (int x = 0; x < shown.width(); ++x, texel = texel + per_column) {
      const bool inside = texels.contains(texel) && frame.contains(texel);
      scratch_[x] = inside ? stamp.row(static_cast<int>(texel.y))[static_cast<int>(texel.x)] : 0;
    }
    tint_row(scratch_.data(), shown.width(), to_pixel(style.colour, style.alpha));
    blend_row(target_.row(shown.top + y) + shown.left, scratch_.data(), shown.width(), style.blend);
  }
}

SpriteStyle Brush::covering(const Stamp& picture) const {
  // Dividing by the stretch gives back the layer's size: over a layer of 480 by 270, a picture of
  // 240 by 135 is scaled by 2.
  const Vec layer_size =
      divided(Vec{static_cast<double>(target_.width), static_cast<double>(target_.height)}, stretch_);
  return {.scale =
              divided(layer_size, Vec{static_cast<double>(picture.width()), static_cast<double>(picture.height())})};
}

void Brush::cover(const Stamp& picture) { stamp(picture, {}, covering(picture)); }

void Brush::fill(const Box& box, const ShapeStyle& style) {
  const Area shown = visible(box);
  if (shown.empty()) return;
  const bool opaque = style.blend == Blend::normal && at_least(style.alpha, 1);
  // The rows of a box are all alike, so one is filled and laid on each.
  fill_row(scratch_.data(), shown.width(), to_pixel(style.colour, style.alpha));
  for (int y = shown.top; y < shown.bottom; ++y) {
    lay_row(target_.row(y) + shown.left, scratch_.data(), shown.width(), opaque, style.blend);
  }
}

void Brush::line(const LineCommand& line) {
  static const Pixel white = untinted;
  static const Stamp dot({const_cast<Pixel*>(&white), 1, 1, 1});
  const Vec offset = line.to - line.from;
  // Draws the line as one white texel, scaled to its length and width, tinted and turned. The
  // origin, halfway down the texel's left side, lies on line.from, so the width spreads evenly to
  // both sides. A line of no length draws nothing.
  stamp(dot, {.at = line.from, .origin = {0, 0.5}},
        {{length_of(offset), line.width}, direction_of(offset), line.style.colour, line.style.alpha, line.style.blend});
}

Area Brush::reach(const ShadeCommand& shade) const {
  // The number of rows follows from the opacities: 12 of them in 4 columns make 3 rows. Without
  // columns there are no rows, and the division is skipped.
  const int rows = shade.columns > 0 ? static_cast<int>(shade.opacities.size()) / shade.columns : 0;
  return visible(
      Box::at(shade.at, Vec{static_cast<double>(shade.columns), static_cast<double>(rows)} * shade.cell_size));
}

// Darkens the image by a coarse grid of opacities, smoothed between the centres of its cells:
// across in brightness_of(), then down in darken_row(). Given doubled_into, it also writes each
// darkened row there at twice the size, row y to rows 2y and 2y + 1, so that image must be at
// least twice as wide and high.
void Brush::shade(const ShadeCommand& shade, const ImageView* doubled_into) {
  const int rows = shade.columns > 0 ? static_cast<int>(shade.opacities.size()) / shade.columns : 0;
  const Area shown = reach(shade);
  // An empty grid ends here as well, and Neighbours below can count on at least one cell each way.
  if (shown.empty()) return;

  const auto cells_from_edge = [&](int x, int y) {
    return (divided({x + 0.5, y + 0.5}, stretch_) - shade.at) / shade.cell_size;
  };
  // Across, the pixels between the same two cells' centres come in runs, each pixel a share of the way (in 256ths),
  // kept in both halves of a pixel, as its brightness will be.
  struct Run {
    int first, end;
    int before, after;
  };
  std::vector<Run> runs;
  std::vector<Pixel> shares(shown.width());
  for (int x = shown.left; x < shown.right; ++x) {
    const Neighbours cells(cells_from_edge(x, 0).x, shade.columns);
    shares[x - shown.left] = brightness_pixel(static_cast<int>(cells.share * 256));
    if (runs.empty() || runs.back().before != cells.before || runs.back().after != cells.after) {
      // Starts as an empty run, and the step below takes in this pixel.
      runs.push_back({x - shown.left, x - shown.left, cells.before, cells.after});
    }
    ++runs.back().end;
  }

  // Two neighbouring rows of cells at a time, each spread to the image's width: even ones first, odd ones second.
  // Opacities and shares are below 256, so their blend fits sixteen bits.
  Image spread{shown.width(), 2};
  int in_spread[2] = {-1, -1};
  const auto brightness_of = [&](int row) {
    Pixel* const first = spread.view().row(row % 2);
    // in_spread tells which row of cells each half of spread holds, with -1 for none. The exchange
    // notes the new row and gives back the old, so a row that is already there is not worked out
    // again. Two neighbouring rows differ in parity, so fetching one never overwrites the other.
    if (std::exchange(in_spread[row % 2], row) == row) return first;
    const std::uint8_t* const opacities = &shade.opacities[row * shade.columns];
    for (const Run& run : runs) {
      const std::uint16_t before = opacities[run.before], after = opacities[run.after];
      int x = run.first;
      // Within a run only the shares differ, so four pixels can be blended at once.
      for (; x + 4 <= run.end; x += 4) {
        const quads::Halves share = quads::Halves(quads::load(shares.data() + x));
        // At most 255 * 256 = 65280, which just fits.
        const quads::Halves opacity = (quads::Halves{} + before) * (256 - share) + (quads::Halves{} + after) * share;
        quads::store(first + x, quads::Quad(256 - (opacity >> 8)));
      }
      // The last few pixels of a run, by the same sum, so no seam shows. Opacities of 0 and 200
      // with a share of 64 give 12800, or 50 after the shift, and leave a brightness of 206 out of
      // 256.
      for (; x < run.end; ++x) {
        const int share = shares[x] & 0xFFFF;
        first[x] = brightness_pixel(256 - ((before * (256 - share) + after * share) >> 8));
      }
    }
    return first;
  };

  for (int y = shown.top; y < shown.bottom; ++y) {
    const Neighbours cells(cells_from_edge(0, y).y, rows);
    Pixel* const row = target_.row(y) + shown.left;
    darken_row(row, brightness_of(cells.before), brightness_of(cells.after), cells.share, shown.width());
    if (doubled_into) {
      double_row_twice(doubled_into->row(2 * y) + 2 * shown.left, doubled_into->row(2 * y + 1) + 2 * shown.left, row,
                       shown.width());
    }
  }
}

}  // namespace tolvane
