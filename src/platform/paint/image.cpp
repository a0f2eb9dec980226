#include "platform/paint/image.h"

#include <SDL_image.h>

#include "platform/paint/rows.h"
#include "platform/sdl.h"

namespace tolvane {
namespace {

Surface surface_over(ImageView image, SDL_PixelFormatEnum format) {
  const int pitch = static_cast<int>(image.pitch * sizeof(Pixel));
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels, image.width, image.height, 32, pitch, format));
}

}  // namespace

Result<Image> load_png(const std::string& path) {
  const Surface file(IMG_Load(path.c_str()));
  if (!file) return sdl_failure(path);

  Image image{file->w, file->h};
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  const Surface pixels = surface_over(image.view(), SDL_PIXELFORMAT_ARGB8888);
  if (SDL_BlitSurface(file.get(), nullptr, pixels.get(), nullptr) != 0) return sdl_failure(path);
  premultiply_row(image.pixels.data(), image.width * image.height);
  return image;
}

Result<> save_png(ImageView image, const std::string& path) {
  const Surface pixels = surface_over(image, SDL_PIXELFORMAT_RGB888);
  if (!pixels || IMG_SavePNG(pixels.get(), path.c_str()) != 0) return sdl_failure(path);
  return {};
}

}  // namespace tolvane
