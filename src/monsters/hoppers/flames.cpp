/*
 * Carries a lobbed flame from launch to burst. `create` sends it up and leaves `hspeed` to the
 * thrower; gravity brings it down while `step` turns and grows it and a repeating alarm trails
 * smoke. Falling fast enough into a solid, or passing the room's bottom, removes it, and `destroy`
 * makes the last smoke. What differs between the two colours sits in `FlameTraits`.
 */
#include "monsters/hoppers/flames.h"

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "frame/solid.h"
#include "runtime/draw/canvas.h"

namespace tolvane {

struct FlameTraits {
  SpriteId sprite;
  int least_rise;  // px per frame
  int most_rise;
  double bursting_fall;
  int frames_between_puffs;
  Colour smoke[3];
  std::span<const Halo> halos;  // at its full size; a new flame shines half as far
};

namespace {

constexpr Halo firelight[] = {{"light_red"_sprite, 1.0, 0.55}, {"light_fire"_sprite, 0.45, 0.4}};
constexpr Halo ghostlight[] = {{"cave_light"_sprite, 1.3, 0.6}};

constexpr FlameTraits red_flame{
    .sprite = "candle_girl_fire"_sprite,
    .least_rise = 5,
    .most_rise = 5,
    .bursting_fall = 4,
    .frames_between_puffs = 8,
    .smoke = {{218, 2, 5}, {232, 253, 77}, {239, 123, 0}},
    .halos = firelight,
};

constexpr FlameTraits green_flame{
    .sprite = "candle_girl_adv_fire"_sprite,
    .least_rise = 4,
    .most_rise = 7,
    .bursting_fall = 6,
    .frames_between_puffs = 4,
    .smoke = {{99, 236, 173}, {37, 223, 137}, {35, 200, 124}},
    .halos = ghostlight,
};

constexpr double growth = 0.02;  // of its full size, a frame
constexpr int frames_to_first_puff = 4;
constexpr Vec trail_offset{12, 0};
constexpr int last_puffs = 20;
constexpr Box last_smoke{-6, 0, 6, 12};
constexpr int halo_flicker = 2;  // px each way

}  // namespace

void Flame::create() {
  sprite = traits_->sprite;
  depth = depths::missile;
  image_speed = 0.2;
  gravity = 0.2;
  friction = 0.02;
  // Up is negative, so a green flame starts at -4 to -7, while equal bounds give a red one -5
  // every time.
  vspeed = -random().whole(traits_->least_rise, traits_->most_rise);
  alarm[trail_timer].set(frames_to_first_puff);
}

void Flame::alarm_0() {
  small_puff(world(), position() + trail_offset, traits_->smoke);
  // The alarm is set again at each puff to keep the trail going: a red flame smokes after 4
  // frames, then every 8.
  alarm[trail_timer].set(traits_->frames_between_puffs);
}

void Flame::step() {
  image_angle = direction_of(velocity());
  scale_ = approach(scale_, 1, growth);
}

void Flame::collisions() {
  // While it rises or falls slowly it passes through solids, so a wall beside the throw does not
  // burst it. A red flame bursts only above 4 px per frame, a green one above 6.
  if (above(vspeed, traits_->bursting_fall) && meets<Solid>()) remove();
}

void Flame::outside_room() {
  // One that was lobbed over the room's top is still to come down.
  if (y > world().room_size().y) remove();
}

void Flame::draw(Canvas& canvas) const {
  // The light keeps ahead of the picture's growth: at a scale of 0.5 it reaches 0.75 of its full
  // size, and at 1 all of it.
  draw_halos(canvas, traits_->halos, position(), halo_flicker, (1 + scale_) / 2);
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {scale_, scale_}, .angle = image_angle});
}

void Flame::destroy() {
  for (int puffs = 0; puffs < last_puffs; ++puffs) {
    small_puff(world(), position() + random().point_in(last_smoke), traits_->smoke).vspeed = -1;
  }
}

CandleGirlFire::CandleGirlFire() : Flame(red_flame) {}

CandleGirlAdvFire::CandleGirlAdvFire() : Flame(green_flame) {}

}  // namespace tolvane
