/*
 * Draws halos with additive blending, so they only brighten what is behind them. Each gets its own
 * random shake, so stacked halos flicker apart.
 */
#include "frame/effects/halo.h"

#include "runtime/draw/canvas.h"

namespace tolvane {

void draw_halos(Canvas& canvas, std::span<const Halo> halos, Vec at, int jitter, double growth) {
  for (const Halo& halo : halos) {
    const double scale = halo.scale * growth;
    canvas.draw_sprite(halo.sprite, 0, at + canvas.random().jitter(jitter, jitter),
                       {.scale = {scale, scale}, .alpha = halo.alpha, .blend = Blend::add});
  }
}

}  // namespace tolvane
