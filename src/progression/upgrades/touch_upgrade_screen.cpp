/*
 * Puts the running edition's upgrade screen in place of a picker, and runs the touch edition's
 * own. There a tap chooses a cell, and holding the buy button starts a purchase that pours by
 * itself, a portion each frame, until `pour_gems` has no more to do and `grant` gives the level.
 * Gems come straight from `state().money`, not from a copy. While `animate_buy` is set no touch is
 * read, so the chosen cell cannot change and the screen cannot be left halfway through a payment.
 */
#include "progression/upgrades/touch_upgrade_screen.h"

#include <string>

#include "frame/effects/dust.h"
#include "frame/fades/return_to_hub.h"
#include "frame/fonts.h"
#include "frame/saves/progress_file.h"
#include "progression/upgrades/upgrade_board.h"
#include "progression/upgrades/upgrade_rules.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

using namespace colours;
using namespace upgrade_board;

constexpr int buy_block = 20;  // frames after a cell is tapped

constexpr Box exit_button{330, 408, 440, 448};  // edges included
constexpr Box buy_button{742, 370, 848, 410};

constexpr Vec buy_picture_place{742, 371};
constexpr Vec exit_picture_place{331, 409};

constexpr int pour_sparkles = 5;
constexpr int level_sparkles = 40;
constexpr Colour pour_colours[] = {aqua, orange, green};
constexpr Colour level_colours[] = {aqua, yellow, green};
constexpr int sparkle_depth = -9999999;

// Whose edges do not count.
bool in_cell(int cell, Vec at) {
  // Strict comparisons on all four sides mean that a tap on a border shared by two cells chooses
  // neither.
  const Vec corner = cell_corner(cell);
  return at.x > corner.x && at.x < corner.x + cell_size && at.y > corner.y && at.y < corner.y + cell_size;
}

}  // namespace

// The new screen takes over this instance's position.
void GameoverUpgPick::create() {
  world().spawn(game().edition().upgrade_screen, position());
  remove();
}

void GameoverUpgradeMobile::create() {
  alarm[candle_timer].set(candle_period);
  describe();
  services().ads.add_banner(0);
}

void GameoverUpgradeMobile::alarm_0() {
  candlespr = (candlespr + 1) % candle_frames;
  alarm[candle_timer].set(candle_period);
}

void GameoverUpgradeMobile::step() {
  percent = percent_paid(row());
  hit_touch = false;
  if (!animate_buy) {
    const Vec at = input().pointer();
    // Returns at once, so the tap that leaves cannot also choose a cell.
    if (input().pointer_pressed() && exit_button.contains(at)) return leave();
    for (int cell = 0; cell < upgrade_count && input().pointer_pressed(); ++cell) {
      if (in_cell(cell, at)) choose(cell);
    }
    // The timer set in `choose` keeps a finger that has just tapped a cell from buying it in the
    // same movement.
    hit_touch = input().pointer_held() && buy_button.contains(at) && !alarm[buy_block_timer].running();
  }
  // Checked once, at the start. From then on the pour goes on though the finger lifts, and its
  // first portion falls in this same frame.
  if (hit_touch && can_start_pour(row(), state().money)) animate_buy = true;
  if (animate_buy) pour();
}

// The description is an instance of its own and would outlive the screen unless removed here. The
// banner hidden here is the one that `create` added.
void GameoverUpgradeMobile::leave() {
  world().remove_every(kind_of<UpgText2>);
  mobile_save_db(game());
  spawn_unless_present<FadeInToStart>();
  services().ads.hide_banner();
  remove();
}

// A tap on the chosen cell again leaves its description typing where it was.
void GameoverUpgradeMobile::choose(int cell) {
  // Set before the check for the same cell, so tapping the chosen cell again also holds back the
  // buy button.
  alarm[buy_block_timer].set(buy_block);
  if (cell == touch_cell) return;
  touch_cell = cell;
  describe();
}

void GameoverUpgradeMobile::describe() {
  world().remove_every(kind_of<UpgText2>);
  spawn<UpgText2>().message = row().locked ? "" : tr(upgrade_texts(chosen()).description);
}

void GameoverUpgradeMobile::pour() {
  // A false return ends the purchase, so the level is granted on the frame after the last portion
  // and not along with it.
  if (!pour_gems(row(), state().money)) return grant();
  play("walk"_sound);
  for (int spark = 0; spark < pour_sparkles; ++spark) {
    Sparkle& sparkle = spawn<Sparkle>({bar_start.x + percent, bar_start.y + random().whole(0, 10)});
    sparkle.draw_color = random().pick(pour_colours);
    sparkle.depth = sparkle_depth;
    sparkle.set_velocity(toward(random().whole(0, 359), random().pick({0.5, 1.0})));
  }
}

// Order matters: `level_up` changes the level that `max_life` is then worked out from, so a
// MaximumLife level of 3 gives a `max_life` of 4. That sum is redone after any purchase, while
// `kelm_life` grows just with MaximumLife itself.
void GameoverUpgradeMobile::grant() {
  const int level = level_up(state().upgrade, chosen(), price_step_of(chosen(), true));
  if (chosen() == UpgradeRow::MaximumLife) ++state().kelm_life;
  state().max_life = 1 + state().level_of(UpgradeRow::MaximumLife);
  animate_buy = false;
  play("got_map"_sound);
  // A square 24 wide, moved right by one `pip_pitch` for each level, so the burst falls on the pip
  // of the level that `level_up` returned.
  const Box burst{580.0 + pip_pitch * level, 328, 604.0 + pip_pitch * level, 352};
  for (int spark = 0; spark < level_sparkles; ++spark) {
    Sparkle& sparkle = spawn<Sparkle>(random().point_in(burst));
    sparkle.draw_color = random().pick(level_colours);
    sparkle.depth = sparkle_depth;
    sparkle.set_velocity(toward(random().whole(0, 359), random().pick({0.5, 1.0})));
  }
}

void GameoverUpgradeMobile::draw(Canvas& canvas) const {
  const int language = static_cast<int>(state().language);
  // The qualifier is needed: inside this class the bare name finds the member `draw_cells`, which
  // takes the canvas alone.
  upgrade_board::draw_cells(canvas, state().upgrade);
  canvas.draw_sprite("upgrade_upg"_sprite, language, buy_picture_place);
  canvas.draw_sprite("exit_upg"_sprite, language, exit_picture_place);
  draw_cells(canvas);
  draw_chosen(canvas);
}

void GameoverUpgradeMobile::draw_cells(Canvas& canvas) const {
  // Compares the wallet with the full price and not with what is left to pay: 60 gems against a
  // price of 100 show the same candle as a locked cell.
  const bool can_buy = !row().locked && state().money >= row().total_gem;
  canvas.draw_sprite(can_buy ? "upg_candle"_sprite : "upg_candle2"_sprite, candlespr, cell_corner(touch_cell));
}

void GameoverUpgradeMobile::draw_chosen(Canvas& canvas) const {
  const Font big = fonts::upgrade, small = fonts::upgrade2, label = fonts::upgrade3;
  canvas.draw_text(money_place, std::to_string(state().money), {label, yellow, 1, Align::right});
  // The wallet is drawn above this, so it shows for a locked cell too, while the bar, name and
  // price do not.
  if (row().locked) return;

  upgrade_board::draw_progress(canvas, row(), percent);

  const UpgradeTexts& texts = upgrade_texts(chosen());
  canvas.draw_text(name_place, tr(texts.name), {big, orange});
  canvas.draw_text(flavour_place, tr(texts.flavour), {small, olive});
  if (!row().at_maximum()) canvas.draw_text(price_place, std::to_string(price_left(row())), {label, yellow});
}

void UpgText2::create() { depth = depths::label; }

// Brings the box into place wherever it was spawned. The console's screen uses this kind as well
// and spawns it at (-50, -50), so a change here shows in both editions.
void UpgText2::step() { move_to(description_place); }

TypewriterBox::Layout UpgText2::layout() const { return {{234, 200}, 2, fonts::upgrade2}; }

void UpgText2::draw(Canvas& canvas) const {
  canvas.draw_text(position() + Vec{layout().padding, layout().padding}, shown_text(), {fonts::upgrade2, white});
}

}  // namespace tolvane
