/*
 * Plays a short scene as a relay between instances that share only the world and the pause in the
 * game state. Kelm walks in until his alarm sets the pause and turns him into the player. The
 * goblin runs to the right and, on touching the coin, turns it into one that rises, fades and
 * removes itself. Removing that coin lifts the pause and tells each reaper entrance to appear, so
 * the scene's end hangs on the coin and not on a timer.
 */
#include "scenes/boss_opening/boss_opening.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "hero/player/player.h"
#include "monsters/bosses/reaper_boss.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr double kelm_walk = 2;  // px a frame
constexpr double kelm_animation = 0.1;
// At 2 px a frame he covers 360 px before he stops.
constexpr int frames_before_the_pause = 180;

constexpr double goblin_run = 4;
constexpr double goblin_animation = 0.2;
constexpr int dusty_frame = 3;  // of the run cycle, from which its feet kick up dust
constexpr int puffs_a_frame = 6;
constexpr Vec dust_offset{-12, 20};

constexpr double coin_rise = -1;
constexpr double coin_animation = 0.1;
constexpr int coin_rising_frames = 240;
// From full opacity the fade takes 50 frames, after the 240 of rising.
constexpr double coin_fade_pace = 0.02;
constexpr double coin_left_of_middle = 32;

}  // namespace

void Boss4IntroKelm::create() {
  sprite = "rework_kelm_walk_right"_sprite;
  depth = depths::hero;
  hspeed = kelm_walk;
  image_speed = kelm_animation;
  alarm[0].set(frames_before_the_pause);
}

void Boss4IntroKelm::alarm_0() {
  state().pause = true;
  hspeed = 0;
  y -= 1;
  become<Player>();
}

void Boss4IntroGoblin::create() {
  sprite = "title_goblin_run"_sprite;
  depth = depths::monster;
  hspeed = goblin_run;
  image_speed = goblin_animation;
}

void Boss4IntroGoblin::step() {
  if (image_index >= dusty_frame) {
    for (int puff = 0; puff < puffs_a_frame; ++puff) {
      world().spawn<Dust>(position() + dust_offset).draw_color = {62, random().whole(110, 140), 30};
    }
  }
  // A full sprite's width past the edge, so he is out of sight before he goes.
  if (x > world().room_size().x + sprite_size().x) remove();
}

void Boss4IntroGoblin::collisions() { touch(kind_of<Dropcoin>, &Boss4IntroGoblin::collision_Dropcoin); }

// Once turned, the coin is no longer a Dropcoin, so it is not snatched twice.
void Boss4IntroGoblin::collision_Dropcoin(Entity& coin) { coin.become<Kelmcoin>(); }

void Dropcoin::create() {
  sprite = "dropcoin"_sprite;
  depth = depths::pickup;
  // Replaces the x the room gave it; the height stays as placed.
  x = world().room_size().x / 2 - coin_left_of_middle;
}

void Kelmcoin::create() {
  sprite = "dropcoin"_sprite;
  depth = depths::pickup;
  vspeed = coin_rise;
  image_speed = coin_animation;
  alarm[rising_timer].set(coin_rising_frames);
}

void Kelmcoin::step() {
  // While the timer runs the coin only rises; afterwards it hangs still and fades.
  if (alarm[rising_timer].running()) return;
  vspeed = 0;
  alpha -= coin_fade_pace;
  if (at_most(alpha, 0)) remove();
}

void Kelmcoin::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, {std::round(x), std::round(y)}, {.alpha = alpha});
}

void Kelmcoin::destroy() {
  state().pause = false;
  for (ReaperAppear& entrance : world().every<ReaperAppear>()) entrance.appear = true;
}

}  // namespace tolvane
