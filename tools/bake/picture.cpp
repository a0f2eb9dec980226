/*
 * Stores the texels of one rectangle of the plane and combines such pictures. The area says where
 * texels are stored and the box what shaping goes by, so moving and refining must change both
 * alike. `lay` brings two pictures to the finer density, widens the storage to hold both, and
 * blends last.
 */
#include "bake/picture.h"

#include <algorithm>
#include <cmath>

#include "bake/words.h"

namespace tolvane::bake {
namespace {

constexpr int longest_side = 16384;  // texels

// Each colour counts by the alpha it contributes: 128 over an opaque pixel lets 127 through, 255
// in all. The early returns also keep the divisor above 0.
Pixel over(Pixel top, Pixel bottom) {
  if (!top) return bottom;
  if (top.alpha == 255 || !bottom) return top;
  const int through = bottom.alpha * (255 - top.alpha) / 255, alpha = top.alpha + through;
  const auto channel = [&](int a, int b) { return static_cast<std::uint8_t>((a * top.alpha + b * through) / alpha); };
  return Pixel{channel(top.red, bottom.red), channel(top.green, bottom.green), channel(top.blue, bottom.blue)}
      .with_alpha(alpha);
}

}  // namespace

Rect Rect::joined(const Rect& other) const {
  // An empty rectangle must not count, or a default one would drag the result to the origin.
  if (empty()) return other;
  if (other.empty()) return *this;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Picture::Picture(Rect area, int density) : box(area), area_(area), density_(density) {
  // Checked before the sizes are converted, as a negative one would turn into a huge unsigned
  // number.
  if (std::min(area.width, area.height) < 0 || std::max(area.width, area.height) > longest_side) {
    throw Mistake("a picture cannot be " + std::to_string(area.width) + " by " + std::to_string(area.height));
  }
  pixels_.resize(static_cast<std::size_t>(area.width) * area.height);
}

int Picture::texels(double art_pixels) const { return rounded(art_pixels * density_); }

Rect Picture::ink_bounds() const {
  Rect bounds;
  area_.each([&](int x, int y) {
    if (!bounds.contains(x, y) && at(x, y)) bounds = bounds.joined({x, y, 1, 1});
  });
  return bounds;
}

// The view is valid only while this picture lives and its storage is not replaced.
std::string_view Picture::bytes() const {
  return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(Pixel)};
}

Picture Picture::at_density(int density) const {
  if (density <= density_) return *this;
  const int factor = density / density_;
  const Rect area = area_.times(factor);
  Picture finer = painted(area, density, [&](int x, int y) {
    return at(area_.x + (x - area.x) / factor, area_.y + (y - area.y) / factor);
  });
  finer.box = box.times(factor);
  return finer;
}

Picture Picture::cut(Rect area) const {
  return painted(area, density_, [&](int x, int y) { return at(x, y); });
}

Picture Picture::moved(int dx, int dy) const {
  Picture result = *this;
  result.area_ = area_.moved(dx, dy);
  result.box = box.moved(dx, dy);
  return result;
}

void Picture::lay(const Picture& top) {
  if (top.density_ < density_) return lay(top.at_density(density_));
  if (top.density_ > density_) *this = at_density(top.density_);
  // Both are taken before `cut`, which returns a picture whose box is its whole area; the box is
  // put back afterwards.
  const Rect both_boxes = box.joined(top.box), both_areas = area_.joined(top.area_);
  // `pixel` does not check its place, so the storage must cover all of `top` before blending.
  if (both_areas != area_) *this = cut(both_areas);
  box = both_boxes;
  top.area_.each([&](int x, int y) { pixel(x, y) = over(top.at(x, y), at(x, y)); });
}

int density_for(double art_pixels) { return art_pixels == std::floor(art_pixels) ? 1 : Picture::screen_density; }
int rounded(double value) { return static_cast<int>(std::lround(value)); }
// `%` keeps the sign: -1 in a period of 4 gives -1, then 3 once the period is added.
int wrapped(int value, int period) { return period > 0 ? (value % period + period) % period : 0; }

}  // namespace tolvane::bake
