/*
 * Makes the puffs and sparkles that monsters, missiles, treasure and celebrations throw off. Each
 * kind sets its usual look in `create`, and the helpers then overwrite colour, scale or depth on
 * the spawned instance, so those changes must come after the spawn. Random choices are drawn from
 * the world's own generator.
 */
#include "frame/effects/dust.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr Colour ground_colours[world_count] = {{75, 87, 70}, {170, 123, 56}, {240, 240, 255}, {75, 87, 70}};
constexpr Colour confetti_colours[] = {colours::gold, {144, 238, 144}, {147, 112, 219}, {255, 182, 193}};
constexpr Colour festive_colours[] = {colours::white, colours::yellow, colours::aqua, colours::orange,
                                      colours::green, colours::olive,  colours::teal};
constexpr int confetti_puffs = 8;
constexpr int sparkles_per_puff = 2;
constexpr int sparkles_per_reveal = 8;

// Upwards is negative y, hence the speed of -1.
void raise_sparkles(World& world, const Box& area, int count) {
  for (; count > 0; --count) {
    Sparkle& sparkle = world.spawn<Sparkle>(world.random().point_in(area));
    sparkle.draw_color = world.random().pick(confetti_colours);
    sparkle.vspeed = -1;
  }
}

}  // namespace

void Puff::create() {
  sprite = "dust"_sprite;
  depth = depths::effect;
  image_speed = 0.5;
  set_scale(random().pick({1, 2}));
  gravity = random().real(0.05, 0.1);
  gravity_direction = random().whole(70, 110);
  hspeed = random().pick({-1, 1});
  friction = 0.1;
}

// Call it after `create`, whose scale, gravity and friction it replaces. The sideways speed of 1
// px either way is kept.
void Puff::waft(double frame_speed) {
  image_speed = frame_speed;
  set_scale(random().pick({0.5, 1.0}));
  gravity = 0.05;
  gravity_direction = random().whole(80, 100);
  friction = 0.05;
}

void Dust::create() {
  Puff::create();
  // Worlds count from 1 and the colours from 0, so `world` must lie between 1 and `world_count`.
  draw_color = ground_colours[state().world - 1];
}

Dust& passing_puff(World& world, Vec at) {
  Dust& dust = world.spawn<Dust>(at);
  // The dust is returned even when removed, and `small_puff` goes on to write to it. Callers may
  // tint it without asking whether it was in view.
  if (!world.view().contains(at)) dust.remove();
  return dust;
}

Dust& small_puff(World& world, Vec at, std::span<const Colour> tints) {
  Dust& dust = passing_puff(world, at);
  dust.draw_color = world.random().pick(tints);
  dust.set_scale(world.random().pick({0.5, 1.0}));
  return dust;
}

void Sparkle::create() {
  sprite = "sparkle"_sprite;
  depth = depths::effect;
  image_speed = 0.2;
}

void Sparkle::step() {
  if (is_rotate) image_angle = std::fmod(image_angle + 1, 360);
}

std::optional<Light> Sparkle::light() const {
  // The light swells and then shrinks while it grows more opaque. At image 2 the scale is 0.1 +
  // 0.02 * 2 = 0.14 and the opacity 0.4; at image 4 they are 0.1 - 0.01 * 4 = 0.06 and 0.8.
  return Light{position(), 0.1 + (image_index < 3 ? 0.02 : -0.01) * image_index, image_index / 5};
}

void keep_sparkling(Instance& treasure) {
  World& world = treasure.world();
  // A sparkle still touching the treasure holds back the next, so this can be called every frame
  // without piling them up.
  if (!treasure.meets<Sparkle>()) world.spawn<Sparkle>(world.random().point_in(treasure.box()));
}

void reveal_sparkles(World& world, const Box& area) { raise_sparkles(world, area, sparkles_per_reveal); }

Sparkle& festive_sparkle(World& world, Vec at) {
  Sparkle& sparkle = world.spawn<Sparkle>(at);
  sparkle.draw_color = world.random().pick(festive_colours);
  // Lower depths are nearer the front, so this shows even over a black veil.
  sparkle.depth = depths::fade - 2;
  sparkle.is_rotate = true;
  sparkle.image_speed = 0.33;
  return sparkle;
}

void ConfettiBurst(World& world, const Box& puffs, const Box& sparkles) {
  Random& random = world.random();
  for (int puffs_made = 0; puffs_made < confetti_puffs; ++puffs_made) {
    Puff& puff = world.spawn<StartDust>(random.point_in(puffs));
    puff.waft(0.1);
    puff.draw_color = random.pick(confetti_colours);
    puff.depth = depths::confetti;

    raise_sparkles(world, sparkles, sparkles_per_puff);
  }
}

}  // namespace tolvane
