/*
 * Runs the slimes, which share the walker's movement and differ in gait and in what sets them off.
 * One charges at whatever hits it, one hops on a timer, and the brood's slimes wait until an alarm
 * sends them towards the hero. The brood borrows the plain slime's traits and gait, so a change to
 * those reaches both.
 */
#include "monsters/walkers/slimes.h"

#include "hero/weapons/weapons.h"
#include "monsters/voices.h"

namespace tolvane {
namespace {

using enum GemKind;

constexpr MonsterTraits goo{
    .name = "Goo",
    .hit_points = {.normal = 4, .retro = 6},
    .sounds = voices::slime,
    .sprite = "slime_basic"_sprite,
    .drops = {Drop{2, {gem1}}},
    .death_sprite = "slime_basic_dead"_sprite,
    .gibs = "dead_piece"_sprite,
};
constexpr Gait goo_gait{.at_wall = AtWall::turn, .ledge_margin = 0};

constexpr MonsterTraits toxic_goo{
    .name = "Toxic Goo",
    .hit_points = {.normal = 4, .retro = 6},
    .sounds = voices::slime,
    .sprite = "slime_toxic"_sprite,
    .drops = {Drop{2, {gem1}}},
    .death_sprite = "slime_toxic_dead"_sprite,
    .gibs = "dead_piece2"_sprite,
};
constexpr Gait toxic_gait{.first_speed = 1.2, .speed_after_rest = 2, .cruise_speed = 2};
constexpr double charge_speed = 4;

constexpr MonsterTraits blood_goo{
    .name = "Blood Goo",
    .hit_points = {.normal = 7, .retro = 10},
    .sounds = voices::slime,
    .sprite = "slime_blood"_sprite,
    .drops = {Drop{2, {gem1, gem2}}},
    .death_sprite = "slime_blood_dead"_sprite,
    .gibs = "dead_piece3"_sprite,
};
constexpr Gait blood_gait{.first_speed = 1.2, .speed_after_rest = 2, .ledge_margin = 0};
constexpr FrameRange first_hop{60, 100};
constexpr FrameRange between_hops{80, 140};
constexpr double hop_speed = 8;

constexpr MonsterTraits brood = like(goo, "mob_slime"_sprite, "mob_slime_dead"_sprite);
constexpr int frames_to_notice_hero = 240;
constexpr double raining_speed = 4;
constexpr double brood_animation = 0.2;

}  // namespace

SlimeBasic::SlimeBasic() : Walker(goo, goo_gait) {}

void SlimeBasic::create() {
  Walker::create();
  start_at_any_frame();
}

SlimeBasic2::SlimeBasic2() : Walker(toxic_goo, toxic_gait) {}

void SlimeBasic2::collision_Attack(Attack& weapon) {
  walk(side_of(weapon) * charge_speed);
  Enemy::collision_Attack(weapon);
}

SlimeAdv::SlimeAdv() : Walker(blood_goo, blood_gait) {}

void SlimeAdv::alarm_0() {
  rest_or_walk_on();
  // Starts the hop wait afresh, whatever was left of it.
  set_alarm(hop_timer, first_hop);
}

void SlimeAdv::alarm_1() {
  // Set before the rest check, so a hop skipped at rest only waits for the next turn. Otherwise
  // one rest would end the hopping.
  set_alarm(hop_timer, between_hops);
  if (!resting()) vspd = -hop_speed;
}

void SlimeAdv::collision_Attack(Attack&) {
  // Only the direction he faces matters here, not where he stands.
  if (hero()) walk(-hero()->facing * blood_gait.speed_after_rest);
}

MobSlime::MobSlime() : Walker(brood, goo_gait) {}

void MobSlime::create() {
  Walker::create();
  start_at_any_frame();
  alarm[notice_timer].set(frames_to_notice_hero);
}

void MobSlime::rain_down() {
  // Both fields are set, so that its health still counts as full.
  enemy_hp = enemy_max_hp = 1;
  max_vspd = raining_speed;
  hspd = 0;
}

void MobSlime::alarm_0() {
  // The alarm is not set again here, so it heads for where he is at this moment and does not keep
  // tracking him.
  if (hero()) walk(side_of(*hero()) * goo_gait.first_speed);
}

void MobSlime::step() {
  Walker::step();
  // Any vertical speed counts, upward too.
  const bool falling = sign(vspd) != 0;
  sprite = falling ? "mob_slime_fall"_sprite : brood.sprite;
  image_speed = falling || sign(hspd) == 0 ? 0 : brood_animation;
  // Holds the first frame while it stands or falls, instead of freezing on whichever one it had
  // reached.
  if (image_speed == 0) image_index = 0;
}

void MobSlime::drop_loot() {
  // In the boss's room the brood leaves nothing behind.
  if (game().room_id() != RoomId::slimeBoss) Enemy::drop_loot();
}

}  // namespace tolvane
