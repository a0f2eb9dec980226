#include "frontend/title/text_title_menu.h"

#include "frame/fonts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

// The options and controls pages stand lower than the rest, to leave room above their longer lists; the skills grid
// stands lower still, below the game's name. The rankings stand with the main page.
constexpr double main_page_top = 256;
constexpr double options_page_top = 366;
constexpr double skills_page_top = 320;

constexpr double rows_left = 50;  // from the menu's x
constexpr double coin_left = 12;

// From the options page's top.
constexpr Vec language_name{290, -28};
constexpr Vec effects_holder{200, -14};  // centred on their rows
constexpr Vec music_holder{200, 18};

// From the controls page's top.
constexpr double controls_first_row = -124;
constexpr double controls_spacing = 32;
constexpr double key_column = 400;
constexpr Vec pad_button{682, -132};
constexpr int action_count = 6;

constexpr Colour profile_colour{255, 160, 64};

// The keys of profile 0, in the rows of the controls page: left, right, enter or buy, down, jump, attack.
constexpr TextId profile_keys[action_count] = {"key.left_arrow"_text, "key.right_arrow"_text, "key.up_arrow"_text,
                                               "key.down_arrow"_text, "key.s"_text,           "key.a"_text};
constexpr int up_row = 2;
constexpr int jump_row = 4;

}  // namespace

double TextTitleMenu::page_top() const {
  if (in_options || in_controls) return options_page_top;
  return in_upgrade ? skills_page_top : main_page_top;
}

void TextTitleMenu::draw_rows(Canvas& canvas, const Rows& rows, std::span<const TextId> texts) const {
  for (int row = 0; row < static_cast<int>(texts.size()); ++row) {
    const Vec at = rows.first + Vec{0, rows.spacing * row};
    draw_menu_text(canvas, at, tr(texts[row]), row == cursor() ? rows.chosen : rows.other);
  }
  draw_coin_cursor(canvas, {rows.first.x - rows_left + coin_left, rows.first.y + rows.spacing * cursor()});
}

void TextTitleMenu::draw_option_values(Canvas& canvas) const {
  const Vec top{x, page_top()};
  draw_menu_text(canvas, top + language_name, tr("title.language_name"_text), fonts::menu2);
  draw_volume_candles(canvas, top + effects_holder, state().effect_volume, candle_imagespd);
  draw_volume_candles(canvas, top + music_holder, state().music_volume, candle_imagespd);
}

void TextTitleMenu::draw_controls(Canvas& canvas, std::span<const TextId> actions, const ControlsLayout& layout) const {
  const Vec top{x, page_top()};
  canvas.draw_sprite("control_bg"_sprite, 0, top + Vec{372, -172});
  draw_rows(canvas, {top + Vec{rows_left, controls_first_row}, controls_spacing, fonts::menu2, fonts::menu2}, actions);
  draw_menu_text(canvas, top + layout.keyboard_head, tr("controls.keyboard"_text), fonts::menu2, layout.heads);
  draw_menu_text(canvas, top + layout.gamepad_head, tr("controls.gamepad"_text), fonts::menu2, layout.heads);
  const std::string profile = tr("controls.profile"_text) + std::to_string(static_cast<int>(state().profile) + 1);
  draw_menu_text(canvas, top + layout.profile_line, profile, fonts::menu2, profile_colour);
  for (int row = 0; row < action_count; ++row) {
    draw_menu_text(canvas, top + Vec{key_column, controls_first_row + controls_spacing * row}, key_name(row),
                   fonts::menu2);
    canvas.draw_sprite("gamepad"_sprite, row, top + pad_button + Vec{0, controls_spacing * row});
  }
}

std::string TextTitleMenu::key_name(int row) const {
  // The rows of the up and jump keys, when a profile writes them, spell the up arrow a little differently.
  constexpr TextId by_profile[][2] = {{"key.up_arrow.by_profile"_text, "key.s"_text},
                                      {"key.up_arrow.by_profile"_text, "key.space"_text},
                                      {"key.s"_text, "key.up_arrow.by_profile"_text}};
  const KeyboardProfile profile = state().profile;
  const bool written_by_profile = profile != KeyboardProfile::s_jumps || profile_keys_rewritten;
  if (written_by_profile && (row == up_row || row == jump_row)) {
    return tr(by_profile[static_cast<int>(profile)][row == up_row ? 0 : 1]);
  }
  return tr(profile_keys[row]);
}

}  // namespace tolvane
