/*
 * Holds SDL surfaces by unique ownership and turns them into pictures, with failures of SDL thrown
 * as a `Mistake`.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "bake/picture.h"
#include "bake/words.h"

namespace tolvane::bake {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline Surface owned(SDL_Surface* surface) {
  if (!surface) throw Mistake(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

inline Picture picture_of(const Surface& surface, int density) {
  const Surface rgba = owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  return Picture::painted({0, 0, rgba->w, rgba->h}, density, [&](int x, int y) {
    // The pitch is in bytes and may include padding, so rows are found by it and not by the width.
    const Pixel pixel = static_cast<const Pixel*>(rgba->pixels)[y * rgba->pitch / 4 + x];
    return pixel ? pixel : Pixel();
  });
}

}  // namespace tolvane::bake
