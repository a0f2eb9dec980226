/*
 * Keeps a target's hit points: hurt() lowers them and starts the red flash, and begin_step()
 * removes the target once none are left.
 */
#include "hero/target.h"

namespace tolvane {
namespace {
constexpr int hurt_flash_frames = 5;
}

void Target::fill_hit_points(HitPoints hit_points) {
  enemy_hp = enemy_max_hp = state().retro ? hit_points.retro : hit_points.normal;
}

void Target::hurt(int damage) {
  enemy_hp -= damage;
  got_hurt = true;
  alarm[hurt_timer].set(hurt_flash_frames);
}

void Target::begin_step() {
  draw_color = got_hurt ? colours::red : colours::white;
  if (enemy_hp <= 0) remove();
}

}  // namespace tolvane
