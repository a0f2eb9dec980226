/*
 * Drops a glowing knife at a steady random speed until it is below the room, while a timer that
 * renews itself now and then sheds an ember.
 */
#include "hero/traps/falling_knife.h"

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int first_ember_frames = 30;
constexpr int ember_frames = 8;
constexpr Colour ember_colours[] = {{218, 2, 5}, {232, 253, 77}, {239, 123, 0}};

constexpr Halo glows[] = {{"light_red"_sprite, 0.5, 0.3}, {"light_fire"_sprite, 0.25, 0.1}};

}  // namespace

void FallingKnife::create() {
  sprite = "falling_knife"_sprite;
  depth = depths::missile;
  vspd = random().real(1, 2);
  // Faster knives animate faster: 1.2 gives 0.25, 1.5 gives 0.4 and 1.8 gives 0.5.
  image_speed = vspd < 1.3 ? 0.25 : vspd < 1.7 ? 0.4 : 0.5;
  alarm[ember_timer].set(first_ember_frames);
}

void FallingKnife::shed_ember() {
  // Set before the draw, or the first miss would end the embers for good.
  alarm[ember_timer].set(ember_frames);
  if (!random().chance(2, 13)) return;
  Dust& ember = spawn<Dust>({middle().x, y});
  ember.draw_color = random().pick(ember_colours);
  ember.set_scale(random().pick({0.5, 1.0}));
  ember.image_speed = 1;
}

void FallingKnife::step() {
  y += vspd;
  if (above(y, world().room_size().y)) remove();
}

void FallingKnife::draw(Canvas& canvas) const {
  draw_halos(canvas, glows, middle(), 2);
  draw_self(canvas);
}

}  // namespace tolvane
