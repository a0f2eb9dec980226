/*
 * Puts the monsters' shots into the world and runs what they do in flight. launch() spawns one and
 * gives it a velocity and gravity, which the runtime then applies, while the shared base adds
 * smoke, a cap on the fall, the burst against a wall, halos and light. The kinds built on that
 * base differ by a constant table, to which each shot keeps a pointer. The egg at the end stands
 * apart: it has no table and moves itself up and down.
 */
#include "monsters/shooters/shots.h"

#include <optional>
#include <span>

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "frame/solid.h"

namespace tolvane {

// A shot points at one of these for as long as it lives, and the spans point on into arrays, so
// both need static storage, as the constants below have.
struct ShotTraits {
  SpriteId sprite;
  std::span<const Colour> trail;
  std::span<const Colour> burst;
  Box trail_spread{};  // round its position, px
  std::optional<double> fastest_fall;
  Light glow{.scale = 0.25};  // `at` is measured from the shot
  std::span<const Halo> halos{};
};

namespace {

constexpr Colour dark_red{128, 0, 0};
constexpr Colour dark_green{0, 128, 0};
constexpr Colour olive{128, 128, 0};
constexpr Colour purple{128, 0, 128};
constexpr Colour orange{255, 160, 64};

constexpr Colour red_smoke[] = {dark_red, colours::red};
constexpr Colour red_burst[] = {dark_red};
constexpr Colour green_smoke[] = {dark_green, olive};
constexpr Colour green_burst[] = {dark_green};
constexpr Colour purple_smoke[] = {purple};
constexpr Colour fire_burst[] = {colours::red, colours::yellow, orange};

constexpr double blob_fastest_fall = 14;  // px per frame

constexpr Halo red_halo[] = {{"light_red"_sprite, 0.8, 0.45}};
constexpr Halo venom_halo[] = {{"light_venom"_sprite, 1.1, 0.4}};
constexpr Halo shard_halo[] = {{"cave_light_violet"_sprite, 1.1, 0.45}};
constexpr Halo comet_halo[] = {{"light_red"_sprite, 1.0, 0.5}, {"light_fire"_sprite, 0.5, 0.35}};
constexpr int halo_flicker = 1;  // px each way

constexpr ShotTraits red_bolt{.sprite = "mech_shot"_sprite, .trail = red_smoke, .burst = red_burst, .halos = red_halo};
constexpr ShotTraits venom{.sprite = "mech_shot2"_sprite,
                           .trail = green_smoke,
                           .burst = green_burst,
                           .fastest_fall = blob_fastest_fall,
                           .halos = venom_halo};
constexpr ShotTraits shard{.sprite = "cave_mech_shot"_sprite,
                           .trail = purple_smoke,
                           .burst = purple_smoke,
                           .fastest_fall = blob_fastest_fall,
                           .halos = shard_halo};
constexpr ShotTraits comet{
    .sprite = "evilball_fire"_sprite,
    .trail = red_smoke,
    .burst = fire_burst,
    .trail_spread = {-4, -6, 4, -6},
    .glow = {.at = {-4, 0}, .scale = 0.25},
    .halos = comet_halo,
};

constexpr int trail_chance = 2;  // in 9, a frame
constexpr int trail_odds = 9;
constexpr int burst_puffs = 12;
constexpr Box burst_spread{-4, -4, 4, 4};
constexpr double shot_animation = 0.5;

// Until it falls this fast, a cauldron's blob is still on its way up and out.
constexpr double cauldron_blob_landing_fall = 4;

constexpr double egg_fastest_fall = 5;
constexpr int egg_frames = 120;
constexpr double egg_friction = 0.05;
constexpr double egg_sideways = 5;
constexpr int egg_puffs = 12;

}  // namespace

Instance& launch(World& world, ObjectKind shot, Vec at, Vec speed, double gravity) {
  Instance& fired = *world.spawn(shot, at);
  fired.set_velocity(speed);
  fired.gravity = gravity;
  return fired;
}

void ParMechshot::create() {
  sprite = traits_->sprite;
  depth = depths::missile;
  image_speed = shot_animation;
}

void ParMechshot::step() {
  if (random().chance(trail_chance, trail_odds)) {
    small_puff(world(), position() + random().point_in(traits_->trail_spread), traits_->trail);
  }
  // Only a fall is capped. A rising shot has a negative vspeed, which is below the limit.
  if (traits_->fastest_fall && at_least(vspeed, *traits_->fastest_fall)) vspeed = *traits_->fastest_fall;
}

void ParMechshot::collisions() {
  // passes_walls() is asked each time, so a shot may start out free of walls and lose that in
  // flight.
  if (!passes_walls() && meets<Solid>()) burst();
}

void ParMechshot::burst() {
  for (int puffs = 0; puffs < burst_puffs; ++puffs) {
    small_puff(world(), position() + random().point_in(burst_spread), traits_->burst);
  }
  remove();
}

void ParMechshot::draw(Canvas& canvas) const {
  draw_halos(canvas, traits_->halos, position(), halo_flicker);
  draw_self(canvas);
}

std::optional<Light> ParMechshot::light() const {
  Light glow = traits_->glow;
  // The table holds an offset, so it is added to a copy: a comet at (100, 50) is lit from (96,
  // 50).
  glow.at = position() + glow.at;
  return glow;
}

MechShot::MechShot() : ParMechshot(red_bolt) {}

MechShot2::MechShot2() : ParMechshot(venom) {}

// All of the climb counts as below 4, and so does the start of the fall. A blob sent up at 6 with
// 0.2 of gravity needs about 50 frames to get from -6 to 4, and can burst only from then on.
// Without the flag, as from a turret, it bursts on the first wall.
bool MechShot2::passes_walls() const { return cauldron_shot && below(vspeed, cauldron_blob_landing_fall); }

CaveMechShot::CaveMechShot() : ParMechshot(shard) {}

EvilBallFire::EvilBallFire() : ParMechshot(comet) {}

void BirdShot::create() {
  sprite = "bird_shot"_sprite;
  depth = depths::missile;
  image_speed = shot_animation;
  // Friction wears this off: 5 px at 0.05 a frame is gone after 100 frames, so the egg drops
  // straight down for the last 20 of its 120.
  hspeed = random().pick({-egg_sideways, 0.0, egg_sideways});
  friction = egg_friction;
  alarm[life_timer].set(egg_frames);
}

void BirdShot::step() {
  // The cut comes first, so that it falls at up to half a pixel more.
  if (at_least(vspd, egg_fastest_fall)) vspd = egg_fastest_fall;
  // Gravity is added before the move. From -8 the egg rises 7.5, then 7, and so on down to 0.5,
  // which makes 60 px in 15 frames before it turns.
  vspd += grv;
  y += vspd;
}

void BirdShot::destroy() {
  const Vec half = sprite_size() / 2;
  // Centred on the position, so a sprite 16 px wide scatters dust from 8 px left to 8 px right.
  const Box shell{-half.x, -half.y, half.x, half.y};
  for (int puffs = 0; puffs < egg_puffs; ++puffs) spawn<Dust>(position() + random().point_in(shell));
}

}  // namespace tolvane
