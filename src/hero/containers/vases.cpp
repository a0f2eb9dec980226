/*
 * Takes a vase from its first crack to the gem it leaves. Each attack that touches it adds a hit
 * and throws shards; the third removes the vase, and destroy then gives the gem and the score.
 */
#include "hero/containers/vases.h"

#include "hero/pickups/gems.h"
#include "hero/weapons/weapons.h"

namespace tolvane {
namespace {

constexpr int hits_to_break = 3;
constexpr int vase_score = 10;
constexpr Vec gem_offset{0, -16};
constexpr Vec gem_toss{0.5, -2};  // to either side

constexpr int shard_frames = 40;
constexpr double shard_rise = 2;
constexpr double shard_gravity = 0.2;
constexpr double shard_drifts[] = {-1.2, -1, -0.5, 0, 0.5, 1, 1.2};
constexpr double shard_fading = 0.015;
constexpr double shard_spin = 6;  // degrees a frame

}  // namespace

void Vase::create() {
  sprite = "vase"_sprite;
  depth = depths::object;
  image_speed = 0;
}

void Vase::collisions() { touch(&Vase::collision_Attack); }

// hp counts up from 0 and doubles as the picture's frame. The weapon is removed, so that one
// attack cannot count again on the next frame.
void Vase::collision_Attack(Attack& weapon) {
  image_index = ++hp;
  const bool breaks = hp >= hits_to_break;
  const SoundId sound = breaks ? "vase_break"_sound : "vase_crack"_sound;
  world().audio().stop(sound);
  play(sound);
  for (int shards = random().whole(5, 6); shards > 0; --shards) spawn<VasePiece>(position());
  weapon.remove();
  if (breaks) remove();
}

void Vase::destroy() {
  ParGem& gem = spawn_gem(world(), random().chance(3, 8) ? GemKind::gem2 : GemKind::gem1, position() + gem_offset);
  gem.set_velocity({random().pick({-1, 1}) * gem_toss.x, gem_toss.y});
  state().score += vase_score;
}

void Rvase::create() {
  Vase::create();
  // Must follow Vase::create, which sets the plain picture.
  sprite = random().pick({"vase"_sprite, "vase2"_sprite, "vase3"_sprite, "vase4"_sprite});
}

void VasePiece::create() {
  sprite = "vase_piece"_sprite;
  depth = depths::effect;
  image_speed = 0;
  image_index = random().whole(0, frame_count() - 1);
  image_angle = random().pick({0, 90, 180});
  set_velocity({random().pick(shard_drifts), -shard_rise});
  gravity = shard_gravity;
  alarm[life_timer].set(shard_frames);
}

// Over 40 frames the fading takes off 0.6, so a shard is removed by its alarm at an opacity of
// about 0.4.
void VasePiece::step() {
  image_alpha -= shard_fading;
  image_angle += shard_spin;
}

}  // namespace tolvane
