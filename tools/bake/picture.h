#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tolvane::bake {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  std::uint32_t rgb() const { return red << 16 | green << 8 | blue; }
  Pixel with_alpha(int value) const { return {red, green, blue, static_cast<std::uint8_t>(value)}; }
  explicit operator bool() const { return alpha != 0; }
  friend bool operator==(Pixel, Pixel) = default;
};

// Whole texels.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
  Rect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  Rect grown(int dx, int dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  Rect times(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
  Rect joined(const Rect& other) const;
  friend bool operator==(const Rect&, const Rect&) = default;

  template <class Visit>
  void each(Visit visit) const {
    for (int row = y; row < bottom(); ++row) {
      for (int column = x; column < right(); ++column) visit(column, row);
    }
  }
};

// Pixels somewhere on an endless clear plane.
class Picture {
 public:
  static constexpr int screen_density = 2;

  Picture() = default;
  explicit Picture(Rect area, int density = 1);

  // A picture of `area` whose pixels are `colour_at(x, y)`.
  template <class ColourAt>
  static Picture painted(Rect area, int density, ColourAt colour_at) {
    Picture picture(area, density);
    area.each([&](int x, int y) { picture.pixel(x, y) = colour_at(x, y); });
    return picture;
  }

  // The same, keeping this picture's box and density.
  template <class ColourAt>
  Picture repainted(Rect area, ColourAt colour_at) const {
    Picture picture = painted(area, density_, colour_at);
    picture.box = box;
    return picture;
  }

  Rect box;  // what mirroring, turning and scaling go by; pixels may lie outside it

  const Rect& area() const { return area_; }
  int density() const { return density_; }  // texels along an art pixel
  int texels(double art_pixels) const;
  Rect ink_bounds() const;
  std::string_view bytes() const;

  Pixel at(int x, int y) const { return area_.contains(x, y) ? pixels_[index(x, y)] : Pixel(); }
  Pixel& pixel(int x, int y) { return pixels_[index(x, y)]; }

  Picture at_density(int density) const;  // never lowers it
  Picture cut(Rect area) const;
  Picture moved(int dx, int dy) const;
  void lay(const Picture& top);

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y - area_.y) * area_.width + x - area_.x; }

  Rect area_;
  int density_ = 1;
  std::vector<Pixel> pixels_;
};

using Frames = std::vector<Picture>;

// A list that is too short for an animation repeats.
template <class Item>
const Item& cycled(const std::vector<Item>& list, std::size_t index) {
  return list[index % list.size()];
}

// The density that a measure needs: halves of art pixels need the screen's.
int density_for(double art_pixels);

int rounded(double value);
int wrapped(int value, int period);

}  // namespace tolvane::bake
