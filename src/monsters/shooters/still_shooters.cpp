/*
 * Runs two monsters that stay put and fire on a repeating alarm. Each create() does the base
 * set-up and starts the first wait, and each alarm handler fires and then sets its own alarm
 * again, without which the monster would fire just once. Neither checks where the hero is before
 * firing; his distance decides only whether the sound is played.
 */
#include "monsters/shooters/still_shooters.h"

#include "monsters/shooters/shots.h"
#include "monsters/voices.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits gem_bird{
    .name = "Gem Bird",
    .hit_points = {12, 18},
    .sounds = {"bird_hit"_sound, "bird_death"_sound},
    .sprite = "crystal_bird"_sprite,
    .drops = {Drop{1, {gem2}, 0}, Drop{1, {gem3, none, none}, 0}},
    .death_sprite = "crystal_bird_dead"_sprite,
    .pale_corpse = true,
};
constexpr double bird_animation = 0.1;
constexpr int frames_between_eggs = 240;
constexpr double bird_tilt = 1;  // degrees

constexpr MonsterTraits cauldron{
    .name = "Cauldron",
    .hit_points = {5, 9},
    .sounds = {voices::crab.hit_snd, "mech_boss_hit"_sound},
    .sprite = "cauldron"_sprite,
    .drops = {Drop{4, {gem1, gem2, gem3}}},
    .death_sprite = "cauldron_dead"_sprite,
    .gibs = "dead_piece2"_sprite,
};
constexpr double cauldron_animation = 0.2;
// Much shorter than the later waits, so a new cauldron spits almost at once and then settles into
// its rhythm.
constexpr int frames_to_first_spit = 20;
constexpr int frames_between_spits = 150;
constexpr Vec brim{0, -14};
constexpr int blobs_a_spit = 2;
constexpr double blob_gravity = 0.2;
constexpr int slowest_blob_rise = 4;  // px per frame
constexpr int fastest_blob_rise = 6;
constexpr double blob_earshot = 812;

}  // namespace

CrystalBird::CrystalBird() : Enemy(gem_bird) {}

void CrystalBird::create() {
  Enemy::create();
  // It only ever shows in which way its corpse lies.
  facing = random().pick({face_left, face_right});
  image_speed = bird_animation;
  alarm[egg_timer].set(frames_between_eggs);
}

void CrystalBird::alarm_0() {
  spawn<BirdShot>(position());
  if (hero_in_earshot()) play("bird_egg_throw"_sound);
  alarm[egg_timer].set(frames_between_eggs);
}

void CrystalBird::draw(Canvas& canvas) const {
  SpriteStyle style = sprite_style();
  // The tilt goes into the style for this one draw and leaves the bird's own state alone.
  style.angle = bird_tilt;
  canvas.draw_sprite(sprite, image_index, position(), style);
}

Cauldron::Cauldron() : Enemy(cauldron) {}

void Cauldron::create() {
  Enemy::create();
  image_speed = cauldron_animation;
  alarm[spit_timer].set(frames_to_first_spit);
}

void Cauldron::alarm_1() {
  for (int blobs = 0; blobs < blobs_a_spit; ++blobs) {
    // Each blob draws its own speed, so both may go the same way. Zero is not among the sideways
    // choices, so none comes straight back down. The minus sends it up, as y grows downwards.
    const Vec speed{random().pick({-3.0, -2.0, 2.0, 3.0}), -1.0 * random().whole(slowest_blob_rise, fastest_blob_rise)};
    // The typed launch() gives back a MechShot2, which alone has this flag. Unflagged, a blob that
    // met a wall or ceiling on its way up would burst there.
    launch<MechShot2>(world(), position() + brim, speed, blob_gravity).cauldron_shot = true;
    if (hero_in_earshot(blob_earshot)) play("hurt"_sound);
  }
  alarm[spit_timer].set(frames_between_spits);
}

void Cauldron::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, image_index, position(), sprite_style()); }

}  // namespace tolvane
