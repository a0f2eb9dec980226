#pragma once

#include <unordered_map>

#include "bake/palette.h"
#include "bake/picture.h"

// Operations that leave pixels where they are. Measures are texels.
namespace tolvane::bake {

// What each colour becomes.
class Recolouring {
 public:
  // Ramps of different lengths meet at both ends.
  void add(const Ramp& from, const Ramp& to);
  Picture applied_to(const Picture& picture) const;

 private:
  std::unordered_map<std::uint32_t, Pixel> replacements_;
};

Picture filled(const Picture& picture, Pixel colour);
Picture lightened(const Picture& picture, const Palette& palette, int steps);
Picture translucent(const Picture& picture, double share);
Picture faded(const Picture& picture, double share);
Picture outlined(const Picture& picture, Pixel colour, int thickness);

enum class Edges { of_silhouette, of_each_ramp };
Picture bevelled(const Picture& picture, const Palette& palette, int depth, Edges edges);

enum class Keep { inside, outside };
Picture stencilled(const Picture& picture, const Picture& stencil, Keep keep);

}  // namespace tolvane::bake
