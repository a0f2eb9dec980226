/*
 * Makes repainted copies of pictures and decides each pixel from the unchanged original. The
 * operations go through changed(), which hands them only pixels that are not clear; outlined()
 * alone goes round it, because clear pixels are the ones it colours. outlined() and bevelled()
 * look beyond the rim and rely on at() giving a clear pixel there.
 */
#include "bake/colouring.h"

#include <algorithm>

namespace tolvane::bake {
namespace {

// Passes every pixel that is not clear through `change(pixel, x, y)`.
template <class Change>
Picture changed(const Picture& picture, Change change) {
  return picture.repainted(picture.area(), [&](int x, int y) {
    const Pixel pixel = picture.at(x, y);
    return pixel ? change(pixel, x, y) : Pixel();
  });
}

Pixel in_colour(Pixel pixel, Pixel colour) { return colour ? colour.with_alpha(pixel.alpha) : Pixel(); }

}  // namespace

void Recolouring::add(const Ramp& from, const Ramp& to) {
  for (std::size_t step = 0; step < from.size(); ++step) {
    // Three colours onto five give shares 0, 0.5 and 1, and so steps 0, 2 and 4. A ramp of one
    // colour takes the middle of the other. A colour added twice keeps its latest replacement.
    const double share = from.size() > 1 ? step / (from.size() - 1.0) : 0.5;
    replacements_[from[step].rgb()] = to[rounded(share * (to.size() - 1))];
  }
}

Picture Recolouring::applied_to(const Picture& picture) const {
  return changed(picture, [&](Pixel pixel, int, int) {
    // Looked up once by the original colour, whatever its alpha, so two ramps can be swapped.
    const auto found = replacements_.find(pixel.rgb());
    return found == replacements_.end() ? pixel : in_colour(pixel, found->second);
  });
}

Picture filled(const Picture& picture, Pixel colour) {
  return changed(picture, [&](Pixel pixel, int, int) { return in_colour(pixel, colour); });
}

Picture lightened(const Picture& picture, const Palette& palette, int steps) {
  return changed(picture, [&](Pixel pixel, int, int) { return palette.stepped(pixel, steps); });
}

Picture translucent(const Picture& picture, double share) {
  share = std::clamp(share, 0.0, 1.0);
  return changed(picture, [&](Pixel pixel, int, int) { return pixel.with_alpha(rounded(pixel.alpha * share)); });
}

Picture faded(const Picture& picture, double share) {
  return changed(picture, [&](Pixel pixel, int x, int y) {
    // The texels of a density by density cell share one threshold, which keeps the grain equal at
    // every density.
    return dither_threshold(x / picture.density(), y / picture.density()) < share ? Pixel() : pixel;
  });
}

Picture outlined(const Picture& picture, Pixel colour, int thickness) {
  const auto touched = [&](int x, int y) {
    // Looks only straight along the row and the column, so outer corners stay open.
    for (int reach = 1; reach <= thickness; ++reach) {
      if (picture.at(x - reach, y) || picture.at(x + reach, y)) return true;
      if (picture.at(x, y - reach) || picture.at(x, y + reach)) return true;
    }
    return false;
  };
  return picture.repainted(picture.area().grown(thickness, thickness), [&](int x, int y) {
    return !picture.at(x, y) && touched(x, y) ? colour : picture.at(x, y);
  });
}

Picture bevelled(const Picture& picture, const Palette& palette, int depth, Edges edges) {
  return changed(picture, [&](Pixel pixel, int x, int y) {
    const auto is_beyond = [&](Pixel other) {
      return !other || (edges == Edges::of_each_ramp && palette.ramp_of(other) != palette.ramp_of(pixel));
    };
    const auto edge_at = [&](int reach) {
      return is_beyond(picture.at(x + reach, y)) || is_beyond(picture.at(x, y + reach));
    };
    for (int reach = 1; reach <= depth; ++reach) {
      const bool lit = edge_at(-reach), shaded = edge_at(reach);
      // The nearest edge decides. With depth 2 and no edge near above or below, texels 0 and 1 of
      // a row of five go up a step, 2 stays, and 3 and 4 go down. Opposite edges at the same reach
      // cancel out.
      if (lit || shaded) return palette.stepped(pixel, lit - shaded);
    }
    return pixel;
  });
}

Picture stencilled(const Picture& picture, const Picture& stencil, Keep keep) {
  const Picture shape = stencil.at_density(picture.density());
  // Uses the density that the stencil came out with, so that both lie on one grid.
  return changed(picture.at_density(shape.density()), [&](Pixel pixel, int x, int y) {
    return static_cast<bool>(shape.at(x, y)) == (keep == Keep::inside) ? pixel : Pixel();
  });
}

}  // namespace tolvane::bake
