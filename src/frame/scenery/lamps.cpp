/*
 * Animates and draws the lamps of the scenery, and tells the lighting how each of them brightens
 * the dark. The two are separate: halos are painted while drawing, whereas `light` only returns a
 * description, or nothing. Wall fires share their timer, embers and light, and differ in how they
 * are drawn.
 */
#include "frame/scenery/lamps.h"

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "frame/scenery/light_map.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int fire_timer = 0;
constexpr int frames_per_fire_frame = 8;
constexpr int fire_frames = 6;
constexpr Colour yellow_ember{221, 199, 52};

constexpr double red_glow_alpha = 0.3;
constexpr double fire_glow_alpha = 0.1;

void draw_glow(Canvas& canvas, SpriteId glow, Vec at, int jitter, double scale, double alpha) {
  const Halo halo[] = {{glow, scale, alpha}};
  draw_halos(canvas, halo, at, jitter);
}

// Both halos sit at the flame, 8 above the source, with the fire-coloured one at half the scale of
// the red one.
void draw_firelight(Canvas& canvas, Vec source, double scale, double red_glow, double fire_glow) {
  const Vec flame = source + Vec{0, -8};
  draw_glow(canvas, "light_red"_sprite, flame, 4, scale, red_glow);
  draw_glow(canvas, "light_fire"_sprite, flame, 4, scale / 2, fire_glow);
}

Light lamplight(const Entity& lamp) {
  return {.at = lamp.position(), .opacity = darkness_of(lamp.state().world), .flicker = 8};
}

}  // namespace

void WallFire::create() {
  sprite = "torch"_sprite;
  depth = depths::wall_decoration;
  // Starting on a random frame keeps neighbouring fires from moving in step.
  fire_frame = random().whole(0, fire_frames - 1);
  alarm[fire_timer].set(frames_per_fire_frame);
}

void WallFire::alarm_0() {
  // The timer is set again before the early return below, since most ticks throw no ember and the
  // animation would otherwise stop.
  alarm[fire_timer].set(frames_per_fire_frame);
  fire_frame = (fire_frame + 1) % fire_frames;
  // Two chances in eleven, taken every 8 frames, make one ember in about 44 frames.
  if (!random().chance(2, 11)) return;

  Dust& ember = spawn<Dust>({x + random().whole(-6, 6), y - 18});
  ember.waft(0.2);
  ember.draw_color = random().chance(1, 2) ? Colour(random().whole(180, 207), 47, 47) : yellow_ember;
}

std::optional<Light> WallFire::light() const { return lamplight(*this); }

// The order makes the layers: the glow lies behind, then the flame, and the bracket's own sprite
// covers the flame's foot.
void WallFire::draw_in_bracket(Canvas& canvas, double red_glow, double fire_glow) const {
  draw_firelight(canvas, position(), 2, red_glow, fire_glow);
  canvas.draw_sprite("torchFire"_sprite, fire_frame, position() + Vec{2, 4});
  draw_self(canvas);
}

void Torch::draw(Canvas& canvas) const {
  // The halos belong to the bracket drawing, so in other worlds this paints none, though the torch
  // still gives its `light`.
  if (state().world == 1) return draw_in_bracket(canvas, red_glow_alpha, fire_glow_alpha);
  canvas.draw_sprite("torchFire"_sprite, fire_frame, position() + Vec{0, -12});
}

void TorchStable::draw(Canvas& canvas) const {
  // The count includes this torch, so it is at least 1 here. Two torches each draw a red glow of 2
  // * 0.3 = 0.6, or 2 * 0.06 = 0.12 in the two subdued rooms.
  const int together = world().all<TorchStable>().count();
  const bool subdued = game().room_id() == RoomId::start || game().room_id() == RoomId::begin;
  draw_in_bracket(canvas, together * (subdued ? 0.06 : red_glow_alpha), together * (subdued ? 0.03 : fire_glow_alpha));
}

void Candlelight::create() {
  sprite = "candles"_sprite;
  depth = depths::wall_decoration;
  image_speed = 0.1;
}

void Candlelight::draw(Canvas& canvas) const {
  draw_firelight(canvas, position(), 1, red_glow_alpha, fire_glow_alpha);
  draw_self(canvas);
}

std::optional<Light> Candlelight::light() const {
  // Unlike the torches, a candle has a fixed opacity that doesn't follow the world's darkness, and
  // its light is half the size.
  return Light{.at = position(), .scale = 0.5, .opacity = 1, .flicker = 4};
}

void CaveLight::create() {
  sprite = "cave_light"_sprite;
  depth = depths::wall_decoration;
}

// The sprite is itself the glow, so it is drawn as a halo and `draw_self` isn't called.
void CaveLight::draw(Canvas& canvas) const { draw_glow(canvas, sprite, position(), 1, 2, 0.5); }

void CemeteryLight::create() {
  sprite = "cemetery_light"_sprite;
  depth = depths::wall_decoration;
  // A random first image keeps a row of posts from flickering together.
  image_index = random().whole(0, 3);
  image_speed = 0.2;
}

std::optional<Light> CemeteryLight::light() const {
  if (state().world != 4) return std::nullopt;
  return lamplight(*this);
}

}  // namespace tolvane
