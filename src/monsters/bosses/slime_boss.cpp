/*
 * Drives the slime king, its melting end and the small slime that follows. Two alarms take turns:
 * each handler launches the king and sets just one of them, while step() applies gravity, moves it
 * sideways and then vertically, and calls land() on each step that presses it to the floor. land()
 * turns it, shakes the screen after a fall at full speed and, at the first touch, calls in a goo.
 * Defeat leaves SlimeBossDead2, whose destroy() spawns MiniSlime.
 */
#include "monsters/bosses/slime_boss.h"

#include <algorithm>
#include <utility>

#include "frame/run/camera.h"
#include "frame/solid.h"
#include "monsters/walkers/slimes.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr BossTraits slime_king{
    .hit_points = {.normal = 40, .retro = 60},
    .sounds = {"slime_boss_hit"_sound, "slime_boss_death"_sound},
    .score = 500,
    .game_progress = 25,
    .flawless = FlawlessReward::world1_trophy,
};

constexpr DefeatTraits melting{
    .burst_box = {-60, -60, 60, 60},
    .palette = {{{103, 40, 127}, {49, 17, 61}, {147, 112, 219}, {79, 26, 36}, colours::white}},
    .colours = 5,
    .view_base = {0, 196},
    .settles = true,
    .view_end = {0, 192},
};

// Pixels and frames.
constexpr double grav = 0.5;
constexpr double top_fall_speed = 20;  // reached only by a fall from full height, which shakes the screen
constexpr double leap = 20;            // the upward speed of a big jump and of a hop alike
// Four hops at 2.2 cover as much ground as one big jump at 8.8, for both leave the floor at the
// same speed and so stay up equally long.
constexpr double big_jump = 8.8;
constexpr double small_jump = 2.2;
constexpr int big_jumps_in_series = 3;
constexpr int hops_in_run = 4;
constexpr int first_jump_delay = 120;
constexpr int between_big_jumps = 160;
constexpr int before_first_hop = 100;
// A leap at 20 against gravity of 0.5 climbs for about 40 frames and falls for about 40 on a level
// floor. A shorter gap would call hop() in mid-air, where vsp -= leap adds to the speed it still
// has.
constexpr int between_hops = 80;
constexpr int after_last_hop = 100;
constexpr double idle_animation = 0.1;
constexpr double tilt = 1;  // degrees: the king and his heir both lean a little

// The goo that each landing calls in falls from above the room, somewhere away from the walls.
constexpr int goo_margin = 160;
constexpr double goo_height = -32;

// Its jump sprite's frames, by the vertical speed at which each begins.
constexpr double jump_frame_speeds[] = {-12, -4, 4, 12};

constexpr double mini_hop = 8;
constexpr double mini_top_fall_speed = 8;
constexpr int mini_first_hop = 40;
constexpr int mini_hop_period = 100;
constexpr double mini_fall_frame_speed = 2;

}  // namespace

SlimeBoss::SlimeBoss() : Boss(slime_king) { facing = face_left; }

void SlimeBoss::create() {
  Boss::create();
  sprite = look();
  alarm[jump_timer].set(first_jump_delay);
}

void SlimeBoss::big_jump_or_hops() {
  play("slime_boss_jump"_sound);
  if (jump_count < big_jumps_in_series) {
    small_jump_count = 0;
    ++jump_count;
    vsp = -leap;
    hsp = facing * big_jump;
    next_facing = -facing;
    alarm[jump_timer].set(between_big_jumps);
  } else {
    jump_count = 0;
    vsp -= leap;
    hsp = facing * small_jump;
    ++small_jump_count;
    alarm[hop_timer].set(before_first_hop);
  }
}

void SlimeBoss::hop() {
  vsp -= leap;
  ++small_jump_count;
  hsp = facing * small_jump;
  if (small_jump_count < hops_in_run) {
    alarm[hop_timer].set(between_hops);
  } else {
    next_facing = -facing;
    // The finished run counts as the first entry of the next series. The count is 1 from here, so
    // two big jumps follow before the next hops, where the opening series, counted from 0, had
    // three.
    ++jump_count;
    alarm[jump_timer].set(after_last_hop);
  }
}

void SlimeBoss::step() {
  vsp += grav;
  if (at_least(vsp, top_fall_speed)) {
    vsp = top_fall_speed;
    can_shake = true;
  }
  if (move_until(kind_of<Solid>, {hsp, 0})) hsp = 0;

  if (meets<Solid>({0, vsp})) {
    move_until(kind_of<Solid>, {0, vsp});
    // Gravity gives a resting slime a vsp of 0.5, so land() runs on each step it stands. A bump
    // against the ceiling has vsp below 0 and ends the rise without a landing.
    if (vsp > 0) land();
    vsp = 0;
  } else {
    on_ground = false;
    state = State::jump;
    y += vsp;
  }

  sprite = look();
  if (state == State::idle) {
    image_speed = idle_animation;
  } else {
    image_speed = 0;
    // Counts the thresholds already passed: at vsp -20 none, so frame 0; at 5 three of the four,
    // so frame 3; from 12 on, frame 4.
    image_index =
        static_cast<double>(std::ranges::count_if(jump_frame_speeds, [&](double from) { return vsp >= from; }));
  }
}

void SlimeBoss::land() {
  // on_ground still holds the answer of the step before, so sound and goo come once per landing.
  // In a room 960 px wide the goo falls between 160 and 800.
  if (!on_ground) {
    play("slime_boss_land"_sound);
    const int goo_x = random().whole(goo_margin, static_cast<int>(world().room_size().x) - goo_margin);
    spawn<MobSlime>({1.0 * goo_x, goo_height}).rain_down();
  }
  on_ground = true;
  hsp = 0;
  state = State::idle;
  facing = next_facing;
  if (std::exchange(can_shake, false)) spawn_unless_present<ScreenShake>();
}

SpriteId SlimeBoss::look() const {
  if (state == State::idle)
    return facing == face_right ? "slime_boss_idle_right2"_sprite : "slime_boss_idle_left2"_sprite;
  return facing == face_right ? "slimeBoss_jump_right"_sprite : "slimeBoss_jump_left"_sprite;
}

void SlimeBoss::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(),
                     {.scale = {image_xscale, image_yscale}, .angle = tilt, .colour = tint()});
}

void SlimeBoss::leave_defeat() { spawn<SlimeBossDead2>(position()).sprite = look(); }

SlimeBossDead2::SlimeBossDead2() : BossDefeat(melting) {}

void SlimeBossDead2::destroy() {
  spawn<MiniSlime>(position());
  BossDefeat::destroy();
}

void MiniSlime::create() {
  sprite = "mini_slime"_sprite;
  depth = depths::monster;
  alarm[hop_timer].set(mini_first_hop);
}

void MiniSlime::alarm_0() {
  vsp = -mini_hop;
  alarm[hop_timer].set(mini_hop_period);
}

void MiniSlime::step() {
  vsp = std::min(vsp + grav, mini_top_fall_speed);
  // Taken from the course before the wall test, so after a bounce the picture turns one step
  // later.
  facing = hsp > 0 ? 1 : -1;
  // Off the wall again at once, the way it came.
  if (move_until(kind_of<Solid>, {hsp, 0})) {
    hsp = -hsp;
    x += hsp;
  }
  if (meets<Solid>({0, vsp})) {
    move_until(kind_of<Solid>, {0, vsp});
    if (vsp > 0) grounded = true;
    vsp = 0;
  } else {
    grounded = false;
    y += vsp;
  }
  if (grounded) {
    sprite = "mini_slime"_sprite;
    image_speed = idle_animation;
  } else {
    sprite = "mini_slime_jump"_sprite;
    image_speed = 0;
    image_index = vsp < mini_fall_frame_speed ? 0 : 2;
  }
}

void MiniSlime::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {1.0 * facing, 1}, .angle = tilt});
}

}  // namespace tolvane
