/*
 * Makes a slow walker charge towards the side it was hit from.
 */
#include "monsters/walkers/jack.h"

#include "hero/weapons/weapons.h"

namespace tolvane {
namespace {

constexpr MonsterTraits jacky{
    .name = "Jacky",
    .hit_points = {.normal = 6, .retro = 10},
    .sounds = {"skeleton_hit"_sound, "ghost_death"_sound},
    .sprite = "jack"_sprite,
    .drops = {Drop{2, {GemKind::gem2}}},
    .death_sprite = "jack_dead"_sprite,
};
constexpr Gait jacky_gait{.speed_after_rest = 1, .cruise_speed = 1};
constexpr double rush_speed = 3;

}  // namespace

Jack::Jack() : Walker(jacky, jacky_gait) {}

void Jack::collision_Attack(Attack& weapon) {
  // The side acts as a sign, so a hit from the left gives -3, three times the usual pace.
  walk(side_of(weapon) * rush_speed);
  Enemy::collision_Attack(weapon);
}

}  // namespace tolvane
