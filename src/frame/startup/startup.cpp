/*
 * Takes the game from the logo to the title menu, and sizes the view for a display. Logo waits,
 * fades in and out, and enters the next room as it is destroyed. AudioLoader waits for both its
 * alarm and the music, and opens the title menu in the same way.
 */
#include "frame/startup/startup.h"

#include <algorithm>
#include <cmath>

#include "frame/fades/fades.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int logo_wait_frames = 60;
constexpr double logo_pace = 0.01;  // opacity a frame
constexpr int title_wait_frames = 180;
constexpr Vec title_menu_place{32, 320};

}  // namespace

void mobile_resolution(Game& game) {
  const Vec display = game.system().device().display_size;
  // The shorter side sets the scale for both, so the display's proportions are kept. The limit of
  // 1 keeps a small display from being enlarged.
  const double shrink = std::min(1.0, display.x < display.y ? gui_size.x / display.x : gui_size.y / display.y);
  const Vec view = display * shrink;
  // The tolerance keeps a product that rounding left just under a whole number from losing a
  // pixel.
  game.set_scrolling_view_size({std::floor(view.x + tolerance), std::floor(view.y + tolerance)});
}

void Logo::create() {
  state().saveid = state().loadid = 0;
  world().audio().load_group(SoundGroup::music);
  alarm[wait].set(logo_wait_frames);
}

void Logo::step() {
  if (alarm[wait].running()) return;
  // Climbs from 0.02 to 1 in about 98 steps, then sinks to 0 in about 100, where the logo is
  // removed.
  alpha = approach(alpha, alpha_increase ? 1 : 0, logo_pace);
  if (at_least(alpha, 1)) alpha_increase = false;
  if (at_most(alpha, 0)) remove();
}

void Logo::draw(Canvas& canvas) const {
  canvas.draw_sprite("logo"_sprite, 0, world().room_size() / 2, {.scale = {2, 2}, .alpha = alpha});
}

void Logo::destroy() { game().enter(game().edition().is_phone() ? RoomId::consent : RoomId::menu); }

void AudioLoader::create() {
  world().audio().load_group(SoundGroup::effects);
  world().remove_every(kind_of<Fadeout>);
  spawn<Fadeout>();
  alarm[wait].set(title_wait_frames);
}

void AudioLoader::step() {
  if (!alarm[wait].running() && world().audio().is_loaded(SoundGroup::music)) remove();
}

void AudioLoader::destroy() {
  if (game().room_id() == RoomId::menu) world().spawn(game().edition().title_menu, title_menu_place);
}

}  // namespace tolvane
