/*
 * Holds what the bosses share: how a hit hurts them, what their death pays out, and the fading
 * remains that follow. `destroy` calls two hooks of the boss's own, `leave_defeat` and then
 * `clear_the_air`, and the `BossDefeat` made by the first carries on by itself. It fades, bursts
 * and shakes the view through `step` and one alarm, and its own end reveals the big chest.
 */
#include "monsters/bosses/boss.h"

#include "frame/effects/dust.h"
#include "frame/run/rogue_rooms.h"
#include "hero/containers/chests.h"
#include "hero/weapons/weapons.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr int first_burst_delay = 20;
constexpr int burst_period = 2;
constexpr int puffs_per_burst = 20;
constexpr int puff_spread = 16;  // px each way from the burst's centre
constexpr double fade_step = 0.005;
constexpr int view_jolt = 4;  // px each way

constexpr int world1_flawless_trophy = 11;
constexpr std::initializer_list<int> level_progress = {0, 0, 0, 0, 0, 1};

}  // namespace

void Boss::create() {
  depth = depths::monster;
  fill_hit_points(traits().hit_points);
  // Hardcore reads it; the roll is made at every start of the fight, a restart too.
  if (state().world < world_count) roll_rogue_rooms(game(), state().world + 1);
}

void Boss::take_hit(const Attack&) {
  // Goes by the weapon in hand as the hit lands, not by the one that was thrown: a knife that
  // lands after a change to the axe takes 2.
  hurt(boss_damage(state().current_weapon));
  play(traits().sounds.hit_snd);
}

void Boss::destroy() {
  play(traits().sounds.dead_snd);
  if (state().didnt_die) {
    if (traits().flawless == FlawlessReward::world1_trophy) {
      services().playstation.unlock_trophy(world1_flawless_trophy);
    } else {
      services().steam.unlock("ach_invincible");
      services().xbox.send_event("LevelProgress", state().guid_str, level_progress);
    }
  }
  leave_defeat();
  clear_the_air();
  if (traits().game_progress != 0) {
    services().xbox.send_event("GameProgress", state().guid_str, {traits().game_progress});
  }
  state().score += traits().score;
}

void BossDefeat::create() {
  depth = depths::monster;
  image_speed = 0;
}

void BossDefeat::step() {
  // Arms only the first burst. `alarm_0` sets the timer again itself, so bursts come after 20
  // frames and then every 2.
  if (!alarm[burst_timer].running()) alarm[burst_timer].set(first_burst_delay);
  const bool gone = fade();
  // With `settles` the last frame isn't shaken, so the view rests exactly on `view_end`; without
  // it the last jolt stays.
  if (!gone || !traits().settles) shake_view();
  if (!gone) return;
  if (traits().settles) world().move_view(traits().view_end);
  remove();
}

bool BossDefeat::fade() {
  myalpha = approach(myalpha, 0, fade_step);
  return !above(myalpha, 0);
}

void BossDefeat::shake_view() {
  world().move_view(traits().view_base +
                    Vec{random().real(-view_jolt, view_jolt), random().real(-view_jolt, view_jolt)});
}

void BossDefeat::alarm_0() {
  boss_dust_burst(world(), random().point_in(burst_area()), traits().tints());
  alarm[burst_timer].set(burst_period);
}

void boss_dust_burst(World& world, Vec centre, std::span<const Colour> palette) {
  Random& random = world.random();
  for (int puffs = 0; puffs < puffs_per_burst; ++puffs) {
    StartDust& puff = world.spawn<StartDust>(centre + random.jitter(puff_spread, puff_spread));
    puff.hspeed = puff.vspeed = 0;
    puff.image_speed = 0.2;
    puff.friction = 0.05;
    puff.gravity = 0.05;
    // Each puff is pulled its own way, so the cloud spreads although the puffs start at rest.
    puff.gravity_direction = random.whole(0, 360);
    puff.set_scale(random.pick({0.5, 1.0}));
    puff.depth = depths::confetti;
    puff.draw_color = random.pick(palette);
  }
}

void BossDefeat::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {image_xscale, image_yscale}, .alpha = myalpha});
}

void BossDefeat::destroy() {
  for (ChestBig& chest : world().every<ChestBig>()) chest.show = true;
}

}  // namespace tolvane
