/*
 * Gives two eye monsters their numbers and one shared hunt. Each frame `step` turns the eye toward
 * the hero, sets `chasing` once his box overlaps the notice circle, and then aims its velocity
 * straight at him. A weapon's touch sets the same flag from any distance. The flag holds until a
 * frame finds no hero, so getting out of the circle does not end a chase.
 */
#include "monsters/flyers/eyes.h"

#include "frame/solid.h"
#include "monsters/voices.h"
#include "runtime/host/services.h"
#include "runtime/world/shape.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits eye(std::string_view name, HitPoints hit_points, SpriteId sprite, SpriteId death_sprite,
                            Drop gems) {
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = voices::eye,
      .sprite = sprite,
      .habitat = Habitat::air,
      .drops = {gems},
      .drops_escape_walls = true,
      .death_sprite = death_sprite,
      .corpse = CorpseMotion::tossed,
      .pale_corpse = true,
  };
}

constexpr MonsterTraits beholder =
    eye("Beholder", {12, 18}, "beholder_basic"_sprite, "beholder_basic_dead"_sprite, Drop{2, {gem1}});
constexpr Gaze beholder_gaze{};

constexpr MonsterTraits watcher =
    eye("Watcher", {20, 32}, "beholder_adv"_sprite, "beholder_adv_dead"_sprite, Drop{2, {gem3, gem2, gem2}});
constexpr Gaze watcher_gaze{.notices_within = 250, .chase_speed = 0.8};

constexpr int kills_for_achievement = 250;

}  // namespace

void Beholder::create() {
  Enemy::create();
  chasing = false;
  facing = face_right;
}

void Beholder::step() {
  const Hero* kelm = hero();
  // Without him it forgets the chase, and waits to be woken again.
  if (!kelm) chasing = false;
  if (kelm) {
    facing = kelm->x > x ? face_right : face_left;
    if (Shape::circle(position(), gaze_->notices_within).overlaps(kelm->box())) chasing = true;
  }
  // Past this line `kelm` is not null: without a hero `chasing` was cleared above, and the
  // dereference below depends on that order.
  if (!chasing) return set_velocity({});

  // One hum for every eye that hunts, and it goes on in a pause.
  play_unless_playing("eye_move"_sound);
  // A pause stops the eye but leaves `chasing` set, so the hunt resumes by itself afterwards.
  set_velocity(paused() ? Vec{} : toward(direction_of(kelm->position() - position()), gaze_->chase_speed));
}

void Beholder::collision_Attack(Attack& weapon) {
  chasing = true;
  Enemy::collision_Attack(weapon);
}

void Beholder::record_kill() {
  services().steam.count_toward("kill_enemy", 1, "ach_kill_enemy", kills_for_achievement);
  // Nothing in `step` feels for walls, so an eye can die inside one; the flag is true just when
  // its mask overlaps a `Solid` then.
  count_kill({.reward_height = 0, .extra_gem_homes = meets<Solid>() != nullptr});
}

BeholderBasic::BeholderBasic() : Beholder(beholder, beholder_gaze) {}

BeholderAdv::BeholderAdv() : Beholder(watcher, watcher_gaze) {}

}  // namespace tolvane
