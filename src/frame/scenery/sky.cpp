/*
 * Moves clouds, distant scenery and rain. A cloud keeps its own speed and comes in again on the
 * right, while a distant thing has its place worked out from the view. Rain stores no drops: a
 * draw rebuilds them from a fixed seed and the frame's number.
 */
#include "frame/scenery/sky.h"

#include <cmath>

#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int rain_depth = 9000001;
constexpr double rain_direction = 250;
constexpr double area_per_drop = 2000;  // square px of the view

// Negative values land in the range too: -10 with a period of 320 gives 310, where std::fmod would
// give -10.
double wrapped(double value, double period) { return value - std::floor(value / period) * period; }

}  // namespace

void Cloud::create() {
  sprite = "cloud"_sprite;
  depth = depths::sky;
  image_speed = 0;
  image_index = random().whole(0, frame_count() - 1);
  hspeed = random().pick({-0.2, -0.3, -0.4});
  if (meets<Cloud>()) come_in_at(world().room_size().x);
}

void Cloud::step() {
  if (x + sprite_size().x < 0) come_in_at(world().room_size().x + sprite_size().x);
}

void Cloud::come_in_at(double left) {
  x = left;
  y = random().whole(sprite_size().y, world().room_size().y / 2 - sprite_size().x);
}

void FarThing::create() {
  sprite = look_;
  depth = depths::sky;
  image_speed = 0;
  image_index = random().whole(0, frame_count() - 1);
}

// Worked out from the start and not from the current x, so nothing adds up: at 4, a view 100 px
// along shifts it by 25.
void FarThing::end_step() { x = std::floor(start.x + world().view().left / view_px_per_px_); }

void Rain::create() { depth = rain_depth; }

void Rain::room_start() {
  if (state().world != 1) remove();
}

void Rain::draw(Canvas& canvas) const {
  const Box& view = canvas.view();
  const Vec slant = toward(rain_direction);
  // Seeded alike in each draw, so a drop keeps its start, speed and length. Another order or
  // number of calls in the loop would give the drops other values.
  Random drops(0);
  for (int left = view.width() * view.height() / area_per_drop; left > 0; --left) {
    const Vec first{drops.real(0, view.width()), drops.real(0, view.height())};
    const Vec fallen = first + slant * (drops.real(12, 16) * world().frame());
    const Vec at = view.corner() + Vec{wrapped(fallen.x, view.width()), wrapped(fallen.y, view.height())};
    const double descent = (at.y - view.top) / view.height();
    canvas.draw_line(at, at + slant * drops.real(7, 14), 1,
                     {mix(colours::white, colours::silver, descent), 0.3 + 0.2 * descent, Blend::add});
  }
}

}  // namespace tolvane
