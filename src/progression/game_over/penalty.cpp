/*
 * Takes the hero's gear and saves at once on creation, so the loss is on file before the hold and
 * the fade, and enters the start room when it is removed.
 */
#include "progression/game_over/penalty.h"

#include "frame/run/ad_pacing.h"
#include "frame/run/game_control.h"
#include "frame/saves/progress_file.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr int hold_frames = 180;

// What is left is what the permanent upgrades give. A shield is lost in place of all the rest.
void take_equipment(GlobalState& state) {
  if (!state.got_protection) {
    state.current_weapon = WeaponKind::dagger;
    state.current_power = 1 + state.level_of(UpgradeRow::PowerUp);
    state.see_secret = state.level_of(UpgradeRow::MagicGlasses) > 0;
    state.bleed = state.speed_up = state.barrier = false;
  }
  state.got_protection = state.level_of(UpgradeRow::StartShield) > 0;
}

}  // namespace

void FadeInToStartGameover::create() {
  depth = depths::fade - 3;
  state().pause = true;
  state().gem_reward = false;
  count_ad_chance(game());
  take_equipment(state());
  mobile_savegame(game());
  alarm[hold_timer].set(hold_frames);
}

void FadeInToStartGameover::step() {
  // The hold is tested first, so the darkening starts only after 180 frames. Once it is dark, the
  // lines below run again each frame until no video is showing.
  if (alarm[hold_timer].running() || !darken_to(1)) return;
  services().ads.remove_banner();
  show_interstitial_if_due(game(), AdShownOn::ios_only);
  if (!state().showing_video) remove();
}

void FadeInToStartGameover::destroy() {
  uncover_next_room(game());
  game().enter(RoomId::start);
}

}  // namespace tolvane
