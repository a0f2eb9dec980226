/*
 * Gives the toadstools their endless bounce, and two of them an answer to a hit. `Hopper::step()`
 * does the walking and calls `bump()` on contact, where a floor sends the spore up again through
 * `pop_up()` and a ceiling throws it back down. The blue and red kinds also call `pop_up()` when
 * struck, before `Enemy::collision_Attack()` deals with the hit.
 */
#include "monsters/hoppers/spores.h"

#include <cmath>

#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits green_spore{
    .name = "Green Spore",
    .hit_points = {.normal = 9, .retro = 14},
    .sounds = voices::scorpion,
    .sprite = "mush_green"_sprite,
    .drops = {Drop{2, {gem1, gem2}}},
    .death_sprite = "mush_green_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr MonsterTraits blue_spore{
    .name = "Blue Spore",
    .hit_points = {.normal = 12, .retro = 18},
    .sounds = voices::scorpion,
    .sprite = "mush_blue"_sprite,
    .drops = {Drop{2, {gem2, gem3}}},
    .death_sprite = "mush_blue_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr MonsterTraits red_spore{
    .name = "Red Spore",
    .hit_points = {.normal = 12, .retro = 18},
    .sounds = voices::scorpion,
    .sprite = "mush_red"_sprite,
    .drops = {Drop{2, {gem2, gem3}}},
    .death_sprite = "mush_red_dead"_sprite,
    .corpse = CorpseMotion::tossed,
};

constexpr double usual_speed = 1.2;  // px per frame
constexpr double usual_bounce = 7;
constexpr double blue_pop = 6;
constexpr double red_speed = 1.5;
constexpr double red_bounce = 6;
constexpr double leap_speed = 4;
constexpr double leap_rise = 4;
constexpr int leap_frames = 120;

constexpr Scuff spore_cloud{.puffs = 12, .behind = 0, .spread = 8};

}  // namespace

void Spore::pop_up(double speed) {
  // A spore already rising keeps its speed, so repeated hits cannot stack into a higher leap; the
  // dust comes either way.
  if (at_least(vspd, 0)) vspd = -speed;
  kick_up_dust(spore_cloud);
}

void Spore::bump() {
  if (above(vspd, 0)) {
    pop_up(bounce_speed_);
    if (hero_in_earshot()) play_unless_playing("fypo_move2"_sound);
  } else {
    vspd = -vspd;
  }
  // The bounce is under way in this very frame.
  move_vertically();
}

void Spore::strike_pose() { image_index = leap_frame(vspd).value_or(image_index); }

MushGreen::MushGreen() : Spore(green_spore, usual_speed, usual_bounce) {}

MushBlue::MushBlue() : Spore(blue_spore, usual_speed, usual_bounce) {}

void MushBlue::collision_Attack(Attack& weapon) {
  pop_up(blue_pop);
  Enemy::collision_Attack(weapon);
}

MushRed::MushRed() : Spore(red_spore, red_speed, red_bounce) {}

void MushRed::collision_Attack(Attack& weapon) {
  // While the timer runs, further hits neither turn it nor lift it again.
  if (hero() && !alarm[leap_timer].running()) {
    // The direction is taken from the hero's facing, not from his position: if he faces right it
    // goes left, at 4 px per frame.
    hspd = -hero()->facing * leap_speed;
    pop_up(leap_rise);
    alarm[leap_timer].set(leap_frames);
  }
  Enemy::collision_Attack(weapon);
}

// The leap over, it walks on at 1.5 px per frame, in a direction chosen at random.
void MushRed::alarm_1() { hspd = random().pick({face_left, face_right}) * red_speed; }

// On whole pixels, toward the top left.
void MushRed::draw(Canvas& canvas) const { draw_facing(canvas, sprite, {std::floor(x), std::floor(y)}); }

}  // namespace tolvane
