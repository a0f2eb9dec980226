/*
 * Gives the crabs their shell and their way of sensing ledges. Whether the walker is resting
 * settles both look and defence: at rest it is drawn as its shell and takes no damage, and on the
 * move it shows its own sprite and is hurt.
 */
#include "monsters/walkers/crabs.h"

#include "hero/weapons/weapons.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr double drop_height = 32;
constexpr int frames_looked_ahead = 16;

constexpr MonsterTraits crab{
    .name = "Crab",
    .hit_points = {.normal = 4, .retro = 6},
    .sounds = voices::crab,
    .sprite = "crab"_sprite,
    .drops = {Drop{2, {gem1}, drop_height}},
    .death_sprite = "crab_dead"_sprite,
};
constexpr Gait crab_gait{.first_speed = 1.2, .speed_after_rest = 2, .cruise_speed = 2};

constexpr MonsterTraits bubble_crab{
    .name = "Bubble Crab",
    .hit_points = {.normal = 10, .retro = 16},
    .sounds = voices::crab,
    .sprite = "big_crab"_sprite,
    .drops = {Drop{2, {gem1}, drop_height}, Drop{1, {gem3}, drop_height}},
    .death_sprite = "big_crab_dead"_sprite,
};
constexpr Gait bubble_crab_gait{.first_speed = 2, .speed_after_rest = 3, .cruise_speed = 2};

}  // namespace

// The sign of hspd points the test the way it is heading: 32 px to the right at 2, 32 px to the
// left at -2.
bool HermitCrab::at_ledge() const { return !floor_at(frames_looked_ahead * hspd); }

void HermitCrab::collision_Attack(Attack& weapon) {
  if (resting()) {
    play("crab_shell"_sound);
  } else {
    hurt(weapon.attack_power);
    Enemy::collision_Attack(weapon);
  }
  // The weapon is used up either way, even when the shell stops it.
  weapon.remove();
}

void HermitCrab::draw(Canvas& canvas) const { draw_facing(canvas, resting() ? shell_ : sprite, position()); }

Crab::Crab() : HermitCrab(crab, crab_gait, "crab_shell"_sprite) {}

BigCrab::BigCrab() : HermitCrab(bubble_crab, bubble_crab_gait, "big_crab_shell"_sprite) {}

}  // namespace tolvane
