/*
 * Sets up two kinds that glide along a floor without gravity, pass through walls and turn where
 * the floor ends. The grown one also looks about by an alarm that sets itself again, and each look
 * decides its speed until the next.
 */
#include "monsters/walkers/wraiths.h"

#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr Gait glide{.at_wall = AtWall::pass_through};
constexpr double look_ahead = 48;

constexpr MonsterTraits young_wraith{
    .name = "Wraith Jr",
    .hit_points = {.normal = 6, .retro = 10},
    .sounds = voices::wraith,
    .sprite = "wraith"_sprite,
    .drops = {Drop{2, {GemKind::gem1}}},
    .death_sprite = "wraith_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr MonsterTraits grown_wraith{
    .name = "Wraith",
    .hit_points = {.normal = 12, .retro = 18},
    .sounds = voices::wraith,
    .sprite = "evil_wraith"_sprite,
    .drops = {Drop{2, {GemKind::gem2}}},
    .death_sprite = "evil_wraith_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};
constexpr FrameRange between_looks{120, 180};
constexpr Box sight{-256, -8, 256, 8};
constexpr double dash_speed = 3;

}  // namespace

FloorHaunter::FloorHaunter(const MonsterTraits& traits) : Walker(traits, glide) { grv = 0; }

bool FloorHaunter::at_ledge() const { return !floor_at(facing * look_ahead, sprite_size().y / 2 + 2); }

Wraith::Wraith() : FloorHaunter(young_wraith) {}

EvilWraith::EvilWraith() : FloorHaunter(grown_wraith) {}

void EvilWraith::create() {
  Walker::create();
  // The glide has no speed after a rest, so Walker::create() leaves alarm 0 free for this.
  set_alarm(look_timer, between_looks);
}

void EvilWraith::alarm_0() {
  // With the hero out of sight, sign(hspd) keeps the course while a dash drops back to 1.
  if (hero()) walk(hero_within(sight) ? side_of(*hero()) * dash_speed : sign(hspd) * glide.first_speed);
  set_alarm(look_timer, between_looks);
}

}  // namespace tolvane
