/*
 * Reads PNG files into `Pixel` rows and writes images out as PNG, both through SDL, whose errors
 * come back as failures.
 */
#include "platform/paint/image.h"

#include <SDL_image.h>

#include "platform/paint/rows.h"
#include "platform/sdl.h"

namespace tolvane {

Result<LoadedImage> load_png(const std::string& path) {
  Surface file(IMG_Load(path.c_str()));
  if (file && file->format->format != SDL_PIXELFORMAT_ABGR8888) {
    file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  // Catches a failed conversion as well as a failed load.
  if (!file) return sdl_failure(path);

  // SDL counts the pitch in bytes, `ImageView` in pixels.
  const ImageView image{static_cast<Pixel*>(file->pixels), file->w, file->h, file->pitch / int{sizeof(Pixel)}};
  for (int y = 0; y < image.height; ++y) convert_abgr_row(image.row(y), image.width);
  // The surface moves into `memory`, which keeps alive the pixels that `image` points to.
  return LoadedImage{image, std::move(file)};
}

Result<> save_png(ImageView image, const std::string& path) {
  const int pitch = static_cast<int>(image.pitch * sizeof(Pixel));
  // Wraps the caller's pixels without copying them.
  const Surface pixels(
      SDL_CreateRGBSurfaceWithFormatFrom(image.pixels, image.width, image.height, 32, pitch, SDL_PIXELFORMAT_RGB888));
  if (!pixels || IMG_SavePNG(pixels.get(), path.c_str()) != 0) return sdl_failure(path);
  return {};
}

}  // namespace tolvane
