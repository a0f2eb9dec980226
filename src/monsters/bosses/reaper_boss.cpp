/*
 * Brings the reaper on, runs its fight and stages its end. The mist of ReaperAppear fades in and
 * spawns ReaperBossAppear, which fades in too, clears the mist and becomes ReaperBoss. The fight
 * is a ring of alarms: roam_timer starts a roam, roam_end_timer ends it, volley_timer fires the
 * volleys, and the last volley sets roam_timer again, so a handler that dropped its link would
 * stall the round. step() only steers, by the state those alarms leave. Defeat hands over to
 * ReaperBossDead, which spawns the two falling orbs.
 */
#include "monsters/bosses/reaper_boss.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "frame/solid.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr BossTraits grim{
    .hit_points = {.normal = 65, .retro = 90},
    .sounds = {"reaper_boss_hit"_sound, "reaper_boss_death"_sound},
    .score = 2000,
};

constexpr DefeatTraits unravelling{
    .palette = {{{94, 1, 109}, {47, 1, 70}, {4, 41, 26}, {29, 1, 43}, {64, 64, 64}}},
    .colours = 5,
    .view_base = {0, 96},
};

constexpr Colour ghost_greens[] = {{99, 236, 173}, {37, 223, 137}, {35, 200, 124}};

// The ghost-fire in its palms lights the shroud from both sides, so that it stands out of the violet night.
constexpr Halo orb_light[] = {{"cave_light"_sprite, 1.4, 0.6}};
constexpr Vec orb_offset{58, -6};  // px from its middle, mirrored for the other hand
constexpr int orb_flicker = 2;     // px each way
constexpr double fire_glow = 0.6;  // of an orb's, for a ball of its fire
constexpr Vec fire_light_offset{0, 8};
constexpr double fire_light_scale = 0.25;

// Pixels and frames.
constexpr double fade_in_step = 0.02;
constexpr Vec summoned_at{2, 26};  // from the mist
constexpr double home_below_start = 12;
constexpr double home_reach = 4;  // it stops this near home
constexpr double home_speed = 4;

constexpr int hold_after_arrival = 180;
constexpr double roam_speed = 4;
constexpr double roam_turn = 0.1;  // px a frame, each frame
constexpr double bob_turn = 0.05;
constexpr double bob_speed = 2;
constexpr int roam_length = 600;
constexpr int first_roaming_fire = 60;
constexpr int roaming_fire_period = 30;
constexpr int enraged_fire_period = 20;
constexpr int turn_latch_frames = 120;
constexpr int before_rage = 90;
constexpr int volleys = 10;
constexpr int between_volleys = 30;
constexpr int rest = 180;
constexpr int enraged_rest = 90;
constexpr Vec left_hand{-55, -12};
constexpr Vec right_hand{61, -12};
constexpr double lob_rise = 6;
constexpr double roaming_spread = 1;
constexpr double animation = 0.1;

constexpr double fire_animation = 0.2;
constexpr double fire_gravity = 0.2;
constexpr double fire_drag = 0.02;
constexpr int trail_period = 4;
constexpr int burst_puffs = 20;

constexpr double dead_animation = 0.02;
constexpr double dead_fade_step = 0.02;
constexpr Vec orb_drop{55, -6};
constexpr double orb_hop = -4;
constexpr double orb_gravity = 0.2;
constexpr double orb_breaking = 0.2;

Dust& green_puff(World& world, Vec at) { return small_puff(world, at, ghost_greens); }

}  // namespace

bool ReaperAppear::set_up(std::string_view field, std::string_view value) {
  if (field != "appear") return Entity::set_up(field, value);
  appear = value == "1";
  return value == "0" || value == "1";
}

void ReaperAppear::create() {
  sprite = "reaper_appear"_sprite;
  depth = depths::monster;
  image_speed = animation;
  image_alpha = 0;
}

void ReaperAppear::step() {
  if (!appear) return;
  image_alpha = approach(image_alpha, 1, fade_in_step);
  // The mist stays at full strength while the shape fades in, so this test runs again on each
  // step. Without exists() each of them would spawn another shape.
  if (at_least(image_alpha, 1) && !world().exists<ReaperBossAppear>())
    spawn<ReaperBossAppear>(position() + summoned_at);
}

void ReaperAppear::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, position(), {.alpha = image_alpha});
}

void ReaperBossAppear::create() {
  sprite = "reaper_boss"_sprite;
  depth = depths::monster;
  image_speed = 0;
}

void ReaperBossAppear::step() {
  if (below(myalpha, 1)) {
    myalpha = approach(myalpha, 1, fade_in_step);
    return;
  }
  // Left behind at full strength, the mist would find no ReaperBossAppear after the change and
  // call up a second one.
  world().remove_every(kind_of<ReaperAppear>);
  become<ReaperBoss>();
}

void ReaperBossAppear::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, 0, position(), {.alpha = myalpha}); }

ReaperBoss::ReaperBoss() : Boss(grim) { facing = face_left; }

Vec ReaperBoss::home() const { return start + Vec{0, home_below_start}; }

void ReaperBoss::create() {
  Boss::create();
  sprite = "reaper_boss"_sprite;
  image_speed = animation;
  // Both alarms run 180 frames. hold_timer keeps step() from sending the reaper to home() before
  // its first roam, so it hangs where it appeared.
  alarm[hold_timer].set(hold_after_arrival);
  alarm[roam_timer].set(hold_after_arrival);
}

// change_facing needs no reset here: the shortest way from one roam to the next, 90 + 9 x 30 + 90
// = 450 frames, outlasts the 120-frame latch.
void ReaperBoss::start_roam() {
  facing = random().pick({face_left, face_right});
  hspeed = facing * roam_speed;
  state = State::roam;
  alarm[roaming_fire_timer].set(first_roaming_fire);
  alarm[roam_end_timer].set(roam_length);
}

void ReaperBoss::fire_while_roaming() {
  // A shot may still be pending when the roam ends. It is dropped without setting the alarm again,
  // which stops the firing until start_roam() begins it anew.
  if (state != State::roam) return;
  throw_pair(-roaming_spread, roaming_spread, lob_rise);
  // Health is read at each shot, so crossing into rage shortens the next gap, not one already
  // running.
  alarm[roaming_fire_timer].set(enraged() ? enraged_fire_period : roaming_fire_period);
}

void ReaperBoss::end_roam() {
  if (state != State::roam) return;
  state = State::idle;
  alarm[volley_timer].set(before_rage);
}

void ReaperBoss::rage_volley() {
  // The first volley crosses; each after it spreads wider and flies higher.
  const int k = rage_fire_count;
  if (k == 0) {
    throw_pair(roaming_spread, -roaming_spread, lob_rise);
  } else {
    // With k = 1 the speeds are -0.5 and 0.5 and the rise 6.5; with k = 9 they are -4.5 and 4.5
    // and the rise 10.5. Dividing by 2.0 keeps the halves.
    throw_pair(-k / 2.0, k / 2.0, lob_rise + k / 2.0);
  }
  // k runs from 0 to 9. The last volley zeroes the count for the next round and sets the roam
  // going again.
  if (k < volleys - 1) {
    ++rage_fire_count;
    alarm[volley_timer].set(between_volleys);
  } else {
    rage_fire_count = 0;
    alarm[roam_timer].set(enraged() ? enraged_rest : rest);
  }
}

void ReaperBoss::throw_pair(double left_speed, double right_speed, double rise) {
  spawn<ReaperFire>(position() + left_hand).set_velocity({left_speed, -rise});
  spawn<ReaperFire>(position() + right_hand).set_velocity({right_speed, -rise});
  play("reaper_boss_shot"_sound);
}

void ReaperBoss::step() {
  if (state == State::roam) {
    // The bob swings between -2 and 2, and at 0.05 a frame one sweep takes 80 frames. The speed is
    // clamped as the direction flips, so it does not creep past the limit.
    vspeed += spd_direction * bob_turn;
    if (at_most(vspeed, -bob_speed)) {
      vspeed = -bob_speed;
      spd_direction = 1;
    } else if (at_least(vspeed, bob_speed)) {
      vspeed = bob_speed;
      spd_direction = -1;
    }
    // A turn flips facing at once, but the speed needs 80 frames to go from 4 to -4, and the
    // reaper drifts some 78 px further before it comes back.
    hspeed = approach(hspeed, facing * roam_speed, roam_turn);
    return;
  }
  if (alarm[hold_timer].running()) return;
  const Vec to_home = home() - position();
  // Stopping within 4 px suits a speed of 4 px a frame: with a much tighter reach it could step
  // over home and shuttle to and fro.
  set_velocity(length_of(to_home) > home_reach ? toward(direction_of(to_home), home_speed) : Vec{});
}

void ReaperBoss::collisions() { touch(&ReaperBoss::collision_EnemyBlocker); }

void ReaperBoss::collision_EnemyBlocker(EnemyBlocker&) {
  if (state != State::roam || change_facing) return;
  facing = -facing;
  // The latch outlasts the 80 frames of the reversal. The reaper can touch the same marker while
  // it drifts on and again as it returns, and each touch would otherwise turn it once more.
  alarm[turn_latch].set(turn_latch_frames);
  change_facing = true;
}

void ReaperBoss::draw(Canvas& canvas) const {
  for (const Vec hand : {Vec{-orb_offset.x, orb_offset.y}, orb_offset}) {
    draw_halos(canvas, orb_light, position() + hand, orb_flicker);
  }
  canvas.draw_sprite(sprite, image_index, position(), {.scale = {image_xscale, image_yscale}, .colour = tint()});
}

void ReaperBoss::leave_defeat() { spawn<ReaperBossDead>(position()); }

// Each fireball bursts as it goes.
void ReaperBoss::clear_the_air() { world().remove_every(kind_of<ReaperFire>); }

ReaperBossDead::ReaperBossDead() : BossDefeat(unravelling) {}

void ReaperBossDead::create() {
  BossDefeat::create();
  sprite = "reaper_boss_dead"_sprite;
  image_speed = dead_animation;
  for (const Vec side : {Vec{-orb_drop.x, orb_drop.y}, orb_drop}) spawn<ReaperBallDestroy>(position() + side);
}

void ReaperBossDead::animation_end() {
  image_index = frame_count() - 1;
  image_speed = 0;
  alpha_dec = true;
}

// Returns true once nothing is left to see. The fade waits for animation_end(), which holds the
// last picture, and then takes 50 calls at 0.02 each.
bool ReaperBossDead::fade() {
  if (!alpha_dec) return false;
  myalpha = approach(myalpha, 0, dead_fade_step);
  return !above(myalpha, 0);
}

void ReaperFire::create() {
  sprite = "reaper_fire"_sprite;
  image_speed = fire_animation;
  depth = depths::missile;
  gravity = fire_gravity;
  friction = fire_drag;
  // A default lob, which throw_pair() overwrites right after the spawn. At 6 up against 0.2 of
  // gravity a ball climbs for about 30 frames, a little less with the drag.
  vspeed = -lob_rise;
  alarm[trail_timer].set(trail_period);
}

void ReaperFire::alarm_0() {
  green_puff(world(), {x + 12, y});
  alarm[trail_timer].set(trail_period);
}

void ReaperFire::step() { image_angle = direction_of(velocity()); }

void ReaperFire::draw(Canvas& canvas) const {
  draw_halos(canvas, orb_light, position(), orb_flicker, fire_glow);
  draw_self(canvas);
}

void ReaperFire::collisions() { touch(&ReaperFire::collision_Solid); }

void ReaperFire::destroy() {
  for (int puffs = 0; puffs < burst_puffs; ++puffs) {
    green_puff(world(), position() + Vec{1.0 * random().whole(-6, 6), 1.0 * random().whole(0, 12)}).vspeed = -1;
  }
}

std::optional<Light> ReaperFire::light() const {
  // The ball carries a light only in the world whose number equals world_count.
  if (state().world != world_count) return std::nullopt;
  return Light{position() + fire_light_offset, fire_light_scale};
}

void ReaperBallDestroy::create() {
  sprite = "reaper_ball_destroy"_sprite;
  depth = depths::monster;
  image_speed = 0;
  vspeed = orb_hop;
  gravity = orb_gravity;
}

void ReaperBallDestroy::step() {
  if (landed || !meets<Solid>({0, vspeed})) return;
  move_until(kind_of<Solid>, {0, vspeed});
  landed = true;
  // Gravity has to go with the speed, or it would pull the resting orb down again while it breaks.
  vspeed = gravity = 0;
  image_speed = orb_breaking;
}

}  // namespace tolvane
