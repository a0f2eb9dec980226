#include "frame/scenery/light_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int trail_steps = 16;      // what is left of an older light cannot be seen
constexpr double spot_radius = 160;  // px, at scale 1
constexpr int sample_spacing = 16;   // px; soft light needs no more

using Floats [[gnu::vector_size(16)]] = float;
using Doubles [[gnu::vector_size(32)]] = double;

// The opacity of the dark, on a coarse grid that is fixed to the room and covers one view.
class Shade {
 public:
  Shade(const Box& view, double opacity)
      : corner_(Vec{std::floor(view.left / sample_spacing), std::floor(view.top / sample_spacing)} * sample_spacing),
        columns_(std::ceil((view.right - corner_.x) / sample_spacing)),
        rows_(std::ceil((view.bottom - corner_.y) / sample_spacing)),
        opacities_(columns_ * rows_, opacity) {}

  // Four cells at a time, here and in `cut`, each worked out as it would be alone: the compiler leaves these loops as
  // they are, and they run sixteen times a frame.
  void darken(float darkness) {
    std::size_t cell = 0;
    for (; cell + 4 <= opacities_.size(); cell += 4) {
      Floats opacity;
      std::memcpy(&opacity, &opacities_[cell], sizeof opacity);
      opacity += (darkness - opacity) * darkness;
      std::memcpy(&opacities_[cell], &opacity, sizeof opacity);
    }
    for (; cell < opacities_.size(); ++cell) opacities_[cell] += (darkness - opacities_[cell]) * darkness;
  }

  void cut(Vec at, double radius, float strength) {
    const Vec centre = (at - corner_) / sample_spacing - Vec{0.5, 0.5};
    const double reach = radius / sample_spacing;
    const double falloff = 1 / (reach * reach);
    const int end_row = std::min<double>(std::ceil(centre.y + reach), rows_);
    for (int row = std::max(std::ceil(centre.y - reach), 0.0); row < end_row; ++row) {
      const double in_the_middle = std::max(1 - (row - centre.y) * (row - centre.y) * falloff, 0.0);
      const double half_width = reach * std::sqrt(in_the_middle);
      const int end_column = std::min<double>(std::ceil(centre.x + half_width), columns_);
      int column = std::max(std::ceil(centre.x - half_width), 0.0);
      float* const opacities = &opacities_[row * columns_];
      for (; column + 4 <= end_column; column += 4) {
        const Doubles from_centre = (Doubles{0, 1, 2, 3} + column) - centre.x;
        const Floats nearness = __builtin_convertvector(in_the_middle - from_centre * from_centre * falloff, Floats);
        Floats opacity;
        std::memcpy(&opacity, opacities + column, sizeof opacity);
        opacity *= 1 - strength * nearness * nearness * nearness;
        std::memcpy(opacities + column, &opacity, sizeof opacity);
      }
      for (; column < end_column; ++column) {
        const float nearness = in_the_middle - (column - centre.x) * (column - centre.x) * falloff;
        opacities[column] *= 1 - strength * nearness * nearness * nearness;
      }
    }
  }

  void draw(Canvas& canvas) const {
    std::vector<std::uint8_t> levels(opacities_.size());
    std::ranges::transform(opacities_, levels.begin(), [](float opacity) { return opacity * 255 + 0.5f; });
    canvas.draw_shade(corner_, sample_spacing, columns_, std::move(levels));
  }

 private:
  Vec corner_;
  int columns_;
  int rows_;
  std::vector<float> opacities_;
};

}  // namespace

double darkness_of(int world) { return world == 1 ? 0.3 : world == 2 ? 0.2 : 0.1; }

void LightMap::step() {
  ++steps_;
  while (!spots_.empty() && spots_.front().step <= steps_ - trail_steps) spots_.pop_front();

  Random flicker(steps_);  // its own, so that a run is the same in a room with no darkness
  for (const Instance& instance : world().running()) {
    std::optional<Light> light = static_cast<const Entity&>(instance).light();
    if (!light || at_most(light->scale, 0)) continue;
    light->at = light->at + flicker.jitter(light->flicker, light->flicker);
    spots_.push_back({*light, steps_});
  }
}

void LightMap::draw(Canvas& canvas) const {
  const double darkness = darkness_of(state().world);
  const int forgotten = std::max(steps_ - trail_steps, 0);
  Shade shade(canvas.view(), darkness * (1 - std::pow(1 - darkness, forgotten)));

  auto spot = spots_.begin();
  for (int step = forgotten + 1; step <= steps_; ++step) {
    shade.darken(darkness);
    for (; spot != spots_.end() && spot->step == step; ++spot) {
      shade.cut(spot->light.at, spot_radius * spot->light.scale, std::min(spot->light.opacity, 1.0));
    }
  }
  shade.draw(canvas);
}

void Darkness::draw(Canvas& canvas) const {
  canvas.draw_rectangle(canvas.view(), {.colour = colours::silver, .blend = Blend::subtract});
}

}  // namespace tolvane
