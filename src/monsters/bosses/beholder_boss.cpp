/*
 * Runs a boss fight as a ring of alarms, each of which does its part and arms the next. The entry
 * glide ends in the side shots; these lead to the climb, the crossing with its down shots and the
 * sinking, and from there back to the side shots. `step` only moves the eye by `hsp` and `vsp` and
 * picks the sprite, so the alarms steer by setting those two, `facing` and `state`. `shot_count`
 * serves both volleys and has to be zero when either begins.
 */
#include "monsters/bosses/beholder_boss.h"

#include "frame/effects/halo.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr BossTraits watcher{
    .hit_points = {.normal = 50, .retro = 75},
    .sounds = {"mech_boss_hit"_sound, "mech_boss_death"_sound},
    .score = 750,
    .game_progress = 50,
};

// Its bolts are the red of its eye, and shine like it.
constexpr Halo bolt_glow[] = {{"light_red"_sprite, 0.8, 0.45}};
constexpr int bolt_flicker = 1;  // px each way

constexpr DefeatTraits shattering{
    .burst_box = {-72, -72, 72, 72},
    .palette = {{{53, 82, 94}, {80, 123, 141}, {108, 39, 48}, {15, 18, 36}, colours::white}},
    .colours = 5,
    .view_base = {0, 196},
};

// Pixels and frames.
constexpr double glide = 2;
constexpr double shot_speed = 4;
constexpr int entering = 120;
constexpr int before_shots = 30;
constexpr int side_shots = 5;
constexpr int between_side_shots = 60;
constexpr Vec side_muzzle{50, 18};  // ahead of it, by its facing
constexpr int before_climb = 30;
constexpr int climbing = 150;
constexpr int before_down_shots = 30;
constexpr int down_shots = 8;  // on the way, and a ninth as it stops
constexpr int between_down_shots = 44;
constexpr double down_muzzle = 24;
// Has to match `climbing`: 150 frames at 2 px take it 300 px up, and as many bring it back to the
// height it fires from. With unequal times it would shift a little every round.
constexpr int sinking = 150;
constexpr double animation = 0.1;
constexpr double tilt = 1;  // degrees

constexpr double charging_animation = 0.2;
constexpr double shot_animation = 0.5;

}  // namespace

BeholderBoss::BeholderBoss() : Boss(watcher) { facing = face_left; }

void BeholderBoss::create() {
  Boss::create();
  image_speed = animation;
  sprite = look(state);
  alarm[halt_timer].set(entering);
}

void BeholderBoss::step() {
  x += hsp;
  y += vsp;
  sprite = look(state);
}

void BeholderBoss::alarm_0() {
  hsp = 0;
  alarm[side_shot_timer].set(before_shots);
}

// Runs six times a round: five calls fire, 60 frames apart, and the sixth arms the climb and
// clears the count for the down shots.
void BeholderBoss::side_shot() {
  if (shot_count < side_shots) {
    state = State::shot;
    fire({x + facing * side_muzzle.x, y + side_muzzle.y}, {facing * shot_speed, 0});
    ++shot_count;
    alarm[side_shot_timer].set(between_side_shots);
  } else {
    alarm[climb_timer].set(before_climb);
    shot_count = 0;
    state = State::idle;
  }
}

void BeholderBoss::rise_or_cross() {
  // One alarm serves both ends of the climb, and `vsp` tells which: zero means it still hovers,
  // anything else that its 150 frames of rising are over.
  if (vsp == 0) {
    vsp = -glide;
    play("mech_boss_goup"_sound);
    alarm[climb_timer].set(climbing);
  } else {
    play("mech_boss_goside"_sound);
    vsp = 0;
    facing = face_down;
    // Heads for the far side. The ninth shot stops it 30 + 8 * 44 = 382 frames later, so it
    // crosses 764 px.
    hsp = x > world().room_size().x / 2 ? -glide : glide;
    alarm[down_shot_timer].set(before_down_shots);
  }
}

void BeholderBoss::down_shot() {
  fire({x, y + down_muzzle}, {0, shot_speed});
  if (shot_count < down_shots) {
    ++shot_count;
    alarm[down_shot_timer].set(between_down_shots);
    return;
  }
  // The ninth goes as it stops; then down it sinks, turned to the middle of the room.
  hsp = 0;
  play("mech_boss_godown"_sound);
  // `facing` must leave `face_down` before the next volley, since `side_shot` multiplies by it for
  // both the muzzle and the bolt's direction.
  facing = x < world().room_size().x / 2 ? face_right : face_left;
  vsp = glide;
  shot_count = 0;
  alarm[sink_timer].set(sinking);
}

void BeholderBoss::alarm_4() {
  vsp = 0;
  alarm[side_shot_timer].set(before_shots);
}

// The velocity goes to the charging shot; `BeholderShot` sets none of its own when it takes over.
void BeholderBoss::fire(Vec from, Vec speed) { spawn<BeholderShotStart>(from).set_velocity(speed); }

SpriteId BeholderBoss::look(State as) const {
  if (facing == face_down) return "beholder_boss_d"_sprite;
  if (facing == face_right) return as == State::shot ? "beholder_boss_shot_r"_sprite : "beholder_boss_r"_sprite;
  return as == State::shot ? "beholder_boss_shot_l"_sprite : "beholder_boss_l"_sprite;
}

void BeholderBoss::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(),
                     {.scale = {image_xscale, image_yscale}, .angle = tilt, .colour = tint()});
}

// Asks for the idle look whatever `state` is, so an eye killed between side shots doesn't leave
// its firing picture behind.
void BeholderBoss::leave_defeat() { spawn<BeholderBossDead>(position()).sprite = look(State::idle); }

void BeholderBoss::clear_the_air() {
  world().remove_every(kind_of<BeholderShotStart>);
  world().remove_every(kind_of<BeholderShot>);
}

BeholderBossDead::BeholderBossDead() : BossDefeat(shattering) {}

void BeholderShotStart::create() {
  sprite = "beholder_shot_start"_sprite;
  image_speed = charging_animation;
  depth = depths::missile;
}

void BeholderShotStart::step() {
  if (!world().exists<BeholderBoss>()) remove();
}

void BeholderShotStart::animation_end() {
  become<BeholderShot>();
  play("mech_boss_shot"_sound);
}

void BeholderShot::create() {
  sprite = "beholder_shot"_sprite;
  image_speed = shot_animation;
  depth = depths::missile;
}

void BeholderShot::step() {
  // A bolt fired downward has no `hspeed` and so gets -1.
  facing = hspeed > 0 ? 1 : -1;
  if (!world().exists<BeholderBoss>()) remove();
}

void BeholderShot::draw(Canvas& canvas) const {
  draw_halos(canvas, bolt_glow, position(), bolt_flicker);
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {1.0 * facing, 1}});
}

}  // namespace tolvane
