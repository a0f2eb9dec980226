/*
 * Sets how the scorpions keep off ledges and answer a hit. The plain one only walks, while the
 * other two react to a weapon only at rest, first setting off and then passing the hit to the base
 * handler.
 */
#include "monsters/walkers/scorpions.h"

#include "hero/weapons/weapons.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr double drop_height = 24;
constexpr double ledge_margin = 2;

constexpr MonsterTraits scorri{
    .name = "Scorri",
    .hit_points = {.normal = 4, .retro = 6},
    .sounds = voices::scorpion,
    .sprite = "scorpion"_sprite,
    .drops = {Drop{2, {gem1}, drop_height}},
    .death_sprite = "scorpion_dead"_sprite,
};
constexpr Gait scorri_gait{.first_speed = 2};

constexpr MonsterTraits gorni{
    .name = "Gorni",
    .hit_points = {.normal = 5, .retro = 8},
    .sounds = voices::scorpion,
    .sprite = "scorpion_adv"_sprite,
    .drops = {Drop{2, {gem1, gem2}, drop_height}},
    .death_sprite = "scorpion_adv_dead"_sprite,
};
constexpr Gait gorni_gait{.first_speed = 2, .speed_after_rest = 2};

constexpr MonsterTraits old_gorni{
    .name = "Gorni",
    .hit_points = {.normal = 7, .retro = 10},
    .sounds = voices::scorpion,
    .sprite = "scorpion_evil"_sprite,
    .drops = {Drop{3, {gem2, gem3}, drop_height}},
    .death_sprite = "scorpion_evil_dead"_sprite,
};
constexpr Gait old_gorni_gait{.first_speed = 3, .speed_after_rest = 3};
constexpr Vec pounce{4, -6};

}  // namespace

// Either side without floor is enough. One 20 px wide feels 22 px to its left and right, whichever
// way it walks.
bool WaryWalker::at_ledge() const { return !floor_at(width() + ledge_margin) || !floor_at(-width() - ledge_margin); }

Scorpion::Scorpion() : WaryWalker(scorri, scorri_gait) {}

ScorpionAdv::ScorpionAdv() : WaryWalker(gorni, gorni_gait) {}

void ScorpionAdv::collision_Attack(Attack& weapon) {
  if (!resting()) return;
  // Goes against the hero's facing, which leads to him if he is looking at it: he faces right, it
  // walks left at 2. With no hero it gets a speed of 0.
  walk(hero() ? -hero()->facing * gorni_gait.speed_after_rest : 0);
  Enemy::collision_Attack(weapon);
}

ScorpionEvil::ScorpionEvil() : WaryWalker(old_gorni, old_gorni_gait) {}

void ScorpionEvil::collision_Attack(Attack& weapon) {
  if (!resting()) return;
  walk(side_of(weapon) * pounce.x);
  vspd = pounce.y;
  Enemy::collision_Attack(weapon);
}

// The pounce leaves at 4 px a frame, and landing cuts that to the usual 3.
void ScorpionEvil::touch_ground() { limit_speed(old_gorni_gait.speed_after_rest); }

}  // namespace tolvane
