/*
 * Flies monsters level between markers while a timer drops their shots. `step()` brings `hspd`
 * gradually to top speed in the direction of `facing`, so a turn only flips `facing`, and the
 * flyer brakes and comes back by itself. Touching an `EnemyBlocker` makes that turn, and the fire
 * timer calls the virtual `fire()` and sets itself again. `EvilBall` overrides `fire()` to start
 * swelling, and launches its shot when that animation ends.
 */
#include "monsters/shooters/mech_flyers.h"

#include <cmath>

#include "monsters/shooters/shots.h"
#include "monsters/voices.h"
#include "runtime/draw/canvas.h"

namespace tolvane {

// Stands outside the unnamed namespace because the header declares it in `tolvane`; inside, it
// would be a different type.
struct FlightTraits {
  double top_speed;     // px per frame
  double acceleration;  // px per frame, a frame
  FrameRange first_shot;
  FrameRange between_shots;
  ObjectKind shot;
  double frame_speed = 0.2;  // sprite frames a frame
};

namespace {

using enum GemKind;

constexpr int turn_latch_frames = 120;
constexpr Vec nozzle{2, 6};  // forward and down
constexpr double drop_speed = 5;

constexpr MonsterTraits flyer(std::string_view name, HitPoints hit_points, FoeSounds sounds, GemKind pair,
                              SpriteId sprite, SpriteId death_sprite) {
  return {
      .name = name,
      .hit_points = hit_points,
      .sounds = sounds,
      .sprite = sprite,
      .habitat = Habitat::air,
      .drops = {Drop{2, {pair}, 16}, Drop{1, {gem4}, 12}, Drop{1, {gem3}, 12}},
      .death_sprite = death_sprite,
  };
}

constexpr MonsterTraits rk251 =
    flyer("Mech RK-251", {14, 22}, voices::mech, gem1, "mechfly"_sprite, "mechfly_dead"_sprite);
constexpr FlightTraits rk251_flight{2, 0.05, {200, 200}, {100, 180}, kind_of<MechShot>};

constexpr MonsterTraits rk255 =
    flyer("Mech RK-255", {22, 35}, voices::mech, gem2, "mechfly2"_sprite, "mechfly2_dead"_sprite);
constexpr FlightTraits rk255_flight{3, 0.1, {0, 120}, {60, 120}, kind_of<MechShot2>};

constexpr MonsterTraits flamy =
    flyer("Flamy", {12, 18}, voices::scorpion, gem2, "evilball"_sprite, "evilball_dead"_sprite);
constexpr FlightTraits flamy_flight{2, 0.05, {200, 200}, {80, 140}, kind_of<EvilBallFire>, 0.1};
constexpr Vec flamy_mouth{0, 34};
constexpr double fireball_speed = 6;
constexpr double flamy_earshot_down = 400;  // it spits downward

}  // namespace

void MechFlyer::create() {
  Enemy::create();
  image_speed = flight_->frame_speed;
  hspd = facing * flight_->top_speed;
  set_alarm(fire_timer, flight_->first_shot);
}

bool MechFlyer::set_up(std::string_view field, std::string_view value) {
  const bool known = Enemy::set_up(field, value);
  // `facing` may have changed since `create()` set the speed, so the size is kept and the sign
  // follows `facing`.
  hspd = facing * std::abs(hspd);
  return known;
}

void MechFlyer::step() {
  hspd = approach(hspd, facing * flight_->top_speed, flight_->acceleration);
  x += hspd;
}

void MechFlyer::collisions() { touch(&MechFlyer::collision_EnemyBlocker); }

void MechFlyer::collision_EnemyBlocker(EnemyBlocker&) {
  // The flyer glides on past the marker and meets it again on the way back. From 2 px per frame,
  // at 0.05 a frame, it takes 40 frames to stop and 40 more to regain full speed, so the latch of
  // 120 frames outlasts the turn and the marker does not flip it twice.
  if (change_facing) return;
  facing = -facing;
  change_facing = true;
  alarm[turn_latch].set(turn_latch_frames);
}

void MechFlyer::alarm_1() {
  fire();
  set_alarm(fire_timer, flight_->between_shots);
}

void MechFlyer::fire() {
  launch(world(), flight_->shot, position() + Vec{facing * nozzle.x, nozzle.y}, {0, drop_speed});
}

// Only the picture is rounded; `x` keeps the fractions that the acceleration adds up.
Vec MechFlyer::drawn_at() const { return {std::round(x), std::round(y)}; }

void MechFlyer::draw(Canvas& canvas) const { draw_facing(canvas, sprite, drawn_at()); }

Mechfly::Mechfly() : MechFlyer(rk251, rk251_flight) {}

Mechfly2::Mechfly2() : MechFlyer(rk255, rk255_flight) {}

EvilBall::EvilBall() : MechFlyer(flamy, flamy_flight) {}

// Timed again while it swells, it starts swelling over, and still spits once.
void EvilBall::fire() {
  sprite = "evilball_shot"_sprite;
  image_index = 0;
  state = State::shot;
}

void EvilBall::animation_end() {
  // The flight sprite reaches its end too, and must not spit.
  if (state != State::shot) return;
  launch(world(), flamy_flight.shot, position() + flamy_mouth, {0, fireball_speed});
  if (hero_in_earshot(512, 334, flamy_earshot_down)) play("reaper_boss_shot"_sound);
  state = State::idle;
  sprite = traits().sprite;
}

void EvilBall::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, image_index, drawn_at(), sprite_style()); }

}  // namespace tolvane
