/*
 * Runs the pause menus that are worked by keys, pad and stick. `KeyPauseMenu` holds the behaviour:
 * `begin_step` reads the stick, and `step` then moves the cursor, changes volumes and handles
 * cancel, confirm and the closing keys, in that order. `in_menu` and `in_quit` say which page is
 * shown, and both pages share the cursor `mpos`. The two derived menus add the drawing, as text or
 * as pictures. `PauseBackdrop` freezes the room and opens the text menu, which removes it again on
 * closing.
 */
#include "frontend/pause/keyboard_pause_menus.h"

#include "frame/fonts.h"
#include "frame/saves/options_files.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

// Must match the number of entries in `Item`, as `answer_count` must for `QuitItem`.
constexpr int item_count = 4;
constexpr int answer_count = 2;

// The text menu, on the GUI layer, from its top.
constexpr Vec text_menu_place{48, 320};
// In the order of `Item`, since `mpos` both picks the row here and is cast to `Item` on
// confirming.
constexpr TextId text_items[item_count] = {"pause.continue"_text, "pause.effect_volume"_text, "pause.music_volume"_text,
                                           "pause.quit"_text};
constexpr TextId text_answers[answer_count] = {"pause.yes"_text, "pause.no"_text};
constexpr Vec first_text_item{68, 20};
constexpr double text_item_spacing = 40;
constexpr double text_holder_left = 300;  // clear of the longest item
// Lifts a holder's top-left corner so that it is centred on its row: the effects row lies 20 + 40
// = 60 below the menu's top, so its holder starts at 42.
constexpr double holder_half_height = 18;
constexpr Vec text_question{60, 62};
constexpr Vec first_text_answer{68, 112};
constexpr double text_answer_spacing = 32;
constexpr double coin_left = 40;

// The picture menu, in the room, from the view's corner.
constexpr SpriteId sprite_items[item_count][2] = {{"menu_continue"_sprite, "menu_continue_on"_sprite},
                                                  {"menu_effects"_sprite, "menu_effects_on"_sprite},
                                                  {"menu_music"_sprite, "menu_music_on"_sprite},
                                                  {"menu_quit"_sprite, "menu_quit_on"_sprite}};
// The second picture of each pair is the chosen one; the drawing code picks it with `answer ==
// mpos`.
constexpr SpriteId sprite_answers[answer_count][2] = {{"menu_yes"_sprite, "menu_yes_on"_sprite},
                                                      {"menu_no"_sprite, "menu_no_on"_sprite}};
constexpr Vec first_sprite_item{50, 290};
constexpr double sprite_item_spacing = 48;
// Tied to the item spacing: the effects item is at 290 + 48 = 338 and the music item at 386, and
// each holder sits 9 lower. A change of spacing has to move both holders.
constexpr Vec effects_holder{260, 347};
constexpr Vec music_holder{260, 395};
constexpr Vec sprite_question{50, 338};
constexpr Vec first_sprite_answer{50, 386};
constexpr double sprite_answer_spacing = 50;

}  // namespace

void KeyPauseMenu::create() {
  PauseMenu::create();
  opened_on = world().frame();
}

// The stick is read once here; `step` uses its vertical part for the cursor and its sideways part
// for the volumes.
void KeyPauseMenu::begin_step() {
  PauseMenu::begin_step();
  tilt = stick_tilt(input(), state().gamepad);
}

void KeyPauseMenu::step() {
  // Without this the Escape that opened the menu would close it in the same frame.
  if (world().frame() == opened_on) return;
  const MenuKeys keys = MenuKeys::sample(input(), state().gamepad, pad);
  move(keys);
  // Comes after the move, so it acts on the row just reached, and before cancel, so a change made
  // in the same frame is in place when `cancelled` saves the volumes.
  if (in_menu) adjust(keys);
  if (keys.cancel) {
    if (in_menu) {
      // Must come before `resume`, as this is where a menu saves its options. Closing by Start or
      // by Continue does not call it.
      cancelled();
      return resume();
    }
    // The pad's cancel button ends here, back on the items. Escape also meets the last test of
    // this method and closes the menu altogether.
    show_items();
  }
  if (keys.confirm) {
    pause_menu_confirm();
    // Confirming may have closed this menu, and the closing keys below must not then act on it a
    // second time.
    if (!alive()) return;
  }
  // Start is read whether or not the pad was there at the start of the frame.
  if (input().pressed(KeyCode::escape) || input().pressed(PadButton::start)) resume();
}

void KeyPauseMenu::move(const MenuKeys& keys) {
  MenuCursor cursor{mpos};
  // Keys and stick add up: Down and Up together cancel out in silence, while Down with the stick
  // pushed down asks for two steps, which from item 1 leads to item 3.
  if (!cursor.move(keys.down - keys.up + static_cast<int>(tilt.y), in_menu ? item_count : answer_count)) return;
  mpos = cursor.mpos;
  play("click"_sound);
}

// Does nothing on the rows for Continue and Quit. A key and the stick pointing the same way count
// as one step, and right with left in one frame undo each other, even across the wrap from full to
// silence.
void KeyPauseMenu::adjust(const MenuKeys& keys) {
  Volume* volume = mpos == static_cast<int>(Item::effects) ? &state().effect_volume
                   : mpos == static_cast<int>(Item::music) ? &state().music_volume
                                                           : nullptr;
  if (!volume) return;
  if (keys.right || tilt.x > 0) *volume = volume->next();
  if (keys.left || tilt.x < 0) *volume = volume->previous();
}

// On a volume row confirming works like a step to the right, so repeated presses go up to full,
// then to silence and round again.
void KeyPauseMenu::pause_menu_confirm() {
  if (in_quit) {
    if (mpos == static_cast<int>(QuitItem::yes)) return quit_to_title();
    return show_items();
  }
  switch (static_cast<Item>(mpos)) {
    case Item::resume: return resume();
    case Item::effects: state().effect_volume = state().effect_volume.next(); break;
    case Item::music: state().music_volume = state().music_volume.next(); break;
    case Item::quit:
      in_menu = false;
      in_quit = true;
      mpos = static_cast<int>(QuitItem::no);  // so that a second press at once changes nothing
      break;
  }
}

void KeyPauseMenu::show_items() {
  in_quit = false;
  in_menu = true;
  // The cursor is shared by both pages, so it has to be set anew: No is 1, which on this page
  // would mean the effects row.
  mpos = static_cast<int>(Item::resume);
}

// The level's instances stay frozen and end with the room; the run's own, which would outlive it, go first.
void KeyPauseMenu::quit_to_title() {
  game().end_run();
  world().audio().stop_group(SoundGroup::music);
  game().enter(RoomId::menu);
}

// `draw_gui` takes only `y` from this place. Its horizontal positions are constants of their own,
// so changing the 48 does not shift the text.
void PauseMenuText::create() {
  KeyPauseMenu::create();
  move_to(text_menu_place);
}

void PauseMenuText::step() {
  // Stands before the base's step because that one returns early on the opening frame and may
  // close the menu on a later one.
  if (services().xbox.is_suspending()) services().xbox.suspend();
  KeyPauseMenu::step();
}

void PauseMenuText::cancelled() { save_desktop_options(game(), DesktopOptions::volumes); }

// Clearing the backdrop here, rather than where a key is handled, covers each way of closing that
// destroys the menu.
void PauseMenuText::destroy() {
  KeyPauseMenu::destroy();
  world().remove_every(kind_of<PauseBackdrop>);
}

void PauseMenuText::draw_gui(Canvas& canvas) const {
  if (in_quit) {
    draw_menu_text(canvas, {text_question.x, y + text_question.y}, tr("pause.quit_question"_text), fonts::menu);
    for (int answer = 0; answer < answer_count; ++answer) {
      const Vec at{first_text_answer.x, y + first_text_answer.y + text_answer_spacing * answer};
      draw_menu_text(canvas, at, tr(text_answers[answer]), fonts::menu2);
    }
    // Returning here keeps the items and the volume candles off the question page.
    return draw_coin_cursor(canvas, {coin_left, y + first_text_answer.y + text_answer_spacing * mpos});
  }
  for (int item = 0; item < item_count; ++item) {
    const Vec at{first_text_item.x, y + first_text_item.y + text_item_spacing * item};
    draw_menu_text(canvas, at, tr(text_items[item]), fonts::menu2);
  }
  const auto holder = [&](Item item) {
    return Vec{text_holder_left,
               y + first_text_item.y + text_item_spacing * static_cast<int>(item) - holder_half_height};
  };
  draw_volume_candles(canvas, holder(Item::effects), state().effect_volume, candle_imagespd);
  draw_volume_candles(canvas, holder(Item::music), state().music_volume, candle_imagespd);
  draw_coin_cursor(canvas, {coin_left, y + first_text_item.y + text_item_spacing * mpos});
}

void PauseMenuSprite::create() {
  KeyPauseMenu::create();
  stop_rumble();
}

void PauseMenuSprite::draw_card(Canvas& canvas) const {
  const Vec corner = view_corner();
  // The language's number is used as the frame, so each of these pictures needs its frames in the
  // order of `Language`.
  const int frame = static_cast<int>(state().language);
  if (in_quit) {
    canvas.draw_sprite("menu_quit_question"_sprite, frame, corner + sprite_question);
    for (int answer = 0; answer < answer_count; ++answer) {
      const Vec at = corner + first_sprite_answer + Vec{0, sprite_answer_spacing * answer};
      canvas.draw_sprite(sprite_answers[answer][answer == mpos], frame, at);
    }
    return;
  }
  for (int item = 0; item < item_count; ++item) {
    const Vec at = corner + first_sprite_item + Vec{0, sprite_item_spacing * item};
    canvas.draw_sprite(sprite_items[item][item == mpos], frame, at);
  }
  draw_volume_candles(canvas, corner + effects_holder, state().effect_volume, candle_imagespd);
  draw_volume_candles(canvas, corner + music_holder, state().music_volume, candle_imagespd);
}

// The freeze comes first, so that the menu is not yet there to be frozen with the room.
void PauseBackdrop::create() {
  freeze_scene({});
  spawn<PauseMenuText>();
}

void PauseBackdrop::key_pressed(KeyCode key) {
  if (key == KeyCode::enter) restore_scene();
}

}  // namespace tolvane
