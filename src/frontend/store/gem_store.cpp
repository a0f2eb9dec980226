/*
 * Runs the gem store in three phases: the veil darkens, the menu fades in and takes taps, and the
 * exit fades both out and removes the overlay. A tapped pack first pulses, and buygems is called
 * when it is back at its normal size. A credited purchase skips the fade through
 * close_after_purchase. Both ways end in destroy, which tells the hub how many gems fly in.
 */
#include "frontend/store/gem_store.h"

#include "frame/run/ad_pacing.h"
#include "frame/saves/saving_icon.h"
#include "frontend/store/purchases.h"
#include "progression/hub/level_select.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

// Opacity, and its change in a frame.
constexpr double darkest_veil = 0.9;
constexpr double veil_pace = 0.04;
constexpr double menu_pace = 0.05;

constexpr double largest_pulse = 1.2;
constexpr double pulse_pace = 0.02;

constexpr int pack_count = std::size(gem_packs);
constexpr Box exit_button{458, 458, 566, 498};
constexpr Vec exit_picture{459, 460};

// Three packs to a row: pack 4 is in column 1 of row 1, so its corner is at 256 + 192 = 448 and 80
// + 192 = 272.
constexpr Box pack_box(int index) { return Box::at({256.0 + 192 * (index % 3), 80.0 + 192 * (index / 3)}, {128, 128}); }

}  // namespace

void GemStoreOverlay::create() {
  depth = depths::card;
  state().pause = true;
}

void GemStoreOverlay::step() {
  switch (phase) {
    case Phase::dimming:
      alpha = approach(alpha, darkest_veil, veil_pace);
      if (at_least(alpha, darkest_veil)) phase = Phase::open;
      break;
    case Phase::open:
      menu_alpha = approach(menu_alpha, 1, menu_pace);
      if (input().pointer_pressed()) take_tap(input().pointer_on_gui());
      break;
    case Phase::closing:
      alpha = approach(alpha, 0, veil_pace);
      menu_alpha = approach(menu_alpha, 0, veil_pace);
      // Waits for both fades: at 0.04 a frame the veil needs about 23 frames from 0.9 and a full
      // menu 25.
      if (at_most(alpha, 0) && at_most(menu_alpha, 0)) remove();
      break;
  }
  run_pulse();
}

void GemStoreOverlay::take_tap(Vec at) {
  if (exit_button.contains(at) && at_least(menu_alpha, 1)) {
    phase = Phase::closing;
    play("click"_sound);
  }
  // A second tap during a pulse would change shop_index, which run_pulse reads at the end to know
  // what to buy. MobileController sets shop_action while the store is busy.
  if (pulse != Pulse::none || shop_action) return;
  for (int index = 0; index < pack_count; ++index) {
    if (!pack_box(index).contains(at)) continue;
    shop_index = index;
    pulse = Pulse::growing;
    play("click"_sound);
  }
}

// Growing by 0.2 at 0.02 a frame takes about 10 frames, and shrinking as many. pulse returns to
// none in the same frame that calls buygems, so one tap starts one purchase.
void GemStoreOverlay::run_pulse() {
  if (pulse == Pulse::growing) {
    if (at_least(myscale, largest_pulse)) pulse = Pulse::shrinking;
    myscale = approach(myscale, largest_pulse, pulse_pace);
  } else if (pulse == Pulse::shrinking && above(myscale, 1)) {
    myscale = approach(myscale, 1, pulse_pace);
  } else if (pulse == Pulse::shrinking) {
    pulse = Pulse::none;
    buygems(game(), shop_index);
  }
}

void GemStoreOverlay::close_after_purchase(int gems_flying_in) {
  // Stored before the removal, because destroy passes it on; after a plain exit it is still 0.
  bgem_count = gems_flying_in;
  remove();
}

void GemStoreOverlay::draw_gui(Canvas& canvas) const {
  canvas.draw_veil(alpha);
  const SpriteId sheet = runs_on_ios(game()) ? "gem_packs_ios"_sprite : "gem_packs"_sprite;
  for (int index = 0; index < pack_count; ++index) {
    const double scale = index == shop_index ? myscale : 1;
    canvas.draw_sprite(sheet, index, pack_box(index).centre(), {.scale = {scale, scale}, .alpha = menu_alpha});
  }
  canvas.draw_sprite("exit_upg"_sprite, static_cast<int>(state().language), exit_picture, {.alpha = menu_alpha});
  if (shop_action) draw_saving_icon(canvas, world());
}

void GemStoreOverlay::destroy() {
  if (auto* hub = world().single<LevelSelect>()) hub->store_closed(bgem_count);
}

}  // namespace tolvane
