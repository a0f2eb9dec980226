/*
 * Runs the upgrade screen for keys and pad. Each frame `step` takes the edition's keys from
 * `read_keys`, then works either the side menu or the grid. Gems leave `mygem`, copied from the
 * wallet once in `create`, and gather in the chosen row of `state().upgrade`, where a later spend
 * turns a full bar into a level. `mpos` serves menu and grid alike, so `open_menu` and `open_grid`
 * set it afresh along with `in_menu`. One edition saves as the screen closes; the other saves as
 * the grid closes and hears the outcome in `async_save_load`.
 */
#include "progression/upgrades/keyboard_upgrade_screen.h"

#include <string>

#include "frame/effects/dust.h"
#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/saves/save_group.h"
#include "frame/saves/saving_icon.h"
#include "frame/saves/upgrade_file.h"
#include "progression/upgrades/touch_upgrade_screen.h"
#include "progression/upgrades/upgrade_board.h"
#include "progression/upgrades/upgrade_rules.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

using namespace colours;
using namespace upgrade_board;

constexpr int grid_block = 20;    // frames after the grid opens before gems may pour
constexpr int pour_period = 3;    // frames between two pours
constexpr int smallest_pour = 5;  // also whenever the wallet or the bar has less room than the handful due
// Frames between choosing exit on the console and the fade.
constexpr int exit_delay = 20;
// Frames that the console ignores input after a save begins, whether or not an answer comes.
constexpr int save_wait = 120;
constexpr int first_upgrade_trophy = 3;
constexpr int menu_entries = 2;
enum MenuEntry { upgrade_entry, exit_entry };

// Handfuls grow with the pours made while the key is held.
struct Handful {
  int from_count, gems, sparkles;
};
// Must stay in rising order of `from_count` and start at 0, since `handful_at` keeps the last row
// that the count has reached.
constexpr Handful handfuls[] = {{0, 5, 2}, {1, 10, 2}, {10, 15, 3}, {20, 20, 4}, {30, 40, 5}, {40, 100, 6}};

// A count of 12 passes the rows from 0, 1 and 10 and stops short of 20, so it gives 15 gems and 3
// sparkles.
const Handful& handful_at(int count) {
  const Handful* due = &handfuls[0];
  for (const Handful& handful : handfuls) {
    if (count >= handful.from_count) due = &handful;
  }
  return *due;
}

constexpr Vec menu_first_place{20, 112};
constexpr double menu_pitch = 60;
constexpr Vec description_size{234, 200};
constexpr double description_padding = 2;
constexpr double info_top = 380;
constexpr double info_alpha = 0.8;
constexpr Vec info_plate{720, 40};  // dims the board's edge behind the note
constexpr double info_plate_alpha = 0.6;
constexpr double reminder_rise = 96;  // from the room's bottom
constexpr Vec saving_place{1016, 440};

constexpr Colour sparkle_colours[] = {aqua, orange, green};

// Beside a screen on the skills page, else where it stands alone.
constexpr Vec textbox_beside_screen{484, -24};
constexpr Vec textbox_alone{514, 262};

// Key and button together still count as one press, and a 0 or 1 lets the caller subtract opposite
// directions, so that up and down at once cancel out.
int arrows(const Input& input, KeyCode key, PadButton button, bool pad) {
  return input.pressed(key) || (pad && input.pressed(button)) ? 1 : 0;
}

}  // namespace

void KeyboardUpgradeScreen::create() {
  mygem = state().money;
  alarm[candle_timer].set(candle_period);
}

// The alarm runs once for each time it is set, so it must be set again here or the candle would
// stop flickering.
void KeyboardUpgradeScreen::alarm_0() {
  candlespr = (candlespr + 1) % candle_frames;
  alarm[candle_timer].set(candle_period);
}

// Refreshed ahead of `step`, because `read_keys` and the arrows there both go by
// `state().gamepad`.
void KeyboardUpgradeScreen::begin_step() { state().gamepad = input().pad_connected(); }

void KeyboardUpgradeScreen::key_pressed(KeyCode key) {
  if (key == KeyCode::f2) game().system().save_screenshot();
}

void KeyboardUpgradeScreen::step() {
  percent = percent_paid(row());
  const Keys keys = read_keys();
  // Letting go of the spend key sends the next pour back to the smallest handful. This stands
  // before the `can_move` check so that a release is noticed even while input is held back.
  if (!keys.spend) count = 0;
  if (!can_move()) return;

  const Input& in = input();
  const bool pad = state().gamepad;
  const Vec tilt = pad ? in.stick_pushed() : Vec{};
  // The stick's whole part is added to the arrows, so an arrow and the stick pushed the same way
  // together move two steps.
  const int down = arrows(in, KeyCode::down, PadButton::down, pad) - arrows(in, KeyCode::up, PadButton::up, pad) +
                   static_cast<int>(tilt.y);
  const int across = arrows(in, KeyCode::right, PadButton::right, pad) -
                     arrows(in, KeyCode::left, PadButton::left, pad) + static_cast<int>(tilt.x);

  if (in_menu) {
    if (down != 0) move(down);
    if (!keys.spend && !keys.second) return;
    // Returning here keeps the press that opens the grid from also spending in it.
    return mpos == upgrade_entry ? open_grid() : leave_screen();
  }
  if (down != 0 || across != 0) move(columns * down + across);
  // Cancel is looked at before spend, so a frame with both leaves the grid and pours nothing.
  if (keys.cancel) return leave_grid();
  if (keys.spend || keys.second) spend(keys.spend);
}

// A move off the grid is refused, and clicks all the same.
void KeyboardUpgradeScreen::move(int by) {
  play("click"_sound);
  if (in_menu) {
    // Adding `menu_entries` before the second remainder keeps the result from going negative: up
    // from entry 0 gives -1, then 1, which is the exit.
    mpos = ((mpos + by) % menu_entries + menu_entries) % menu_entries;
    return;
  }
  // The limit is the whole grid and not the row, so a step right from the end of one row lands on
  // the start of the next.
  if (mpos + by < 0 || mpos + by >= upgrade_count) return;
  mpos += by;
  if (world().exists(description_kind())) describe();
}

// Does one thing a call: level up, pour one handful, or nothing. Held over many frames, the key
// alternates pours with waits on `pour_timer`, whose ring in `alarm_1` raises `count`. The pours
// at counts 0 to 9 thus come to 5 + 9 x 10 = 95 gems.
void KeyboardUpgradeScreen::spend(bool spend_held) {
  Upgrade& bought = row();
  if (bought.locked || bought.at_maximum()) return;
  // Tested before the pour timer, so a full bar becomes a level without waiting for it. Clearing
  // `count` makes the next level start from small handfuls though the key is still down.
  if (bought.gem_spend >= bought.total_gem) {
    level_up(state().upgrade, static_cast<UpgradeRow>(mpos), price_step);
    count = 0;
    return reward_first_upgrade();
  }
  if (alarm[pour_timer].running()) return;
  // The second key is no held key, so it pours the smallest handful whatever the count.
  int gems = handful_at(spend_held ? count : 0).gems;
  // With 37 gems at count 10 and plenty left to pay, the pours are 15, 15 and then 5, and the last
  // 2 gems stay in the wallet.
  if (mygem < gems || price_left(bought) < gems) gems = smallest_pour;
  if (mygem < gems) return;
  bought.gem_spend += gems;
  mygem -= gems;
  play("walk"_sound);
  sparkle_pour();
  alarm[pour_timer].set(pour_period);
}

void KeyboardUpgradeScreen::open_menu() {
  in_menu = true;
  mpos = upgrade_entry;
  world().remove_every(description_kind());
}

void KeyboardUpgradeScreen::open_grid() {
  in_menu = false;
  mpos = 0;
  // The key that opened the grid may still be down, and this keeps it from pouring at once. The
  // timer is the pours' own, so its ring raises `count` too.
  alarm[pour_timer].set(grid_block);
  describe();
}

// Replaces the box instead of changing its message, so there is one description at a time.
void KeyboardUpgradeScreen::describe() {
  world().remove_every(description_kind());
  auto* box = dynamic_cast<TypewriterBox*>(world().spawn(description_kind(), {-50, -50}));
  // The cast gives null if the edition's description kind is no `TypewriterBox`, and then no
  // message is set.
  if (box) box->message = row().locked ? "" : tr(upgrade_texts(static_cast<UpgradeRow>(mpos)).description);
}

void KeyboardUpgradeScreen::draw(Canvas& canvas) const {
  const int language = static_cast<int>(state().language);
  upgrade_board::draw_cells(canvas, state().upgrade);
  canvas.draw_sprite("upgrade_upg"_sprite, language, menu_first_place);
  canvas.draw_sprite("exit_upg"_sprite, language, menu_first_place + Vec{0, menu_pitch});
  if (in_menu) {
    canvas.draw_sprite("menucandle"_sprite, candlespr, menu_first_place + Vec{0, menu_pitch * mpos});
  } else {
    draw_grid(canvas);
  }
  // Where this is false, the edition draws the same words itself from `draw_gui`.
  if (texts_in_room()) draw_texts(canvas);
}

void KeyboardUpgradeScreen::draw_grid(Canvas& canvas) const {
  canvas.draw_sprite(row().locked ? "upg_candle2"_sprite : "upg_candle"_sprite, candlespr, cell_corner(mpos));
  if (row().locked) return;
  upgrade_board::draw_progress(canvas, row(), percent);
}

void KeyboardUpgradeScreen::draw_texts(Canvas& canvas) const {
  canvas.draw_text(money_place, std::to_string(mygem), {fonts::upgrade3, yellow, 1, Align::right});
  // In the menu `mpos` is a menu entry, so `row()` below would name a cell nobody chose.
  if (in_menu) return;
  if (row().locked) return canvas.draw_text(flavour_place, tr("upgrade.no_skill"_text), {fonts::upgrade2, olive});
  const UpgradeTexts& texts = upgrade_texts(static_cast<UpgradeRow>(mpos));
  canvas.draw_text(name_place, tr(texts.name), {fonts::upgrade, orange});
  canvas.draw_text(flavour_place, tr(texts.flavour), {fonts::upgrade2, olive});
  if (!row().at_maximum()) {
    canvas.draw_text(price_place, std::to_string(price_left(row())), {fonts::upgrade3, yellow});
  }
}

// The run is over once the upgrades are bought: this screen leads to the title.
void GameoverUpgrade::create() {
  // Both go before the base class sets the screen up.
  world().remove_every(kind_of<GameControl>);
  world().remove_every(kind_of<Camera>);
  KeyboardUpgradeScreen::create();
}

// The pad's bottom button or A held spends, and Enter spends a handful a press.
KeyboardUpgradeScreen::Keys GameoverUpgrade::read_keys() const {
  const Input& in = input();
  const bool pad = state().gamepad;
  return {
      .spend = (pad && in.held(PadButton::face1)) || in.held(KeyCode::a) || in.pressed(KeyCode::enter),
      .cancel = (pad && in.pressed(PadButton::face2)) || in.pressed(KeyCode::escape) || in.pressed(KeyCode::s) ||
                in.pressed(KeyCode::space),
  };
}

ObjectKind GameoverUpgrade::description_kind() const { return kind_of<UpgText>; }

void GameoverUpgrade::leave_grid() { open_menu(); }

void GameoverUpgrade::leave_screen() {
  // Levels bought since the screen opened are kept by this call, as leaving the grid on the
  // desktop saves nothing.
  save_db(game());
  spawn_unless_present<FadeInEnd>();
  world().audio().stop_group(SoundGroup::music);
  remove();
}

// `spend` calls this at each level-up, not just the first.
void GameoverUpgrade::reward_first_upgrade() { services().steam.unlock("ach_first_upgrade"); }

// The note stands under the grid whether the side menu or the grid is open. The GUI layer is the same size windowed
// and full screen, so one layout serves both.
void GameoverUpgrade::draw_gui(Canvas& canvas) const {
  draw_texts(canvas);
  const double middle = world().room_size().x / 2;
  canvas.draw_rectangle(Box::at({middle - info_plate.x / 2, info_top - 4}, info_plate), {black, info_plate_alpha});
  canvas.draw_text({middle, info_top}, tr("upgrade.spend_before_leaving"_text),
                   {fonts::upgrade3, orange, info_alpha, Align::centre});
}

// The console opens straight on the grid, and the pad's right button spends.
void GameoverUpgrade2::create() {
  KeyboardUpgradeScreen::create();
  // Must follow the base `create`, which fills the wallet that the grid spends from.
  open_grid();
}

KeyboardUpgradeScreen::Keys GameoverUpgrade2::read_keys() const {
  const Input& in = input();
  if (state().gamepad) {
    return {.spend = in.held(PadButton::face2) || in.pressed(KeyCode::a),
            .second = in.pressed(PadButton::face3),
            .cancel = in.pressed(PadButton::face1) || in.pressed(KeyCode::escape)};
  }
  // S is the second spend key here, so that one press never both spends and leaves.
  return {.spend = in.held(KeyCode::a) || in.pressed(KeyCode::enter),
          .second = in.pressed(KeyCode::s),
          .cancel = in.pressed(KeyCode::escape) || in.pressed(KeyCode::space)};
}

void GameoverUpgrade2::step() {
  // Handled before the base `step`, so the language can be changed even while input is held back.
  if (input().pressed(PadButton::left_shoulder)) {
    state().language = static_cast<Language>((static_cast<int>(state().language) + 1) % language_count);
  }
  KeyboardUpgradeScreen::step();
}

ObjectKind GameoverUpgrade2::description_kind() const { return kind_of<UpgText2>; }

// The grid stays open until the save group answers. A Hardcore table is never saved, and so nothing is awaited.
void GameoverUpgrade2::leave_grid() {
  world().remove_every(description_kind());
  if (!save_db(game())) return open_menu();
  // `alarm_3` lets go after `save_wait` frames, so a missing answer cannot lock the screen.
  input_held = true;
  alarm[input_timer].set(save_wait);
}

// A save that succeeds opens the menu, but input stays held until `input_timer` rings. The first
// failure leaves the grid open, and the player may leave it again to retry. Nothing here sets
// `error_count` back, so a later failure opens the menu regardless.
void GameoverUpgrade2::async_save_load(const Answer& answer) {
  const std::optional<SaveOutcome> outcome = take_save_answer(game(), answer);
  if (!outcome) return;
  if (*outcome == SaveOutcome::saved) {
    game().system().log("No error, just saved hurraaahh");
    return open_menu();
  }
  if (error_count == 0) {
    error_count = 1;
    game().system().log("Error count increased by 1");
    return;
  }
  game().system().log("There was an error and didn't save but continue anyway");
  open_menu();
}

// Saves nothing, since the screen starts on the grid and the menu is reached through `leave_grid`,
// which has tried already.
void GameoverUpgrade2::leave_screen() {
  input_held = true;
  alarm[exit_timer].set(exit_delay);
}

void GameoverUpgrade2::alarm_2() {
  spawn_unless_present<FadeInEnd>();
  world().audio().stop_group(SoundGroup::music);
  remove();
}

void GameoverUpgrade2::reward_first_upgrade() { services().playstation.unlock_trophy(first_upgrade_trophy); }

void GameoverUpgrade2::sparkle_pour() {
  // Goes by the count and not by the gems poured: at count 12 a pour cut down to 5 gems still
  // throws 3 sparkles.
  for (int spark = 0; spark < handful_at(count).sparkles; ++spark) {
    Sparkle& sparkle = spawn<Sparkle>({bar_start.x + percent, bar_start.y + random().whole(0, 10)});
    sparkle.draw_color = random().pick(sparkle_colours);
    sparkle.set_velocity(toward(random().whole(0, 359), random().pick({0.5, 1.0})));
  }
}

void GameoverUpgrade2::draw_end(Canvas& canvas) const {
  const int language = static_cast<int>(state().language);
  const SpriteId reminder = in_menu ? "menu_upg_reminder_menu"_sprite : "menu_upg_reminder"_sprite;
  canvas.draw_sprite(reminder, language, {0, world().room_size().y - reminder_rise});
  // `input_held` also covers the exit delay, so the icon shows then too.
  if (input_held) draw_saving_icon(canvas, world(), saving_place);
}

void UpgText::create() {
  depth = depths::label;
  move_to(description_place);
}

TypewriterBox::Layout UpgText::layout() const { return {description_size, description_padding, fonts::upgrade2}; }

void UpgText::draw_gui(Canvas& canvas) const {
  canvas.draw_text(description_place + Vec{description_padding, description_padding}, shown_text(),
                   {fonts::upgrade2, white});
}

void UpgradeTextbox::create() {
  depth = depths::label;
  // Looked up once, so the screen must exist before this box does. A screen at (100, 200) puts it
  // at (584, 176).
  const Instance* screen = world().first(kind_of<GameoverUpgrade>);
  move_to(screen ? screen->position() + textbox_beside_screen : textbox_alone);
}

TypewriterBox::Layout UpgradeTextbox::layout() const {
  return {description_size, description_padding, fonts::upgrade2};
}

void UpgradeTextbox::draw(Canvas& canvas) const {
  canvas.draw_text(position() + Vec{description_padding, description_padding}, shown_text(), {fonts::upgrade2, white});
}

}  // namespace tolvane
