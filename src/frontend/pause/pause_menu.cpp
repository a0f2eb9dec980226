/*
 * Freezes the level behind a picture of itself while the menu is open and wakes it when the menu
 * is destroyed. PauseMenu holds the freezing, the candle clock and the way back to the hub.
 * PauseMenuMobile adds the banner and turns a tap into an item number in mpos, on which
 * pause_menu_mobile_confirm then acts. Drawing and tap testing both use item_box, so a picture and
 * its touch area move together.
 */
#include "frontend/pause/pause_menu.h"

#include "frame/fades/return_to_hub.h"
#include "frame/hud/hud.h"
#include "frame/run/ad_pacing.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int first_candle_delay = 10;  // frames
constexpr Vec anchor_offset{0, 240};    // from the view's corner

// From the view's corner.
constexpr int item_count = 4;
constexpr Vec first_item{50, 190};
constexpr Vec item_size{188, 44};
constexpr double item_spacing = 60;
constexpr Vec effects_holder{260, 261};
constexpr Vec music_holder{260, 321};

// In the order of PauseMenuMobile::Item, because one index picks the picture, the touch box and,
// through mpos, the action.
constexpr SpriteId lit_items[item_count] = {"menu_continue_on"_sprite, "menu_effects_on"_sprite, "menu_music_on"_sprite,
                                            "menu_quit_on"_sprite};

// Item 2, for instance, begins at y 190 + 2 * 60 = 310 and is 44 high, so it ends at 354, with 16
// px to spare before item 3 at 370.
constexpr Box item_box(int item) { return Box::at(first_item + Vec{0, item_spacing * item}, item_size); }

}  // namespace

void PauseMenu::create() {
  move_to(view_corner() + anchor_offset);
  alarm[candle_timer].set(first_candle_delay);
  // The HUD is left out of the picture: the touch HUD sleeps with the level, and the large one draws itself on top.
  HudBase* hud = world().single<HudBase>();
  // The old visibility is kept and put back after the freeze, so a HUD that was already hidden
  // stays hidden.
  const bool hud_shown = hud && hud->visible;
  if (hud) hud->visible = false;
  freeze_scene({"Hud"_kind, "MobileController"_kind});
  if (hud) hud->visible = hud_shown;
}

void PauseMenu::stop_rumble() { game().system().rumble(0, 0); }

void PauseMenu::alarm_0() {
  alarm[candle_timer].set(candle_period);
  candle_imagespd = next_candle_frame(candle_imagespd);
}

void PauseMenu::destroy() { world().thaw_all(); }

void PauseMenu::quit_to_hub() {
  // From here on PauseMenuMobile::step ignores taps, so nothing else can be chosen while the hub
  // is on its way.
  quitting = true;
  spawn_unless_present<FadeInToStart>();
  world().audio().stop_group(SoundGroup::music);
  state().got_key = false;
  count_ad_chance(game());
  show_interstitial_if_due(game());
}

void PauseMenuMobile::create() {
  PauseMenu::create();
  stop_rumble();
  services().ads.add_banner(0);
}

void PauseMenuMobile::destroy() {
  services().ads.hide_banner();
  // This override replaces the base's, so without this call the room would stay frozen.
  PauseMenu::destroy();
}

void PauseMenuMobile::step() {
  if (quitting || !input().pointer_pressed()) return;
  const Vec at = input().pointer() - view_corner();
  for (int item = 0; item < item_count; ++item) {
    if (!item_box(item).contains(at)) continue;
    mpos = item;
    // At the volume from before the tap, also when the tap turns the effects off.
    world().audio().play_at("click"_sound, state().effect_volume.gain());
    return pause_menu_mobile_confirm();
  }
}

void PauseMenuMobile::pause_menu_mobile_confirm() {
  switch (static_cast<Item>(mpos)) {
    case Item::resume: return resume();
    case Item::effects: state().effect_volume = state().effect_volume.next(); break;
    case Item::music: state().music_volume = state().music_volume.next(); break;
    case Item::quit: return quit_to_hub();
  }
}

void PauseMenuMobile::draw_card(Canvas& canvas) const {
  const Vec corner = view_corner();
  for (int item = 0; item < item_count; ++item) {
    canvas.draw_sprite(lit_items[item], static_cast<int>(state().language), corner + item_box(item).corner());
  }
  draw_volume_candles(canvas, corner + effects_holder, state().effect_volume, candle_imagespd);
  draw_volume_candles(canvas, corner + music_holder, state().music_volume, candle_imagespd);
}

}  // namespace tolvane
