/*
 * Runs a title menu whose page flags, set through open_page, decide how many rows the cursor has,
 * what confirm does and what is drawn. create puts in default settings, asks for the saved options
 * and starts a hold; step samples the keys but goes no further while a hold runs. Leaving the
 * options saves them and starts a second, shorter hold. Choosing a mode writes it into the shared
 * state, spawns the fade and removes the menu.
 */
#include "frontend/title/console_title_menu.h"

#include <span>

#include "frame/fades/fades.h"
#include "frame/saves/options_files.h"
#include "frame/saves/save_group.h"
#include "frame/saves/saving_icon.h"
#include "frame/saves/upgrade_file.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr Vec place{32, 256};
constexpr int startup_hold_frames = 120;
constexpr int saving_hold_frames = 90;

constexpr int main_count = 3;
constexpr int row_count = 4;  // of the options and mode pages

// In the order of MainItem, since the cursor serves both as the index here and as the enum's
// value.
constexpr ItemPictures main_items[main_count] = {
    start_pictures, options_pictures, {"menu_quit_title"_sprite, "menu_quit_title_on"_sprite}};
constexpr ItemPictures mode_items[row_count] = {{"menu_normal"_sprite, "menu_normal_on"_sprite},
                                                {"menu_retro"_sprite, "menu_retro_on"_sprite},
                                                {"menu_hardcore"_sprite, "menu_hardcore_on"_sprite},
                                                back_pictures};

// From the menu's place.
constexpr double items_left = 50;
constexpr double main_spacing = 72;
constexpr Vec pad_controls{500, -64};
constexpr Vec mode_picture{280, 0};

}  // namespace

void TitleMenuConsole::create() {
  // These defaults go in before options_load, so that what it brings replaces them and not the
  // other way round.
  state().language = first_language(game().system().device().language);
  state().profile = KeyboardProfile::s_jumps;
  state().vibration = false;
  state().effect_volume = Volume{2};
  state().music_volume = Volume{5};
  move_to(place);
  options_load(game());
  state().upgrade = upgrade_DB();
  TitleMenu::create();
  alarm[startup_hold].set(startup_hold_frames);
}

void TitleMenuConsole::step() {
  sample_keys();
  if (holding()) return;

  move_cursor(main_menu ? main_count : row_count);
  if (in_options) {
    // Opposite keys cancel out, and the cast drops fractions: right with a tilt of 0.6 gives 1,
    // right with a full tilt gives 2.
    const int way = keys.right - keys.left + static_cast<int>(tilt.x);
    if (cursor() == static_cast<int>(OptionsItem::effects)) state().effect_volume = stepped(state().effect_volume, way);
    if (cursor() == static_cast<int>(OptionsItem::music)) state().music_volume = stepped(state().music_volume, way);
  }
  // Cancel returns before confirm is looked at, so a frame with both only goes back; on the main
  // page it does nothing and the step goes on.
  if (keys.cancel) {
    if (in_options) return leave_options();
    if (diff_select) return open_page(Page::main, static_cast<int>(MainItem::start));
  }
  if (main_menu && state().gamepad && input().pressed(PadButton::face4)) services().xbox.show_account_picker(0);
  if (keys.confirm) {
    world().remove_every(kind_of<Fadeout>);
    menu_title2_confirm();
  }
}

void TitleMenuConsole::menu_title2_confirm() {
  // The page must be settled first, as one cursor number means something else on each: 1 is
  // Effects, Retro or Options.
  if (in_options) return confirm_options();
  if (diff_select) return confirm_mode();
  switch (static_cast<MainItem>(cursor())) {
    case MainItem::start: return open_page(Page::modes, static_cast<int>(ModeItem::normal));
    case MainItem::options: return open_page(Page::options, static_cast<int>(OptionsItem::language));
    case MainItem::quit: return game().system().quit();
  }
}

void TitleMenuConsole::confirm_options() {
  switch (static_cast<OptionsItem>(cursor())) {
    case OptionsItem::language: state().language = next_language(state().language); break;
    case OptionsItem::effects: state().effect_volume = state().effect_volume.next(); break;
    case OptionsItem::music: state().music_volume = state().music_volume.next(); break;
    case OptionsItem::back: return leave_options();
  }
}

// Back and cancel both end here, so either way out saves. The hold stops step from taking input
// for 90 frames, whether or not an answer has come.
void TitleMenuConsole::leave_options() {
  open_page(Page::main, static_cast<int>(MainItem::start));
  options_save(game());
  alarm[saving_hold].set(saving_hold_frames);
}

void TitleMenuConsole::confirm_mode() {
  const auto mode = static_cast<ModeItem>(cursor());
  if (mode == ModeItem::back) return open_page(Page::main, static_cast<int>(MainItem::start));
  world().reseed_from_clock();
  // Both flags are written for each mode, so none lingers from an earlier choice: Normal gives
  // false and false, Retro true and false, Hardcore false and true.
  state().retro = mode == ModeItem::retro;
  state().rogue = mode == ModeItem::hardcore;
  spawn<FadeIn>(position());
  // Hardcore starts from nothing bought; the others take up the saved upgrades while the screen darkens.
  if (state().rogue) {
    state().upgrade = upgrade_DB();
  } else {
    spawn<DbLoad>(position());
  }
  remove();
}

void TitleMenuConsole::async_save_load(const Answer& answer) {
  // A failed save is only logged; the hold runs out all the same.
  if (!take_save_answer(game(), answer)) take_options_answer(game(), answer);
}

void TitleMenuConsole::draw(Canvas& canvas) const {
  if (alarm[startup_hold].running()) return;
  const int frame = static_cast<int>(state().language);
  if (in_options) {
    draw_picture_options(canvas, position(), false);
    canvas.draw_sprite("menu_controls"_sprite, frame, position() + pad_controls);
    return;
  }
  const std::span<const ItemPictures> items = main_menu ? std::span<const ItemPictures>(main_items) : mode_items;
  for (int item = 0; item < static_cast<int>(items.size()); ++item) {
    const Vec at = position() + Vec{items_left, main_spacing * item};
    canvas.draw_sprite(items[item].lit_if(item == cursor()), frame, at);
  }
  // The cursor doubles as the picture's frame, 0 to 2 for the three modes; Back would ask for
  // frame 3.
  if (diff_select && cursor() != static_cast<int>(ModeItem::back)) {
    canvas.draw_sprite("menu_diff"_sprite, cursor(), position() + mode_picture);
  }
}

void TitleMenuConsole::draw_end(Canvas& canvas) const {
  if (holding()) draw_saving_icon(canvas, world());
}

}  // namespace tolvane
