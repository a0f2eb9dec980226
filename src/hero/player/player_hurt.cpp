// What hurts the hero, and how much.

#include "frame/effects/item_taken.h"
#include "hero/hazard.h"
#include "hero/player/death.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {

constexpr int knock_back_frames = 10;
constexpr double knock_back_speed = 4;

}  // namespace

void Player::collisions() {
  touch(&Player::collision_Spikes);
  touch("Enemy"_kind, &Player::collision_Enemy);
  touch("Boss"_kind, &Player::collision_Boss);
}

void Player::collision_Spikes(Hazard&) {
  // The barrier is asked last because asking spends it: a touch while he can't die, or while
  // paused() holds, must not use it up.
  if (can_die && !paused() && !barrier_absorbs_touch()) die();
}

void Player::collision_Enemy(Foe& monster) {
  if (!can_die || paused() || barrier_absorbs_touch()) return;
  // With kelm_life at 1 he drops to 0 and still lives; the next touch that counts kills him.
  // Outside rogue the first one does.
  state().rogue&& state().kelm_life > 0 ? lose_heart_to(monster) : die();
}

// A boss room starts over after a death, so there is no respawn point to store.
void Player::collision_Boss(Foe&) {
  if (can_die && !barrier_absorbs_touch()) become<PlayerDead2>();
}

bool Player::barrier_absorbs_touch() {
  if (!state().barrier) return false;
  state().barrier = false;
  spawn_unless_present<BarrierActivate>(position());
  play("barrier_break"_sound);
  grant_invulnerability();
  return true;
}

void Player::lose_heart_to(const Foe& monster) {
  grant_invulnerability();
  --state().kelm_life;
  // Away from the monster and upward: one at a greater x, to his right, gives {-4, -4}. An equal x
  // sends him to the right.
  knock_back(knock_back_frames, {monster.x > x ? -knock_back_speed : knock_back_speed, -knock_back_speed});

  // At a power of 1 the test stops before the draw, so this never takes it to 0.
  if (state().current_power > 1 && random().chance(1, 2)) {
    --state().current_power;
    ItemTaken& label = show_label(world(), {x + 20, y - 20}, "", colours::white, colours::black);
    label.got_sprite = "lost_power"_sprite;
    label.alpha_decrease = 0.01;
  }
  show_label(world(), {x, y - 20}, "-1 ", colours::white, colours::black).got_sprite = "lost_heart"_sprite;
}

void Player::die() {
  state().xspawn = start.x;
  state().yspawn = start.y;
  become<PlayerDead2>();
}

}  // namespace tolvane
