#pragma once

#include <span>
#include <string>

#include "frontend/title/title_menu.h"

namespace tolvane {

// The title menus drawn as outlined text on the GUI layer, with a coin beside the chosen row: those of the classic and
// desktop editions. Their words are in English, Turkish and German, and show English in the other languages.
class TextTitleMenu : public TitleMenu {
 public:
  // The top of the page shown; the menu's x is where it stands.
  double page_top() const;

 protected:
  TextTitleMenu() = default;

  // Rows of text down from `first`, the chosen one in `chosen` and the others in `other`, with the coin beside it.
  struct Rows {
    Vec first;
    double spacing;
    Font chosen;
    Font other;
  };
  void draw_rows(Canvas& canvas, const Rows& rows, std::span<const TextId> texts) const;
  // The language's name and the candles of the two volumes, beside their rows of the options page.
  void draw_option_values(Canvas& canvas) const;
  // Every action beside its key and its pad button, under the heads of the two columns and above the profile's line.
  // From the page's top, and the colour of the two column heads.
  struct ControlsLayout {
    Vec keyboard_head;
    Vec gamepad_head;
    Vec profile_line;
    Colour heads;
  };
  void draw_controls(Canvas& canvas, std::span<const TextId> actions, const ControlsLayout& layout) const;

  // The key that does row `row` of the controls page in the current keyboard profile.
  std::string key_name(int row) const;

  // The rows of the keys that the profiles move were written out anew, by a change of profile.
  bool profile_keys_rewritten = false;
};

}  // namespace tolvane
