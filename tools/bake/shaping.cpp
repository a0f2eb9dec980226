/*
 * Moves, bends, repeats and breaks up pictures, mostly by asking for each texel of the result
 * which source texel belongs there. Reading backwards leaves no holes, and places outside the
 * source come out clear. `scattered` and `crumbled` work forwards instead, putting pieces onto a
 * clear picture. `repainted` carries the box over, so a function that is to give another size has
 * to set the box itself. Chance comes from `noise` alone, so equal arguments give equal pictures.
 */
#include "bake/shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/words.h"

namespace tolvane::bake {
namespace {

// The `tolerance` is for values that arithmetic left a hair below a whole number, which would
// otherwise land one texel too low.
int floored(double value) { return static_cast<int>(std::floor(value + tolerance)); }

// From 0 up to 1, and the same on every machine.
double noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps, so large or negative inputs are well defined. Without the 1,
  // all-zero inputs would stay 0 through every step.
  std::uint32_t bits = x * 374761393u + y * 668265263u + seed * 2246822519u + 1;
  bits = (bits ^ bits >> 15) * 2246822519u;
  bits = (bits ^ bits >> 13) * 3266489917u;
  return (bits ^ bits >> 16) / 4294967296.0;
}

// Where `forward`, which keeps straight lines straight, takes a rectangle.
template <class Map>
Rect mapped_bounds(const Rect& rect, Map forward) {
  // Four corners are enough because edges stay straight. The far edges count as texels too, so the
  // result can be one texel larger than needed: an unmoved width of 4 gives 5, and the spare
  // column is clear.
  Rect bounds;
  for (int x : {rect.x, rect.right()}) {
    for (int y : {rect.y, rect.bottom()}) {
      const Vec corner = forward(Vec(x, y));
      bounds = bounds.joined({floored(corner.x), floored(corner.y), 1, 1});
    }
  }
  return bounds;
}

// `back` must undo `forward`, which serves only to find the area. Texels are mapped by their
// centres, hence the 0.5, and copied whole, so no new colours arise.
template <class Forward, class Back>
Picture mapped(const Picture& picture, Forward forward, Back back) {
  return picture.repainted(mapped_bounds(picture.area(), forward), [&](int x, int y) {
    const Vec source = back(Vec{x + 0.5, y + 0.5});
    return picture.at(floored(source.x), floored(source.y));
  });
}

Picture scaled_about(const Picture& picture, Vec factors, Vec anchor) {
  // Put this way round, the test also refuses NaN. It must precede the divisions by the factors
  // below.
  if (!(factors.x > 0 && factors.y > 0)) throw Mistake("a scale must be above 0");
  const auto scaling = [anchor](double x, double y) {
    return [=](Vec point) { return anchor + Vec{(point.x - anchor.x) * x, (point.y - anchor.y) * y}; };
  };
  return mapped(picture, scaling(factors.x, factors.y), scaling(1 / factors.x, 1 / factors.y));
}

// The phase is a share of a full wave. With amplitude 2, length 8 and phase 0, place 2 is a
// quarter of the way and gets the full offset of 2.
int offset_in(const Wave& wave, int along) {
  if (wave.length == 0) throw Mistake("a wave needs a length");
  return rounded(wave.amplitude * std::sin(2 * std::numbers::pi * (along / wave.length + wave.phase)));
}

}  // namespace

// Unlike `moved`, leaves the box behind, so later steps still go by the old place.
Picture shifted(const Picture& picture, int dx, int dy) {
  Picture result = picture.moved(dx, dy);
  result.box = picture.box;
  return result;
}

Picture mirrored(const Picture& picture) {
  // In a box from 0 to 8 the sum is 8, and column 0 trades places with 7. Ink outside the box
  // crosses to the other side likewise.
  const int sum = picture.box.x + picture.box.right();
  Rect area = picture.area();
  area.x = sum - area.right();
  return picture.repainted(area, [&](int x, int y) { return picture.at(sum - 1 - x, y); });
}

Picture flipped(const Picture& picture) {
  const int sum = picture.box.y + picture.box.bottom();
  Rect area = picture.area();
  area.y = sum - area.bottom();
  return picture.repainted(area, [&](int x, int y) { return picture.at(x, sum - 1 - y); });
}

// A half 8 wide becomes 16 wide with no shared columns, or 15 with one. The given half is laid
// last, so its ink wins in the shared columns.
Picture made_symmetric(const Picture& left_half, int shared_columns) {
  Picture whole = mirrored(left_half).moved(left_half.box.width - shared_columns, 0);
  whole.lay(left_half);
  return whole;
}

Picture turned(const Picture& picture, double degrees) {
  const Rect& box = picture.box;
  Picture result = pivoted(picture, degrees, {box.x + box.width / 2.0, box.y + box.height / 2.0});
  // 90 and 270 both leave 90 here. A square box lands on itself, and other angles keep the old
  // box, so both are done.
  if (std::fmod(std::abs(degrees), 180) != 90 || box.width == box.height) return result;

  // A quarter turn of an oblong swaps its sides, and keeps the box's corner where it was.
  const Vec corner(box.x, box.y);
  // Turning about a whole corner keeps the box on whole texels. Only the left and top of `landed`
  // are used, to bring the box back, so its spare texel does no harm.
  const Rect landed = mapped_bounds(box, [&](Vec point) { return corner + rotated(point - corner, degrees); });
  result = pivoted(picture, degrees, corner).moved(box.x - landed.x, box.y - landed.y);
  result.box = {box.x, box.y, box.height, box.width};
  return result;
}

Picture pivoted(const Picture& picture, double degrees, Vec pivot) {
  const auto turning = [pivot](double by) { return [=](Vec point) { return pivot + rotated(point - pivot, by); }; };
  return mapped(picture, turning(degrees), turning(-degrees));
}

Picture resized(const Picture& picture, int width, int height) {
  const Rect& box = picture.box;
  if (box.empty()) throw Mistake("an empty picture cannot be scaled");
  // The 1.0 prevents whole-number division. A width or height of 0 gives a factor of 0, which
  // `scaled_about` refuses.
  Picture result = scaled_about(picture, {1.0 * width / box.width, 1.0 * height / box.height}, Vec(box.x, box.y));
  result.box = {box.x, box.y, width, height};
  return result;
}

// Anchored at the middle of the bottom edge, so the picture keeps its footing; the box keeps its
// old size.
Picture squashed(const Picture& picture, Vec factors) {
  return scaled_about(picture, factors, Vec(picture.box.x + picture.box.width / 2.0, picture.box.bottom()));
}

Picture leaned(const Picture& picture, double reach, double power) {
  return picture.repainted(picture.area().grown(rounded(std::abs(reach)), 0), [&](int x, int y) {
    // 0 at the bottom row of the box and 1 at the top, clamped so that ink beyond the box moves
    // with the nearest end. With a reach of 8, the middle moves 4 at power 1 but 2 at power 2.
    const double height = (picture.box.bottom() - 1.0 - y) / std::max(1, picture.box.height - 1);
    return picture.at(x - rounded(reach * std::pow(std::clamp(height, 0.0, 1.0), power)), y);
  });
}

Picture with_rows_waved(const Picture& picture, Wave wave) {
  // The wave is fixed to the plane, not to the box, so a picture moved down beforehand meets
  // another part of it.
  return picture.repainted(picture.area().grown(rounded(std::abs(wave.amplitude)), 0),
                           [&](int x, int y) { return picture.at(x - offset_in(wave, y), y); });
}

Picture with_columns_waved(const Picture& picture, Wave wave) {
  return picture.repainted(picture.area().grown(0, rounded(std::abs(wave.amplitude))),
                           [&](int x, int y) { return picture.at(x, y - offset_in(wave, x)); });
}

// With no border, every texel belongs to the repeating middle.
Picture tiled(const Picture& picture, int width, int height) { return nine_sliced(picture, 0, width, height); }

// Only the box is painted, so ink outside it is lost. In a box 8 wide rolled by 3, column 0 shows
// column 5.
Picture rolled(const Picture& picture, int dx, int dy) {
  const Rect& box = picture.box;
  return picture.repainted(box, [&](int x, int y) {
    return picture.at(box.x + wrapped(x - box.x - dx, box.width), box.y + wrapped(y - box.y - dy, box.height));
  });
}

Picture nine_sliced(const Picture& picture, int border, int width, int height) {
  const Rect& box = picture.box;
  // Leaves at least one texel of middle, so the remainder below never divides by 0; an empty box
  // is refused as well.
  if (2 * border >= std::min(box.width, box.height)) throw Mistake("the picture has no middle to repeat");
  // Borders are copied from their own ends and the middle repeats. With border 2, 8 texels
  // stretched to 14 map place 1 to 1, 7 to 3 and 12 to 6.
  const auto source = [border](int place, int wanted, int given) {
    if (place < border) return place;
    if (place >= wanted - border) return place - wanted + given;
    return border + (place - border) % (given - 2 * border);
  };
  return Picture::painted({box.x, box.y, width, height}, picture.density(), [&](int x, int y) {
    return picture.at(box.x + source(x - box.x, width, box.width), box.y + source(y - box.y, height, box.height));
  });
}

Picture scattered(const Picture& picture, int count, int width, int height, int seed) {
  Picture field({0, 0, width, height}, picture.density());
  for (int copy = 0; copy < count; ++copy) {
    // The copy's number feeds the noise, so a higher count adds copies without moving the earlier
    // ones. A picture 4 wide has 7 places in a field of 10, hence the 1; one too wide for the
    // field is not shifted.
    field.lay(picture.moved(floored(noise(copy, 0, seed) * std::max(0, width - picture.box.width + 1)),
                            floored(noise(copy, 1, seed) * std::max(0, height - picture.box.height + 1))));
  }
  return field;
}

// Breaks the ink into square crumbs that fall, drift and partly vanish. Chances are drawn by
// crumb, with a seed for each purpose, so its texels stay together. At progress 0 nothing has
// moved or vanished.
Picture crumbled(const Picture& picture, double progress) {
  constexpr double spread = 0.5, heap_height = 0.2;  // shares of the picture's width and height
  const Rect ink = picture.ink_bounds();
  const int crumb = 2 * picture.density();
  Picture heap = picture.repainted(ink.grown(ink.width, 0), [](int, int) { return Pixel(); });
  ink.each([&](int x, int y) {
    const auto chance = [&](int seed) { return noise((x - ink.x) / crumb, (y - ink.y) / crumb, seed); };
    // The loss grows with the square of progress: about a fifth of the crumbs at 0.5 and four
    // fifths at 1.
    if (!picture.at(x, y) || chance(0) < progress * progress * 0.8) return;
    const int crumb_x = x - (x - ink.x) % crumb, crumb_y = y - (y - ink.y) % crumb;
    const double side = (crumb_x + crumb / 2.0 - ink.x) / ink.width - 0.5;
    // Chance makes some crumbs up to twice as quick, yet at progress 1 all have landed.
    const double fallen = std::min(1.0, std::pow(progress * (1 + chance(1)), 2));
    // The heap may be highest in the middle and slopes to nothing at the sides.
    const double rest = chance(2) * heap_height * ink.height * (1 - 2 * std::abs(side));
    // The maximum keeps crumbs that start below their resting height from rising.
    const int drop = rounded(fallen * std::max(0.0, ink.bottom() - crumb - crumb_y - rest));
    const int drift = rounded(progress * spread * ink.width * (side + (chance(3) - 0.5) / 2));
    if (heap.area().contains(x + drift, y + drop)) heap.pixel(x + drift, y + drop) = picture.at(x, y);
  });
  return heap;
}

// Each art pixel keeps the same chance throughout, so rising progress only adds gaps. Chances stay
// below 1, so progress 1 clears everything.
Picture dissolved(const Picture& picture, double progress) {
  const Rect& area = picture.area();
  return picture.repainted(area, [&](int x, int y) {
    const double chance = noise((x - area.x) / picture.density(), (y - area.y) / picture.density(), 0);
    return chance < progress ? Pixel() : picture.at(x, y);
  });
}

}  // namespace tolvane::bake
