/*
 * Takes Kelm from his death to his return or the end of the run. PlayerDead2 shows the burst and,
 * when its alarm fires, spawns FadeInDead. That darkens the screen, and its destroy() settles the
 * outcome through respawn() or end_run(). Both objects judge by the same kelm_life, which is not
 * lowered until respawn(), so the count must stay unchanged between them.
 */
#include "hero/player/death.h"

#include "frame/effects/particle_burst.h"
#include "frame/fades/fades.h"
#include "frame/fades/return_to_hub.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "hero/player/player.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr int shake_frames = 30;
constexpr int frames_before_fade = 90;
constexpr int deaths_for_achievement = 50;

}  // namespace

ParticleBurst& death_particle_init(World& world, Vec at, double alpha) {
  ParticleBurst& burst = world.spawn<ParticleBurst>(at);
  burst.p_system = ParticleSystem({.size = {0.05, 0.05},
                                   .speed = {2, 4},
                                   .direction = {80, 110},
                                   .gravity = 0.2,
                                   .life = {1, 120},
                                   .first_alpha = alpha,
                                   .last_alpha = alpha});
  burst_into_kelm_bits(burst.p_system, at, 1, world.random());
  return burst;
}

void PlayerDead2::create() {
  sprite = "kelm_dead"_sprite;
  image_speed = 0.1;
  alarm[0].set(frames_before_fade);
  state().didnt_die = false;

  if (auto* camera = world().single<Camera>()) camera->shake_for(shake_frames);
  play("die"_sound);
  death_particle_init(world(), position());
  services().steam.count_toward("got_killed_enemy", 1, "ach_got_killed_enemy", deaths_for_achievement);
  services().xbox.send_event("IngameProgress", state().guid_str, {0, 0, 0, 0, 0, 0, 0, 1, 0});

  // kelm_life counts the lives still in reserve. Dying with 1 leads to a respawn with 0, and dying
  // with 0 ends the run.
  if (state().kelm_life <= 0) {
    ends_run = true;
    play("bgm_gameover"_sound);
    services().ads.add_banner(0);
  }
}

void PlayerDead2::alarm_0() {
  spawn<FadeInDead>();
  remove();
}

void FadeInDead::step() {
  // With no life left it goes at its first step, as end_run() brings a fade of its own.
  if (state().kelm_life <= 0 || darken_to(1)) remove();
}

void FadeInDead::destroy() {
  // He does not return to a clock about to run out: 0:12 becomes 0:59, while 1:05 stays as it is.
  if (state().minutes < 1) state().seconds = 59;
  if (auto* control = world().single<GameControl>(); control && control->knifefall) {
    control->end_knife_rain();
    control->restart_tick();
  }
  state().kelm_life > 0 ? respawn() : end_run();
}

void FadeInDead::respawn() {
  --state().kelm_life;
  --state().cur_life;
  spawn<Fadeout>();
  // A boss room starts over as a whole. Elsewhere a new Player appears at the spawn point, and the
  // room keeps the state it was in.
  if (is_boss_room(game().room_id())) {
    game().restart_room();
    uncover_next_room(game());
  } else {
    spawn<Player>({state().xspawn, state().yspawn});
  }
}

void FadeInDead::end_run() {
  spawn<FadeInToStart>().is_gameover = true;
  if (auto* control = world().single<GameControl>()) control->spawn_fadeout = true;
  // Refilled after FadeInDead has made its choice; destroy() reads kelm_life before calling this.
  state().kelm_life = state().max_life;
  state().got_key = false;
}

void BarrierActivate::create() {
  sprite = "barrier_activate"_sprite;
  depth = depths::effect;
  image_speed = 0.2;
  image_xscale = image_yscale = 2;
  image_alpha = 0.6;
}

void BarrierActivate::step() {
  // Follows him while he lives; with no hero it stays at its last place.
  if (hero()) move_to(hero()->position());
}

}  // namespace tolvane
