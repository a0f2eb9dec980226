/*
 * Runs the guards of the secret chests, a ghost, a bat and a worm, and the spawner that becomes
 * the bat. Each guard's `destroy()` first calls `guard_falls()`, which unlocks any trophy,
 * schedules the chests and pays the bonus, and then goes on to `Enemy::destroy()` for the ordinary
 * death. The bat and the worm take their movement from `Flapper` and `Crawler` and differ by their
 * constants, while the ghost has a flight of its own.
 */
#include "monsters/minibosses/minibosses.h"

#include <cmath>
#include <optional>

#include "hero/containers/chests.h"
#include "monsters/voices.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

using enum GemKind;

// What a guard leaves besides its gems.
struct GuardReward {
  int score_bonus;
  std::optional<int> trophy;
};

// Before its loot: the chest fades in half a second later.
void guard_falls(Entity& guard, const GuardReward& reward, Services& services, GlobalState& state) {
  // Tests whether there is a trophy, not its number, so a trophy 0 would count too.
  if (reward.trophy) services.playstation.unlock_trophy(*reward.trophy);
  // Every secret chest in the world is scheduled, not just one.
  for (SecretChest& chest : guard.world().every<SecretChest>()) chest.schedule_reveal();
  state.score += reward.score_bonus;
}

constexpr MonsterTraits blood_ghost{
    .name = "Blood Ghost",
    .hit_points = {30, 50},
    .sounds = voices::wraith,
    .sprite = "bloodghost"_sprite,
    .habitat = Habitat::air,
    .drops = {Drop{2, {gem4, gem2, gem2}}},
    .drops_escape_walls = true,
    .death_sprite = "bloodghost_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr GuardReward blood_ghost_reward{100, 7};
constexpr double ghost_animation = 0.2;
constexpr double ghost_speed = 0.8;  // px per frame
constexpr double ghost_alpha = 0.7;

constexpr MonsterTraits one_eye =
    bat_traits("One Eye", {20, 40}, "shadow_bat"_sprite, "shadow_bat_dead"_sprite, GemKind::gem3);
constexpr GuardReward one_eye_reward{150, std::nullopt};
constexpr Wingbeat one_eye_wings{.flap_speed = 4, .friction = 0.02, .flaps_below = 0.5, .hunts = true};
constexpr double bat_animation = 0.1;

constexpr MonsterTraits shadow_reptile{
    .name = "Shadow Reptile",
    .hit_points = {40, 60},
    .sounds = voices::worm,
    .sprite = "shadow_worm"_sprite,
    .drops = {Drop{2, {gem2}, 6}, Drop{1, {gem3}, 6}},
    .death_sprite = "shadow_worm_dead"_sprite,
};
constexpr CrawlTraits shadow_crawl{
    .crawl_speed = 3,
    .charge_speed = 6,
    .walls = WallSense::before_pace,
    .stride = 20,
    .dust = {.puffs = 2, .behind = 24},
};
constexpr GuardReward shadow_reptile_reward{250, 8};

}  // namespace

Bloodghost::Bloodghost() : Enemy(blood_ghost) {}

void Bloodghost::create() {
  Enemy::create();
  facing = face_right;
  image_speed = ghost_animation;
  if (!hero()) return;
  const Vec room = world().room_size();
  // With a sprite 40 wide in a room of 1000, a hero at 700 brings it in at -40, and one at 300 at
  // 1020. A hero exactly in the middle counts as being on the left.
  x = hero()->x > room.x / 2 ? -sprite_size().x : room.x + sprite_size().x / 2;
  y = room.y / 2;
}

// It knows no pause.
void Bloodghost::step() {
  if (!hero()) return;
  facing = hero()->x > x ? face_right : face_left;
  const Vec towards = hero()->position() - position();
  const double distance = std::hypot(towards.x, towards.y);
  // Scales the way to the hero to a length of 0.8: 30 across and 40 down is a distance of 50, so
  // each part is multiplied by 0.016, giving 0.48 and 0.64. Right on top of him the distance is 0,
  // and standing still avoids a division by zero.
  set_velocity(distance > 0 ? towards * (ghost_speed / distance) : Vec{});
}

void Bloodghost::draw(Canvas& canvas) const {
  SpriteStyle style = sprite_style();
  style.scale.x *= facing;
  style.alpha = ghost_alpha;
  canvas.draw_sprite(sprite, image_index, position(), style);
}

void Bloodghost::destroy() {
  guard_falls(*this, blood_ghost_reward, services(), state());
  Enemy::destroy();
}

ShadowBat::ShadowBat() : Flapper(one_eye, one_eye_wings) {}

void ShadowBat::create() {
  Flapper::create();
  image_speed = bat_animation;
}

void ShadowBat::destroy() {
  guard_falls(*this, one_eye_reward, services(), state());
  Enemy::destroy();
}

void MinibossSpawner::create() {
  if (state().rogue) {
    remove();
  } else {
    become<ShadowBat>();
  }
}

ShadowWorm::ShadowWorm() : Crawler(shadow_reptile, shadow_crawl) {}

void ShadowWorm::destroy() {
  guard_falls(*this, shadow_reptile_reward, services(), state());
  Enemy::destroy();
}

}  // namespace tolvane
