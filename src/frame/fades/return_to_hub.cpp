/*
 * Darkens the room, saves, and enters the hub once the veil is black. A game over takes another
 * path: no save, a lighter veil and the show of lost items.
 */
#include "frame/fades/return_to_hub.h"

#include <utility>

#include "frame/run/game_control.h"
#include "frame/saves/progress_file.h"

namespace tolvane {
namespace {
constexpr int save_delay = 5;
constexpr double game_over_veil = 0.7;
}  // namespace

void FadeInToStart::create() {
  state().pause = true;
  alarm[save_timer].set(save_delay);
}

void FadeInToStart::alarm_1() {
  // Asked here rather than in `create`, since the creator sets `is_gameover` only after the spawn.
  if (!is_gameover) mobile_savegame(game());
}

void FadeInToStart::step() {
  if (is_gameover) {
    // `darken_to` stays true on every later frame, so the flag keeps the show from being spawned
    // again.
    if (darken_to(game_over_veil) && !std::exchange(animate_items, true)) world().spawn("LostItemsShow"_kind);
    return;
  }
  // The veil goes on darkening under a video, but the room changes only after it ends.
  if (!darken_to(1) || state().showing_video) return;
  world().remove_every("PauseMenuMobile"_kind);
  remove();
}

void FadeInToStart::destroy() {
  uncover_next_room(game());
  game().enter(RoomId::start);
}

}  // namespace tolvane
