/*
 * Plays a staged theft and chase, along with pieces that stand alone: a running figure, a
 * sparkling coin and a pair of glowing eyes. The thief's first touch of Kelm sets the chase going:
 * it turns the thief round, raises the cry and starts two alarms, one for the coin and one for
 * Kelm's run. From then on markers in the room, not timers, decide when the two burst confetti and
 * leap, and each removes himself once he has fallen out below. Keys zoom the view meanwhile, which
 * the cry allows for when it is drawn.
 */
#include "scenes/trailer/trailer.h"

#include <algorithm>
#include <cmath>

#include "frame/effects/dust.h"
#include "frame/fonts.h"
#include "frame/game.h"
#include "frame/solid.h"
#include "runtime/draw/canvas.h"
#include "runtime/input/input.h"

namespace tolvane {
namespace {

constexpr double thief_walk_speed = -1;
constexpr double thief_flee_speed = 4;
constexpr double thief_top_speed = 4;   // the key 1 hurries him no further
constexpr double thief_entrance = 128;  // px beyond the room's right edge
constexpr int snatch_frames = 10;
// The thief flees at 4 all this while, so he is about 240 px ahead when Kelm sets out at 3, and
// gains 1 px more each frame.
constexpr int frames_kelm_is_stunned = 60;
constexpr Vec cry_offset{8, -84};

constexpr double chase_speed = 3;
constexpr double kelm_leap = -12;
constexpr double thief_leap = -10;
constexpr double leap_gravity = 0.5;

constexpr double coin_fade = 0.04;  // opacity a frame

constexpr double zoom_pace = 0.01;  // a frame
constexpr double closest_zoom = 0.25;
constexpr double widest_zoom = 4;

constexpr int first_sparkle = 10;
constexpr int sparkle_every = 2;
constexpr int frames_blockers_ignored = 40;
constexpr double bob_pace = 0.1;

constexpr double eyes_pace = 0.01;
constexpr double eyes_top = 0.5;
constexpr double eyes_floor = 0.1;
constexpr Vec eyes_offset{0, 64};
constexpr double eyes_scale = 4;

// Bursts over the width of whoever flies through the marker.
void burst_at(World& world, Vec at, double width) {
  ConfettiBurst(world, {at.x - 4, at.y - 16, at.x + width, at.y}, {at.x - 4, at.y - 64, at.x + width, at.y});
}

// The extra sprite height lets the whole figure sink from sight first: in a room 400 px high, a 64
// px sprite counts as out beyond y 464.
bool has_fallen_out(const Instance& actor) { return actor.y > actor.world().room_size().y + actor.sprite_size().y; }

}  // namespace

void TrailerKelm::create() {
  sprite = "rework_kelm_stand_left"_sprite;
  image_speed = 0.2;
}

void TrailerKelm::alarm_0() {
  mode = Mode::run;
  hspeed = chase_speed;
  // The snatch froze his picture at speed 0, so the run has to set it moving again.
  image_speed = 0.1;
}

void TrailerKelm::step() {
  // The leap itself sets only speed and mode; his gravity comes from here. No code returns him
  // from jump to run, so he falls until he is out of the room.
  if (mode == Mode::jump) gravity = leap_gravity;
  if (has_fallen_out(*this)) remove();
}

void TrailerKelm::collisions() {
  touch(&TrailerKelm::collision_SparkleMarker);
  touch(&TrailerKelm::collision_JumpMarker);
}

void TrailerKelm::collision_SparkleMarker(SparkleMarker& marker) {
  burst_at(world(), marker.position(), sprite_size().x);
  // The cry ends here even if its own closing time has not come.
  world().remove_every(kind_of<TrailerText>);
}

void TrailerKelm::collision_JumpMarker(JumpMarker&) {
  // In the air vspeed is not 0, so a marker he still overlaps cannot launch him again. At the very
  // top of the arc it can be 0.
  if (vspeed != 0) return;
  vspeed = kelm_leap;
  mode = Mode::jump;
  image_speed = 0;
}

void TrailerKelm::draw(Canvas& canvas) const {
  const Vec at{std::round(x), std::round(y)};
  switch (mode) {
    case Mode::run: return canvas.draw_sprite("rework_kelm_walk_right"_sprite, image_index, at);
    case Mode::idle:
      // Only the idle pose is mirrored by facing; the run and the leap have pictures that already
      // look right.
      return canvas.draw_sprite("rework_kelm_stand_left"_sprite, image_index, at, {.scale = {1.0 * facing, 1}});
    case Mode::jump:
      return canvas.draw_sprite(vspeed < 0 ? "rework_kelm_jump_right"_sprite : "rework_kelm_fall_right"_sprite, 0, at);
  }
}

void TrailerThief::create() {
  sprite = "trailer_thief"_sprite;
  hspeed = thief_walk_speed;
  image_speed = 0.1;
  // Replaces whatever x the room gave him, so he walks in from out of sight.
  x = world().room_size().x + thief_entrance;
}

void TrailerThief::alarm_0() {
  has_coin = true;
  spawn<TrailerCoin>({x, y + 8});
  for (TrailerKelm& kelm : world().all<TrailerKelm>()) {
    kelm.facing = TrailerKelm::face_right;
    kelm.image_index = 0;
    kelm.image_speed = 0;
  }
}

void TrailerThief::step() {
  // At speed 0 he keeps the side he last faced, as a scale of 0 would flatten him to nothing.
  if (hspeed != 0) facing = hspeed > 0 ? 1 : -1;
  if (has_fallen_out(*this)) remove();
}

void TrailerThief::collisions() {
  touch(&TrailerThief::collision_TrailerKelm);
  touch(&TrailerThief::collision_SparkleMarker);
  touch(&TrailerThief::collision_JumpMarker);
}

void TrailerThief::collision_TrailerKelm(TrailerKelm& kelm) {
  // One theft only: the running alarm bars a second touch during the snatch, and has_coin bars it
  // from then on.
  if (alarm[0].running() || has_coin) return;
  alarm[0].set(snatch_frames);
  hspeed = thief_flee_speed;
  depth = -1;
  escaping = true;
  spawn<TrailerText>(kelm.position() + cry_offset).message = tr("trailer.cry"_text);
  kelm.alarm[0].set(frames_kelm_is_stunned);
  play("trailer_snatch"_sound);
}

void TrailerThief::collision_SparkleMarker(SparkleMarker& marker) {
  if (escaping) burst_at(world(), marker.position(), sprite_size().x);
}

void TrailerThief::collision_JumpMarker(JumpMarker&) {
  // Markers lie on his way in too, so he leaps only when moving right.
  if (vspeed != 0 || !(hspeed > 0)) return;
  vspeed = thief_leap;
  gravity = leap_gravity;
}

void TrailerThief::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {1.0 * facing, 1}});
}

void TrailerText::create() {
  start_after(5);
  close_after(240);
}

void TrailerText::step() {
  if (const TrailerKelm* kelm = world().first<TrailerKelm>()) move_to(kelm->position() + cry_offset);
}

TypewriterBox::Layout TrailerText::layout() const { return {{362, 200}, 2, fonts::menu3}; }

void TrailerText::draw_gui(Canvas& canvas) const {
  // The cry belongs to the room, so it keeps its place over him however the view is zoomed.
  const Box& view = world().view();
  // Turns room px into screen px. With zoom 0.5 the view is half the width of the GUI, so the
  // factor is 2 and a point 100 px from the view's corner lands at 200. Only the place scales, not
  // the lettering.
  const Vec on_screen = (position() + Vec{2, 2} - view.corner()) * (gui_size.x / view.size().x);
  canvas.draw_text_outlined(on_screen, shown_text(),
                            {.font = fonts::menu3, .align = Align::centre, .vertical = VerticalAlign::middle});
}

void TrailerCoin::create() {
  sprite = "trailer_coin"_sprite;
  vspeed = -1;
  image_speed = 0.25;
  depth = depths::effect;
}

void TrailerCoin::step() {
  if (const TrailerThief* thief = world().first<TrailerThief>()) x = thief->x;
  // From full opacity the coin lasts 25 frames, rising about 25 px over the thief as it follows
  // his x.
  image_alpha = approach(image_alpha, 0, coin_fade);
  if (at_most(image_alpha, 0)) remove();
}

void TrailerCamera::step() {
  if (input().held(KeyCode::up)) zoom += zoom_pace;
  if (input().held(KeyCode::down)) zoom -= zoom_pace;
  zoom = std::clamp(zoom, closest_zoom, widest_zoom);
  // The zoom multiplies the view's size, so up shows more of the room and makes everything
  // smaller, while 0.25 magnifies four times. The clamp keeps the size above 0.
  world().resize_view(gui_size * zoom);
}

void TrailerCamera::key_pressed(KeyCode key) {
  if (key == KeyCode::r) game().restart_room();
  if (key != KeyCode::digit1) return;
  for (TrailerThief& thief : world().all<TrailerThief>()) {
    if (!(thief.hspeed < thief_top_speed)) continue;
    // The speed is signed: the first press halts a thief walking in at -1, and later ones send him
    // right, up to 4.
    thief.hspeed += 1;
    thief.image_speed += 0.1;
  }
}

void TrailerKelmRun::create() {
  sprite = "rework_kelm_walk_right"_sprite;
  image_speed = 0.1;
  x = world().room_size().x / 2;
}

void TrailerCoinSpawn::create() {
  sprite = "trailer_coin"_sprite;
  image_speed = 0.25;
  vspeed = -1;
  x = world().room_size().x / 2;
  alarm[sparkle_timer].set(first_sparkle);
}

void TrailerCoinSpawn::alarm_1() {
  Sparkle& sparkle = spawn<Sparkle>(random().point_in(box()));
  sparkle.set_velocity(toward(random().whole(0, 359)));
  // Sets its own alarm again, or there would be a single sparkle.
  alarm[sparkle_timer].set(sparkle_every);
}

// Here facing means down or up, 1 or -1, and is the speed aimed for. A full turn from -1 to 1
// takes 20 frames.
void TrailerCoinSpawn::step() { vspeed = approach(vspeed, facing, bob_pace); }

void TrailerCoinSpawn::collisions() { touch(&TrailerCoinSpawn::collision_EnemyBlocker); }

void TrailerCoinSpawn::collision_EnemyBlocker(EnemyBlocker&) {
  // The coin drifts on into the blocker while it turns, and without this pause the same blocker
  // would flip it back at once.
  if (alarm[blocker_timer].running()) return;
  facing = -facing;
  alarm[blocker_timer].set(frames_blockers_ignored);
}

void TrailerEyes::create() {
  sprite = "reaper_eyes"_sprite;
  image_speed = 0.1;
  x = world().room_size().x / 2;
  depth = depths::wall_decoration;
}

void TrailerEyes::step() { glow.advance(eyes_pace, eyes_top); }

void TrailerEyes::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position() + eyes_offset,
                     {.scale = {eyes_scale, eyes_scale}, .alpha = glow.value + eyes_floor});
}

}  // namespace tolvane
