/*
 * Runs the classic title screen: its pages, its cursor and their drawing. A step samples the keys,
 * moves the cursor and then acts on a confirm, so a press of both in one frame confirms the new
 * row. One flag per page tells which is open; move, menu_confirm and draw_gui test these flags in
 * turn and leave one page as the last case without a test. open_page switches the page and names
 * the row to start on. On the skills page the cursor is also the row in the upgrade table.
 */
#include "frontend/title/classic_title_menu.h"

#include <algorithm>

#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "frame/saves/options_files.h"
#include "frame/saves/upgrade_file.h"
#include "frame/speech/typewriter_box.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int main_count = 4;
constexpr int mode_count = 3;
constexpr int options_count = 6;
constexpr int quit_count = 2;

// The rows here and in the lists below must keep the order of their item enums, because the
// confirm methods cast the cursor straight to an item.
constexpr TextId main_rows[main_count] = {"title.start"_text, "title.skills"_text, "title.options"_text,
                                          "title.quit"_text};
constexpr TextId mode_rows[mode_count] = {"title.normal"_text, "title.retro"_text, "title.back"_text};
constexpr TextId options_rows[options_count] = {"title.controls"_text, "title.language"_text,    "title.effects"_text,
                                                "title.music"_text,    "title.full_screen"_text, "title.back"_text};
constexpr TextId quit_rows[quit_count] = {"title.yes"_text, "title.no"_text};
constexpr TextId controls_rows[] = {"controls.left"_text,   "controls.right"_text, "controls.enter_buy"_text,
                                    "controls.down"_text,   "controls.jump"_text,  "controls.attack"_text,
                                    "controls.change"_text, "title.back"_text};

// From the page's top.
constexpr Colour sea_green{32, 178, 170};  // the controls page's column heads

constexpr double big_spacing = 64;
constexpr double small_spacing = 32;
constexpr Vec first_row{50, 0};
constexpr Vec first_option{50, -60};
constexpr Vec full_screen_value{278, 68};
constexpr Vec quit_question{50, 80};
constexpr Vec first_answer{50, 160};

// The skills page: a grid of four by three cells, and beside it what the chosen one is.
constexpr int grid_columns = 4;
constexpr double cell_pitch = 96;
constexpr Vec grid_corner{88, -120};
constexpr Vec board_corner{468, -122};  // the page behind the chosen skill's texts
constexpr Vec lock_corner{96, -112};
constexpr Vec skill_name{484, -90};
constexpr Vec skill_flavour{484, -52};
constexpr Vec skill_icon{820, -90};  // clear of the longest name
constexpr Vec progress_bar{569, 70};
constexpr Vec skill_level{642, 112};
constexpr Vec gems_needed{670, 74};
constexpr Vec box_place{-50, -50};
constexpr Vec description_corner{482, -44};

constexpr Colour name_colour{255, 160, 64};
constexpr Colour flavour_colour{128, 128, 0};
constexpr Colour needed_colour{255, 255, 0};
constexpr Colour maximum_colour{32, 178, 170};

// Cells are numbered row by row: cell 6 is in column 2 of row 1, so its offset is 192 across and
// 96 down.
Vec cell_offset(int cell) { return {cell_pitch * (cell % grid_columns), cell_pitch * (cell / grid_columns)}; }

}  // namespace

TitleMenuClassic::TitleMenuClassic() {
  pad = {.jump = PadButton::face1, .attack = PadButton::face3, .sideways_held = true};
}

void TitleMenuClassic::create() {
  // The defaults are set before the options are loaded, and the upgrade table is filled before
  // load_securemap, so that saved values win and anything not saved keeps its default.
  state().language = Language::english;
  state().profile = KeyboardProfile::s_jumps;
  state().effect_volume = state().music_volume = Volume{5};
  load_desktop_options(game(), DesktopOptions::classic);
  state().upgrade = upgrade_DB();
  load_securemap(game());
  TitleMenu::create();
  // Asked of the system after the options are loaded, so the flag shows the window as it really
  // is.
  state().is_fullscreen = game().system().is_fullscreen();
  const ServiceSettings& settings = services().settings;
  services().xbox.set_up_stats(settings.xbox_config_id, settings.xbox_game_id);
}

void TitleMenuClassic::step() {
  sample_keys();
  // Away from the skills page the cursor counts menu rows, so row 0 stands in, and percent is not
  // drawn there. With 150 of 400 gems spent, percent is 150 * 100 / 400 = 37, rounded down; a
  // total of 0 gives 0 and avoids the division.
  const Upgrade& chosen = state().upgrade.rows[in_upgrade ? cursor() : 0];
  // A saved table may hold any price; the bar never runs past its end.
  percent =
      chosen.gem_spend <= 0 || chosen.total_gem <= 0 ? 0 : std::min(100, chosen.gem_spend * 100 / chosen.total_gem);
  move();
  if (keys.confirm) {
    world().remove_every(kind_of<Fadeout>);
    menu_confirm();
  }
}

void TitleMenuClassic::move() {
  // Opposite keys cancel each other out. The casts cut toward zero, so a tilt of less than 1 does
  // not move the cursor.
  const int down = keys.down - keys.up + static_cast<int>(tilt.y);
  const int sideways = keys.right - keys.left + static_cast<int>(tilt.x);
  // Down on the grid is a step of four cells: from cell 5, down and right together give 5, which
  // leads to cell 10. Elsewhere sideways input is ignored.
  const int by = in_upgrade ? grid_columns * down + sideways : down;
  if (by == 0) return;
  play_click();
  if (in_upgrade) {
    // Held at the grid's edges, but the box is typed anew all the same.
    if (cursor() + by >= 0 && cursor() + by < upgrade_count) cursor_.mpos += by;
    return retype_description();
  }
  if (in_controls) {
    // Only Change and Back can be chosen.
    cursor_.mpos = cursor() == static_cast<int>(ControlsItem::change) ? static_cast<int>(ControlsItem::back)
                                                                      : static_cast<int>(ControlsItem::change);
    return;
  }
  // The number of rows on the open page. The skills and controls pages have returned above, so
  // quit_count is left for the quit page.
  const int count = main_menu ? main_count : diff_select ? mode_count : in_options ? options_count : quit_count;
  cursor_.move(by, count);
}

// The modes page has no test of its own: whatever passes the tests for the other pages is taken as
// a mode.
void TitleMenuClassic::menu_confirm() {
  if (main_menu) return confirm_main();
  if (in_options) return confirm_options();
  if (in_upgrade) {
    // The description is an entity of its own and would stay on the screen after the page has
    // gone. Confirming a skill buys nothing here; it leads back to the main page.
    world().remove_every("UpgradeTextbox"_kind);
    return open_page(Page::main, static_cast<int>(MainItem::skills));
  }
  if (in_controls) {
    if (cursor() == static_cast<int>(ControlsItem::back)) {
      return open_page(Page::options, static_cast<int>(OptionsItem::controls));
    }
    // Steps through the values 0, 1 and 2 and back to 0, since (2 + 1) % 3 is 0.
    state().profile = static_cast<KeyboardProfile>((static_cast<int>(state().profile) + 1) % 3);
    profile_keys_rewritten = true;
    return;
  }
  if (in_quit) {
    if (cursor() == static_cast<int>(QuitItem::yes)) return game().system().quit();
    return go_back_to_main();
  }
  // The modes.
  world().reseed_from_clock();
  switch (static_cast<ModeItem>(cursor())) {
    // Retro differs from Normal only in this flag; the fall-through then enters the same room.
    case ModeItem::retro: state().retro = true; [[fallthrough]];
    case ModeItem::normal: return game().enter(RoomId::start);
    case ModeItem::back: return go_back_to_main();
  }
}

void TitleMenuClassic::confirm_main() {
  switch (static_cast<MainItem>(cursor())) {
    case MainItem::start: return open_page(Page::modes, static_cast<int>(ModeItem::normal));
    case MainItem::skills: return open_skills();
    case MainItem::options: return open_page(Page::options, static_cast<int>(OptionsItem::controls));
    case MainItem::quit: return open_page(Page::quit, static_cast<int>(QuitItem::yes));
  }
}

// Changes go into the state at once, but are written to the options file only when the page is
// left by Back.
void TitleMenuClassic::confirm_options() {
  switch (static_cast<OptionsItem>(cursor())) {
    case OptionsItem::controls: return open_page(Page::controls, static_cast<int>(ControlsItem::back));
    case OptionsItem::language: state().language = next_language(state().language, 3); break;
    case OptionsItem::effects: state().effect_volume = state().effect_volume.next(); break;
    case OptionsItem::music: state().music_volume = state().music_volume.next(); break;
    case OptionsItem::full_screen:
      // Turns round what the system reports and not the stored flag, so it still toggles correctly
      // if the window was changed by other means.
      state().is_fullscreen = !game().system().is_fullscreen();
      game().system().set_fullscreen(state().is_fullscreen);
      break;
    case OptionsItem::back: save_desktop_options(game(), DesktopOptions::classic); return go_back_to_main();
  }
}

void TitleMenuClassic::go_back_to_main() { open_page(Page::main, static_cast<int>(MainItem::start)); }

void TitleMenuClassic::open_skills() {
  // Has to come first: retype_description reads the cursor, which this call puts on skill 0.
  open_page(Page::skills, 0);
  retype_description();
}

// Replaces the box instead of changing its text, so the new description is typed from its
// beginning and no old box is left under it.
void TitleMenuClassic::retype_description() {
  world().remove_every("UpgradeTextbox"_kind);
  const auto row = static_cast<UpgradeRow>(cursor());
  // The box belongs to the upgrade screens, which say how it looks; here it goes under the chosen upgrade's name.
  auto* box = dynamic_cast<TypewriterBox*>(world().spawn("UpgradeTextbox"_kind, box_place));
  // The cast gives null if the spawned entity is not a TypewriterBox; the page then does without a
  // description.
  if (!box) return;
  box->move_to(Vec{x, page_top()} + description_corner);
  // A locked skill keeps the box without its description, and draw_skills shows the locked notice
  // instead.
  if (!state().upgrade[row].locked) box->message = tr(upgrade_texts(row).description);
}

// The skills page comes last, without a test. The page offset is added to every position, so a
// page moves as one piece.
void TitleMenuClassic::draw_gui(Canvas& canvas) const {
  const Vec top{x, page_top()};
  if (main_menu) return draw_rows(canvas, {top + first_row, big_spacing, fonts::AlphaEnd, fonts::menu}, main_rows);
  if (diff_select) return draw_rows(canvas, {top + first_row, big_spacing, fonts::AlphaEnd, fonts::menu}, mode_rows);
  if (in_options) {
    draw_rows(canvas, {top + first_option, small_spacing, fonts::menu3, fonts::menu2}, options_rows);
    draw_option_values(canvas);
    const TextId full_screen = state().is_fullscreen ? "title.on"_text : "title.off"_text;
    return draw_menu_text(canvas, top + full_screen_value, tr(full_screen), fonts::menu2);
  }
  if (in_quit) {
    draw_menu_text(canvas, top + quit_question, tr("title.quit_question"_text), fonts::menu);
    return draw_rows(canvas, {top + first_answer, small_spacing, fonts::menu3, fonts::menu2}, quit_rows);
  }
  if (in_controls) return draw_controls(canvas, controls_rows, {{400, -156}, {632, -156}, {400, 68}, sea_green});
  draw_skills(canvas);
}

// The page behind the chosen skill is drawn in the room, under the description that types itself over it.
void TitleMenuClassic::draw(Canvas& canvas) const {
  if (in_upgrade) canvas.draw_sprite("skills_board"_sprite, 0, Vec{x, page_top()} + board_corner);
}

void TitleMenuClassic::draw_skills(Canvas& canvas) const {
  const Vec top{x, page_top()};
  canvas.draw_sprite("upgrade"_sprite, 0, top + grid_corner);
  for (int cell = 0; cell < upgrade_count; ++cell) {
    if (state().upgrade.rows[cell].locked)
      canvas.draw_sprite("upgrade_lock"_sprite, 0, top + lock_corner + cell_offset(cell));
  }
  const auto row = static_cast<UpgradeRow>(cursor());
  const Upgrade& upgrade = state().upgrade[row];
  const Vec cell = top + grid_corner + cell_offset(cursor());
  // For a locked skill only the candle and the notice are drawn; its name, icon, level and price
  // stay hidden.
  if (upgrade.locked) {
    canvas.draw_sprite("upg_candle2"_sprite, candlespr, cell);
    return draw_menu_text(canvas, top + skill_flavour, tr("skills.locked"_text), fonts::upgrade2, flavour_colour);
  }
  const UpgradeTexts& texts = upgrade_texts(row);
  draw_menu_text(canvas, top + skill_name, tr(texts.name), fonts::upgrade, name_colour);
  draw_menu_text(canvas, top + skill_flavour, tr(texts.flavour), fonts::upgrade2, flavour_colour);
  canvas.draw_sprite("upg_candle"_sprite, candlespr, cell);
  canvas.draw_sprite("upgrade_icons"_sprite, cursor(), top + skill_icon, {.scale = {2, 2}});
  // The bar is built from slices one pixel apart: at 37 percent they stand at offsets 0 to 36, and
  // at 0 there is no bar.
  for (int slice = 0; slice < percent; ++slice)
    canvas.draw_sprite("upg_percent"_sprite, 0, top + progress_bar + Vec{static_cast<double>(slice), 0});
  const std::string level = tr("skills.level"_text) + std::to_string(upgrade.level);
  // At the highest level there is nothing left to pay, so the return skips the gems needed and the
  // level gets its own colour.
  if (upgrade.at_maximum()) return draw_menu_text(canvas, top + skill_level, level, fonts::upgrade3, maximum_colour);
  draw_menu_text(canvas, top + skill_level, level, fonts::upgrade3);
  // Shows what is still missing and not the full price: with 150 of 400 spent it reads 250.
  draw_menu_text(canvas, top + gems_needed, std::to_string(upgrade.total_gem - upgrade.gem_spend), fonts::upgrade3,
                 needed_colour);
}

}  // namespace tolvane
