/*
 * Runs a title menu of five pages, one of which shows downloaded score boards. step samples the
 * keys, moves the cursor over the rows of the open page and passes on to cancel or to the confirm
 * of that page. The rankings work by request and answer: request notes the id of the latest
 * download in score_get, async_steam copies the rows of that answer alone into lines, and
 * draw_rankings shows whatever lines hold at the time. clear_board has to come before a new
 * request, or rows of the old board would stay below a shorter new one.
 */
#include "frontend/title/desktop_title_menu.h"

#include "frame/fades/fades.h"
#include "frame/fonts.h"
#include "frame/saves/options_files.h"
#include "frame/saves/upgrade_file.h"
#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/files.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr int main_count = 3;
constexpr int mode_count = 4;
constexpr int options_count = 5;
constexpr int rankings_count = 3;

constexpr ItemPictures main_items[main_count] = {
    start_pictures, {"menu_rankings"_sprite, "menu_rankings_on"_sprite}, options_pictures};
constexpr TextId mode_rows[mode_count] = {"title.normal"_text, "title.retro"_text, "title.hardcore"_text,
                                          "title.back"_text};
constexpr TextId options_rows[options_count] = {"title.controls"_text, "title.language"_text, "title.effects"_text,
                                                "title.music"_text, "title.back"_text};
// Back is the seventh row, index 6, which controls_back in the header must match.
constexpr TextId controls_rows[] = {"controls.left"_text,      "controls.right"_text, "controls.enter_buy"_text,
                                    "controls.look_down"_text, "controls.jump"_text,  "controls.attack"_text,
                                    "title.back"_text};

constexpr std::string_view board_names[] = {"kelm_leadboards", "kelm_leadboards_retro", "kelm_leadboards_hardcore"};
constexpr TextId board_labels[] = {"title.normal"_text, "title.retro"_text, "title.hardcore"_text};
// Four above, the player and five below make the ten lines of board_rows.
constexpr int around_above = 4;
constexpr int around_below = 5;

// From the page's top.
constexpr double big_spacing = 64;
constexpr double small_spacing = 32;
constexpr Vec first_row{50, 0};
constexpr Vec first_option{50, -60};
constexpr Vec first_ranking_row{50, 8};
constexpr double item_half_height = 28;  // the pictures stand centred on their rows
constexpr Vec mode_picture{280, -26};
constexpr double coin_left = 12;

// The board, from its corner: the two labels, and the lines of names and scores.
constexpr double board_top = 128;
constexpr double board_inset = 24;
constexpr Vec scope_label{76, 48};
constexpr Vec board_label{444, 48};
constexpr double first_line = 86;
constexpr double line_spacing = 26;
constexpr double rank_left = 10;
constexpr double name_left = 100;
constexpr double score_right = 486;
constexpr Colour odd_line{255, 255, 0};

constexpr Vec version_place{1000, 550};
constexpr std::string_view version = "ver 1.2";

template <class E>
E cycled(E value, int count) {
  return static_cast<E>((static_cast<int>(value) + 1) % count);
}

}  // namespace

TitleMenuDesktop::TitleMenuDesktop() {
  pad = {.jump = PadButton::face3, .attack = PadButton::face1, .cancel = PadButton::face2};
}

void TitleMenuDesktop::create() {
  state().language = Language::english;
  state().profile = KeyboardProfile::s_jumps;
  state().effect_volume = Volume{2};
  state().music_volume = Volume{5};
  // Full screen starts as true on macOS alone; the load below comes after it, and the window is
  // switched by the value left then.
  state().is_fullscreen = game().system().device().name == SystemName::macos;
  load_desktop_options(game(), DesktopOptions::all);
  if (state().is_fullscreen) game().system().set_fullscreen(true);
  state().upgrade = upgrade_DB();
  load_securemap(game());
  TitleMenu::create();
  // The lines are marked empty before anything can draw them, and the first request goes out now,
  // so the board may be filled before its page is opened. It matches the starting lead_s and
  // diff_s.
  clear_board();
  request(Scope::global, Board::normal);
}

void TitleMenuDesktop::step() {
  sample_keys();
  const int count = main_menu ? main_count : diff_select ? mode_count : in_options ? options_count : rankings_count;
  // The cursor stays at 6 here, outside the count above, which falls through to the three rows of
  // the rankings.
  if (in_controls) {
    if (keys.down - keys.up + static_cast<int>(tilt.y) != 0) play_click();  // Back is all there is to choose
  } else {
    move_cursor(count);
  }
  if (in_options) {
    const int way = keys.right - keys.left;
    if (cursor() == static_cast<int>(OptionsItem::effects)) state().effect_volume = stepped(state().effect_volume, way);
    if (cursor() == static_cast<int>(OptionsItem::music)) state().music_volume = stepped(state().music_volume, way);
  }
  // The return holds even on the main page, where cancel changes nothing, so a confirm in the same
  // frame is dropped.
  if (keys.cancel) return cancel();
  if (keys.confirm) {
    world().remove_every(kind_of<Fadeout>);
    menu_title_confirm();
  }
}

void TitleMenuDesktop::cancel() {
  if (diff_select) return go_back_to_main(MainItem::start);
  // The changes stay in force, but only Back writes them down.
  if (in_options) return go_back_to_main(MainItem::options);
  if (in_controls) return open_page(Page::options, static_cast<int>(OptionsItem::controls));
  // lead_s, diff_s and the lines are kept, so the page reopens on the same board; its own Back
  // resets them.
  if (in_rankings) return go_back_to_main(MainItem::rankings);
}

void TitleMenuDesktop::go_back_to_main(MainItem item) { open_page(Page::main, static_cast<int>(item)); }

void TitleMenuDesktop::menu_title_confirm() {
  if (in_options) return confirm_options();
  if (diff_select) return confirm_mode();
  if (in_rankings) return rankings_confirm();
  if (in_controls) return open_page(Page::options, static_cast<int>(OptionsItem::controls));
  switch (static_cast<MainItem>(cursor())) {
    case MainItem::start: return open_page(Page::modes, static_cast<int>(ModeItem::normal));
    case MainItem::rankings: return open_page(Page::rankings, static_cast<int>(RankingsItem::scope));
    case MainItem::options: return open_page(Page::options, static_cast<int>(OptionsItem::controls));
  }
}

void TitleMenuDesktop::confirm_options() {
  switch (static_cast<OptionsItem>(cursor())) {
    case OptionsItem::controls: return open_page(Page::controls, controls_back);
    case OptionsItem::language: state().language = next_language(state().language, 3); break;
    case OptionsItem::effects: state().effect_volume = state().effect_volume.next(); break;
    case OptionsItem::music: state().music_volume = state().music_volume.next(); break;
    case OptionsItem::back: save_desktop_options(game(), DesktopOptions::all); return go_back_to_main(MainItem::start);
  }
}

void TitleMenuDesktop::confirm_mode() {
  const auto mode = static_cast<ModeItem>(cursor());
  if (mode == ModeItem::back) return go_back_to_main(MainItem::start);
  world().reseed_from_clock();
  state().retro = mode == ModeItem::retro;
  state().rogue = mode == ModeItem::hardcore;
  spawn<FadeIn>(position());
  remove();
}

void TitleMenuDesktop::rankings_confirm() {
  clear_board();
  // This request stands for Back, whose reset choices it matches. For the other two rows a second
  // request follows at once and overwrites score_get, so the answer to this one no longer fits and
  // async_steam drops it.
  request(Scope::global, Board::normal);
  switch (static_cast<RankingsItem>(cursor())) {
    case RankingsItem::scope: lead_s = cycled(lead_s, 3); return request(lead_s, diff_s);
    case RankingsItem::board:
      diff_s = cycled(diff_s, 3);
      lead_s = Scope::global;
      return request(lead_s, diff_s);
    case RankingsItem::back:
      lead_s = Scope::global;
      diff_s = Board::normal;
      return go_back_to_main(MainItem::rankings);
  }
}

void TitleMenuDesktop::clear_board() { lines.fill({.score = -1, .rank = -1}); }

// The answer comes later through async_steam. score_get holds one id, so a newer request makes the
// answers to older ones void; callers clear the lines first.
void TitleMenuDesktop::request(Scope scope, Board board) {
  Steam& steam = services().steam;
  const std::string_view name = board_names[static_cast<int>(board)];
  switch (scope) {
    case Scope::global: score_get = steam.download_scores(world().inbox(), name, 1, board_rows); break;
    case Scope::my_rank:
      score_get = steam.download_scores_around_user(world().inbox(), name, around_above, around_below);
      break;
    // No range is given here, so more rows may come than the board has lines; async_steam cuts
    // them off.
    case Scope::friends: score_get = steam.download_friends_scores(world().inbox(), name); break;
  }
}

void TitleMenuDesktop::async_steam(const Answer& answer) {
  // Without this test a slow answer for a board already left would overwrite the one now chosen.
  if (!answer.replies_to(score_get)) return;
  const auto rows = leaderboard_rows(answer, game().files().formats());
  if (!rows) return;
  for (std::size_t line = 0; line < rows->size() && line < lines.size(); ++line) lines[line] = (*rows)[line];
}

void TitleMenuDesktop::draw_gui(Canvas& canvas) const {
  const Vec top{x, page_top()};
  const int frame = static_cast<int>(state().language);
  if (main_menu) {
    for (int item = 0; item < main_count; ++item) {
      // Raised by half the picture's height so that its middle falls on the row: item 1 is drawn
      // at 64 - 28 = 36 below the first. The coin takes the row's own height, 64.
      const Vec at = top + first_row + Vec{0, big_spacing * item - item_half_height};
      canvas.draw_sprite(main_items[item].lit_if(item == cursor()), frame, at);
    }
    draw_coin_cursor(canvas, top + Vec{coin_left, big_spacing * cursor()});
  } else if (diff_select) {
    draw_rows(canvas, {top + first_row, big_spacing, fonts::AlphaEnd, fonts::menu}, mode_rows);
    if (cursor() != static_cast<int>(ModeItem::back))
      canvas.draw_sprite("menu_diff"_sprite, cursor(), top + mode_picture);
  } else if (in_options) {
    draw_rows(canvas, {top + first_option, small_spacing, fonts::menu3, fonts::menu2}, options_rows);
    draw_option_values(canvas);
  } else if (in_controls) {
    draw_controls(canvas, controls_rows, {{416, -156}, {638, -156}, {418, 70}, colours::yellow});
  } else {
    draw_rankings(canvas);
  }
  canvas.draw_text(version_place, version,
                   {.font = fonts::menu2, .align = Align::right, .vertical = VerticalAlign::middle});
}

void TitleMenuDesktop::draw_rankings(Canvas& canvas) const {
  const Vec top{x, page_top()};
  const Sprite* picture = world().content().find("leaderboard"_sprite);
  const double width = picture ? picture->size.x : 0;
  // Centred on half the room from the menu's x, then 24 further left: with a room 1000 wide and a
  // picture of 500, x + 500 - 250 - 24 = x + 226.
  const Vec corner{x + world().room_size().x / 2 - width / 2 - board_inset, top.y - board_top};
  canvas.draw_sprite("leaderboard"_sprite, 0, corner + Vec{0, 32});

  const bool long_turkish = diff_s != Board::normal;
  const TextId scope_texts[] = {"rankings.global"_text,
                                long_turkish ? "rankings.my_rank_long"_text : "rankings.my_rank"_text,
                                "rankings.friends"_text};
  const TextId rows[rankings_count] = {scope_texts[static_cast<int>(lead_s)], board_labels[static_cast<int>(diff_s)],
                                       "rankings.back"_text};
  draw_rows(canvas, {top + first_ranking_row, big_spacing, fonts::menu3, fonts::menu2}, rows);

  const TextStyle label{.font = fonts::upgrade3, .align = Align::centre, .vertical = VerticalAlign::middle};
  // The first two rows double as the board's heads, so heads and choices cannot disagree.
  canvas.draw_text_outlined(corner + scope_label, tr(rows[0]), label);
  canvas.draw_text_outlined(corner + board_label, tr(rows[1]), label);
  for (int line = 0; line < board_rows; ++line) {
    const LeaderboardRow& row = lines[line];
    if (row.score == -1) continue;
    const double y = corner.y + first_line + line_spacing * line;
    TextStyle style{
        .font = fonts::upgrade3, .colour = line % 2 ? odd_line : colours::white, .vertical = VerticalAlign::middle};
    canvas.draw_text({corner.x + rank_left, y}, std::to_string(row.rank) + ".", style);
    canvas.draw_text({corner.x + name_left, y}, row.name, style);
    // Changed last, as the rank and the name above use the same style with its default alignment.
    style.align = Align::right;
    canvas.draw_text({corner.x + score_right, y}, std::to_string(row.score), style);
  }
}

}  // namespace tolvane
