/*
 * Runs a beetle through three moods: it walks, backs off when hit, charges, and walks again. A hit
 * starts the round and two alarms carry it on, while step() checks walls and ledges before it
 * moves the beetle by hspd. The facing taken at the hit aims the later charge.
 */
#include "monsters/chargers/chargers.h"

#include <cmath>

#include "hero/weapons/weapons.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

constexpr MonsterTraits temple_bug{
    .name = "Armored Bug",
    .hit_points = {.normal = 12, .retro = 18},
    .sounds = voices::scorpion,
    .sprite = "temple_bug"_sprite,
    .drops = {Drop{2, {GemKind::gem2}, 24}},
    .death_sprite = "temple_bug_dead"_sprite,
};
constexpr MonsterTraits cave_bug = like(temple_bug, "cave_bug"_sprite, "cave_bug_dead"_sprite);
constexpr int temple_charge_frames = 120;
constexpr int cave_charge_frames = 100;

constexpr double walk_speed = 1;  // px per frame
constexpr double back_off_speed = 0.5;
constexpr double charge_speed = 4;
constexpr int back_off_frames = 120;

constexpr double walk_animation = 0.1;
constexpr double angry_animation = 0.4;

}  // namespace

void Charger::create() {
  Enemy::create();
  walk_off();
}

void Charger::walk_off() {
  mood_ = Mood::walk;
  hspd = walk_speed;
  image_speed = -walk_animation;
}

void Charger::back_away_from(const Attack& weapon) {
  mood_ = Mood::back_off;
  facing = side_of(weapon);
  hspd = -facing * back_off_speed;
  image_speed = -angry_animation;
  alarm[back_off_timer].set(back_off_frames);
}

void Charger::charge() {
  mood_ = Mood::charge;
  hspd = facing * charge_speed;
  image_speed = angry_animation;
  alarm[charge_timer].set(charge_frames_);
  play("worm_speedup"_sound);
}

void Charger::collision_Attack(Attack& weapon) {
  // Hits during the back-off or the charge neither restart the timer nor change the aim.
  if (mood_ == Mood::walk) back_away_from(weapon);
  Enemy::collision_Attack(weapon);
}

void Charger::step() {
  if (paused()) return;
  // Backing off moves against facing. Following the course here would turn the beetle round and
  // send its charge away from the side the hit came from.
  if (mood_ != Mood::back_off) face_course();
  mind_walls_and_ledges();
  const bool shuffling = mood_ == Mood::back_off && sign(hspd) != 0;
  // Backing off raises dust on each moving step; a charge, or a back-off brought to a stop, does
  // so on about half of them.
  if (shuffling || (mood_ != Mood::walk && random().chance(2, 4))) kick_up_dust();
  x += hspd;
  stay_in_room();
}

void Charger::mind_walls_and_ledges() {
  if (close_in_on_wall()) hspd = mood_ == Mood::walk ? -hspd : 0;
  switch (mood_) {
    case Mood::walk:
      if (!floor_at(facing * width())) turn_round();
      break;
    case Mood::back_off:
      if (!floor_at(hspd * width())) hspd = 0;
      break;
    case Mood::charge:
      // After a wall has stopped the charge the sign is 0, so the probe falls at the beetle's own
      // place. It stays there until charge_timer calls walk_off().
      if (!floor_at(sign(hspd) * width())) turn_round();
      face_course();
      break;
  }
}

void Charger::draw(Canvas& canvas) const { draw_facing(canvas, sprite, {std::round(x), std::round(y)}); }

TempleBug::TempleBug() : Charger(temple_bug, temple_charge_frames) {}

CaveBug::CaveBug() : Charger(cave_bug, cave_charge_frames) {}

}  // namespace tolvane
