/*
 * Holds the groundwork shared by the title menus, then the touch menu built on it. The shared part
 * clears away the last run, reads the pad and stick, keeps the candles moving and owns the page
 * flags, the cursor and the sampled keys, which a menu's step fills through sample_keys before it
 * calls move_cursor. TitleMenuMobile sends both taps and keys through menu_mobile_confirm, which
 * acts on the cursor's row. Its drawing and its tap boxes are measured from the same anchor, so
 * they stay together when the page changes.
 */
#include "frontend/title/title_menu.h"

#include "frame/fades/fades.h"
#include "frame/run/camera.h"
#include "frame/run/rogue_rooms.h"
#include "frame/saves/options_files.h"
#include "frame/saves/saving_icon.h"
#include "frame/scenery/sky.h"
#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int music_delay = 5;  // frames
constexpr int grid_candle_period = 8;
constexpr int startup_hold_frames = 20;
constexpr int saving_hold_frames = 20;

// The anchor of each page: from the middle of the room, and down.
constexpr double main_page_left = 116;
constexpr double options_page_left = 220;
constexpr double page_top = 296;

// From the anchor.
constexpr double items_left = 50;
constexpr double main_item_spacing = 72;
constexpr double options_item_spacing = 48;
constexpr Vec language_name{260, 0};
// Each holder stands 11 below its row: Effects is row 1, 48 + 11 = 59, and Music row 2, 96 + 11 =
// 107. A change of options_item_spacing has to be carried over by hand.
constexpr Vec effects_holder{260, 59};
constexpr Vec music_holder{260, 107};

constexpr int main_item_count = 2;
constexpr int options_item_count = 4;

constexpr ItemPictures main_items[main_item_count] = {start_pictures, options_pictures};
constexpr ItemPictures options_items[options_item_count] = {{"menu_language"_sprite, "menu_language_on"_sprite},
                                                            {"menu_effects"_sprite, "menu_effects_on"_sprite},
                                                            {"menu_music"_sprite, "menu_music_on"_sprite},
                                                            back_pictures};

}  // namespace

void TitleMenu::create() {
  game().end_run();
  world().remove_every(kind_of<Rain>);
  world().audio().stop_group(SoundGroup::music);
  // The mode of the last run must not reach the next one, since a menu without mode rows, like the
  // touch one, does not set these.
  state().retro = state().rogue = false;
  spawn<RogueRoomRoll>(position());
  state().gamepad = input().pad_connected();
  state().guid_str.clear();
  alarm[music_timer].set(music_delay);
  alarm[grid_candle_timer].set(grid_candle_period);
  alarm[volume_candle_timer].set(candle_period);
}

void TitleMenu::begin_step() {
  // Asked again here and not just in create, so a pad plugged in or pulled out is noticed while
  // the menu is open.
  state().gamepad = input().pad_connected();
  tilt = stick_tilt(input(), state().gamepad);
}

void TitleMenu::alarm_0() { world().audio().loop("titlescreen"_sound); }

void TitleMenu::tick(int timer, int& frame) {
  // The alarm is set again each time, or the candles would stop after one change.
  alarm[timer].set(timer == grid_candle_timer ? grid_candle_period : candle_period);
  frame = next_candle_frame(frame);
}

void TitleMenu::sample_keys() { keys = MenuKeys::sample(input(), state().gamepad, pad); }

// One page is named, so one flag at most is true afterwards. The row is taken as given, without a
// click or a check, and so must exist on that page.
void TitleMenu::open_page(Page page, int item) {
  main_menu = page == Page::main;
  in_options = page == Page::options;
  diff_select = page == Page::modes;
  in_quit = page == Page::quit;
  in_controls = page == Page::controls;
  in_rankings = page == Page::rankings;
  in_upgrade = page == Page::skills;
  cursor_.mpos = item;
}

bool TitleMenu::move_cursor(int item_count) {
  const int move = keys.down - keys.up + static_cast<int>(tilt.y);
  if (!cursor_.move(move, item_count)) return false;
  play_click();
  return true;
}

void TitleMenu::play_click() { play("click"_sound); }

Language TitleMenu::first_language(std::string_view code) {
  const Language language = language_of_code(code);
  // Leans on the order of Language: whatever comes after german falls back to english.
  return language <= Language::german ? language : Language::english;
}

void TitleMenu::draw_picture_options(Canvas& canvas, Vec anchor, bool all_lit) const {
  const int frame = static_cast<int>(state().language);
  for (int item = 0; item < options_item_count; ++item) {
    const SpriteId picture = options_items[item].lit_if(all_lit || item == cursor());
    canvas.draw_sprite(picture, frame, anchor + Vec{items_left, options_item_spacing * item});
  }
  canvas.draw_sprite("menu_lang"_sprite, frame, anchor + language_name);
  draw_volume_candles(canvas, anchor + effects_holder, state().effect_volume, candle_imagespd);
  draw_volume_candles(canvas, anchor + music_holder, state().music_volume, candle_imagespd);
}

void TitleMenuMobile::create() {
  state().language = first_language(game().system().device().language);
  state().profile = KeyboardProfile::s_jumps;
  state().vibration = false;
  state().effect_volume = Volume{2};
  state().music_volume = Volume{5};
  for (Instance& icon : world().every("TwitterIcon"_kind)) icon.visible = true;
  mobile_load_options(game());
  TitleMenu::create();
  alarm[startup_hold].set(startup_hold_frames);
}

Vec TitleMenuMobile::anchor() const {
  // The options page starts further left: in a room 960 wide its anchor is at 480 - 220 = 260, the
  // main page's at 480 - 116 = 364. The result follows in_options, so it shifts as soon as that
  // flag does.
  return {world().room_size().x / 2 - (in_options ? options_page_left : main_page_left), page_top};
}

void TitleMenuMobile::step() {
  sample_keys();
  if (holding()) return;

  if (input().pointer_pressed()) take_tap(input().pointer());
  // After start_game main_menu is false, so a confirm key in the same step would be taken for an
  // options row by a menu already removed.
  if (!alive() || holding()) return;  // started, or just saved

  move_cursor(in_options ? options_item_count : main_item_count);
  if (in_options) {
    const int way = keys.right - keys.left + static_cast<int>(tilt.x);
    if (cursor_.mpos == static_cast<int>(OptionsItem::effects))
      state().effect_volume = stepped(state().effect_volume, way);
    if (cursor_.mpos == static_cast<int>(OptionsItem::music)) state().music_volume = stepped(state().music_volume, way);
    if (keys.cancel) return leave_options();
  }
  if (main_menu && state().gamepad && input().pressed(PadButton::face4)) services().xbox.show_account_picker(0);

  if (keys.confirm) {
    world().remove_every(kind_of<Fadeout>);
    menu_mobile_confirm();
  }
}

void TitleMenuMobile::take_tap(Vec at) {
  const Vec corner = anchor() + Vec{items_left, 0};
  const auto size_of = [&](SpriteId sprite) {
    const Sprite* picture = world().content().find(sprite);
    return picture ? picture->size : Vec{};
  };
  const int count = in_options ? options_item_count : main_item_count;
  for (int item = 0; item < count; ++item) {
    // The main page's boxes are all as high as Start.
    const Vec size = in_options ? size_of(options_items[0].plain)
                                : Vec{size_of(main_items[item].plain).x, size_of(main_items[0].plain).y};
    const double spacing = in_options ? options_item_spacing : main_item_spacing;
    if (!strictly_inside(Box::at(corner + Vec{0, spacing * item}, size), at)) continue;
    // Confirm reads the cursor, so it is set first; returning then ends the loop, whose count
    // belongs to a page that may have been left.
    cursor_.mpos = item;
    return menu_mobile_confirm();
  }
}

void TitleMenuMobile::menu_mobile_confirm() {
  // Whatever is not the main page is taken for options, so one of the two flags has to be true
  // when this is called.
  if (main_menu) {
    if (cursor_.mpos == static_cast<int>(MainItem::start)) return start_game();
    return open_options();
  }
  switch (static_cast<OptionsItem>(cursor_.mpos)) {
    case OptionsItem::language: state().language = next_language(state().language); break;
    case OptionsItem::effects:
      state().effect_volume = state().effect_volume.next();
      play_click();
      break;
    case OptionsItem::music:
      state().music_volume = state().music_volume.next();
      play_click();
      break;
    case OptionsItem::back: leave_options(); break;
  }
}

void TitleMenuMobile::start_game() {
  main_menu = false;
  spawn<FadeIn>(anchor());
  world().spawn(game().edition().hud, anchor());
  spawn<Camera>(anchor());
  remove();
}

void TitleMenuMobile::open_options() {
  main_menu = false;
  in_options = true;
  cursor_.mpos = static_cast<int>(OptionsItem::language);
}

void TitleMenuMobile::leave_options() {
  // Flags and cursor are put back before the save, and the hold then keeps a repeated key or tap
  // from acting for 20 frames.
  in_options = false;
  main_menu = true;
  cursor_.mpos = static_cast<int>(MainItem::start);
  mobile_save_options(game());
  alarm[saving_hold].set(saving_hold_frames);
}

void TitleMenuMobile::draw(Canvas& canvas) const {
  if (alarm[startup_hold].running()) return;
  const int frame = static_cast<int>(state().language);
  const Vec corner = anchor() + Vec{items_left, 0};
  if (main_menu) {
    for (int item = 0; item < main_item_count; ++item) {
      canvas.draw_sprite(main_items[item].lit, frame, corner + Vec{0, main_item_spacing * item});
    }
    return;
  }
  draw_picture_options(canvas, anchor(), true);
}

// The icon shows during the startup hold too, when draw leaves the page blank.
void TitleMenuMobile::draw_end(Canvas& canvas) const {
  if (holding()) draw_saving_icon(canvas, world());
}

}  // namespace tolvane
