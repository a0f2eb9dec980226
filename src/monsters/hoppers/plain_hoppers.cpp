/*
 * Supplies the numbers for four kinds of timed hopper, whose behaviour comes from `TimedHopper`.
 * Each constructor passes on a pair of constants, one for the monster and one for its hops.
 * `TimedHopper` keeps the address of the hops, so they must outlive every monster, as constants at
 * namespace scope do.
 */
#include "monsters/hoppers/plain_hoppers.h"

#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr FrameRange between_angry_hops{60, 90};

constexpr MonsterTraits blood_goo{
    .name = "Blood Goo",
    .hit_points = {.normal = 7, .retro = 10},
    .sounds = voices::slime,
    .sprite = "jumper_slime"_sprite,
    .drops = {Drop{2, {gem1, gem2}}},
    .death_sprite = "jumper_slime_dead"_sprite,
    .gibs = "dead_piece3"_sprite,
};
// Walk speed and the calm wait keep their defaults, 1.2 px per frame and 80 to 140 frames; a hit
// shortens the wait to 60 to 90.
constexpr HopTraits blood_goo_hops{.jump_sprite = "slime_jump"_sprite, .between_angry_hops = between_angry_hops};

constexpr MonsterTraits dead_goo{
    .name = "Dead Goo",
    .hit_points = {.normal = 12, .retro = 16},
    .sounds = voices::slime,
    .sprite = "ghost_slime"_sprite,
    .drops = {Drop{2, {gem1, gem2}}},
    .death_sprite = "ghost_slime_dead"_sprite,
    .gibs = "dead_piece3"_sprite,
};
constexpr HopTraits dead_goo_hops{.jump_sprite = "ghost_slime_jump"_sprite, .between_angry_hops = between_angry_hops};

constexpr MonsterTraits green_stool{
    .name = "Stoolian",
    .hit_points = {.normal = 4, .retro = 8},
    .sounds = voices::slime,
    .sprite = "table_green_walk"_sprite,
    .drops = {Drop{2, {gem1, gem2}}},
    .death_sprite = "table_green_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};
// There is no angry range, so `TimedHopper` lets a hit change neither its pace nor its hops.
constexpr HopTraits green_stool_hops{.walk_speed = 1, .jump_sprite = "table_green_jump"_sprite};

constexpr MonsterTraits gray_stool = like(green_stool, "table_gray_walk"_sprite, "table_gray_dead"_sprite);
constexpr HopTraits gray_stool_hops{.walk_speed = 1, .jump_sprite = "table_gray_jump"_sprite};

}  // namespace

SlimeJumper::SlimeJumper() : TimedHopper(blood_goo, blood_goo_hops) {}

GhostSlime::GhostSlime() : TimedHopper(dead_goo, dead_goo_hops) {}

TableGreen::TableGreen() : TimedHopper(green_stool, green_stool_hops) {}

TableGray::TableGray() : TimedHopper(gray_stool, gray_stool_hops) {}

}  // namespace tolvane
