#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/colour.h"
#include "runtime/core/result.h"

namespace tolvane {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Pixel to_pixel(Colour colour, double alpha = 1) {
  const auto share = [alpha](int channel) { return static_cast<Pixel>(channel * alpha + 0.5); };
  return share(255) << 24 | share(colour.red()) << 16 | share(colour.green()) << 8 | share(colour.blue());
}

constexpr Colour colour_of(Pixel pixel) { return Colour(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255); }

// A rectangle of pixels that are kept elsewhere.
struct ImageView {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t pitch = 0;  // pixels from one row to the next

  Pixel* row(int y) const { return pixels + y * pitch; }
  ImageView part(int x, int y, int w, int h) const { return {row(y) + x, w, h, pitch}; }
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

  ImageView view() { return {pixels.data(), width, height, width}; }
  Colour at(int x, int y) const { return colour_of(pixels[y * width + x]); }
};

// A picture as it was decoded. It stays in the decoder's memory, since a second copy of each atlas slows the start.
struct LoadedImage : ImageView {
  std::shared_ptr<void> memory;
};

Result<LoadedImage> load_png(const std::string& path);
// Leaves out the alpha.
Result<> save_png(ImageView image, const std::string& path);

}  // namespace tolvane
