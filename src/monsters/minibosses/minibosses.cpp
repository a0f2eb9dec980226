#include "monsters/minibosses/minibosses.h"

#include <cmath>
#include <optional>

#include "frame/solid.h"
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
  if (reward.trophy) services.playstation.unlock_trophy(*reward.trophy);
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

constexpr MonsterTraits one_eye{
    .name = "One Eye",
    .hit_points = {20, 40},
    .sounds = voices::bat,
    .sprite = "shadow_bat"_sprite,
    .habitat = Habitat::air,
    .drops = {Drop{1, {gem3}, 0}, Drop{1, {gem2, none, none}, 0}},
    .death_sprite = "shadow_bat_dead"_sprite,
    .corpse = CorpseMotion::tossed,
    .pale_corpse = true,
};
constexpr GuardReward one_eye_reward{150, std::nullopt};
constexpr double bat_animation = 0.1;
constexpr double wing_beat_speed = 4;  // px per frame
constexpr double air_drag = 0.02;
constexpr double gliding_speed = 0.5;  // below it, the next beat comes
constexpr double drift = 0.01;         // px per frame, a frame
constexpr double fastest_drift = 2;
constexpr double room_margin = 32;
constexpr Scuff wing_wind{.puffs = 8, .behind = 0, .spread = 12};
constexpr double bat_tilt = 1;  // degrees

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
  x = hero()->x > room.x / 2 ? -sprite_size().x : room.x + sprite_size().x / 2;
  y = room.y / 2;
}

// It knows no pause.
void Bloodghost::step() {
  if (!hero()) return;
  facing = hero()->x > x ? face_right : face_left;
  const Vec towards = hero()->position() - position();
  const double distance = std::hypot(towards.x, towards.y);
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

ShadowBat::ShadowBat() : Enemy(one_eye) {}

void ShadowBat::create() {
  Enemy::create();
  facing = random().pick({face_left, face_right});
  hspeed = random().pick({-wing_beat_speed, wing_beat_speed});
  friction = air_drag;
  image_speed = bat_animation;
}

void ShadowBat::step() {
  if (paused()) {
    // Still in the air when the pause ends, so the first frame after it is a beat of the wings.
    set_velocity({});
    return;
  }
  if (at_most(std::abs(vspeed), fastest_drift)) vspeed += facing * drift;
  if (below(std::abs(hspeed), gliding_speed)) beat_wings();

  image_xscale = above(hspeed, 0) ? 1 : -1;
  facing = above(vspeed, 0) ? face_right : face_left;

  if (meets<Solid>({0, vspeed})) {
    vspeed = 0;
    facing = -facing;
  }
  // Only one still heading out is turned at the room's sides, so that one put down outside the margins flies in.
  const double room_right = world().room_size().x - sprite_size().x / 2;
  const bool heading_out = (x < room_margin && below(hspeed, 0)) || (x > room_right && above(hspeed, 0));
  if (heading_out || meets<Solid>({hspeed, 0})) hspeed = -hspeed;
}

void ShadowBat::beat_wings() {
  const int side = hero() ? (hero()->x > x ? face_right : face_left) : random().pick({face_left, face_right});
  hspeed = side * wing_beat_speed;
  if (hero()) play("bat_wings"_sound);
  kick_up_dust(wing_wind);
}

void ShadowBat::draw(Canvas& canvas) const {
  SpriteStyle style = sprite_style();
  style.angle = bat_tilt;
  canvas.draw_sprite(sprite, image_index, {std::floor(x), std::floor(y)}, style);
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
