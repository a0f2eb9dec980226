#pragma once

#include "frontend/menus/menu_model.h"

namespace tolvane {

// A button of the menus whose words are in their pictures: a plain and a lit picture, each with a frame a language.
struct ItemPictures {
  SpriteId plain;
  SpriteId lit;

  constexpr SpriteId lit_if(bool lit_up) const { return lit_up ? lit : plain; }
};
inline constexpr ItemPictures start_pictures{"menu_start"_sprite, "menu_start_on"_sprite};
inline constexpr ItemPictures options_pictures{"menu_options"_sprite, "menu_options_on"_sprite};
inline constexpr ItemPictures back_pictures{"menu_back"_sprite, "menu_back_on"_sprite};

// What the title menus of every edition have in common. Each one that opens turns the game back into a fresh front
// end: the last run's controller, camera and HUD go, the music stops, the mode is Normal again and the Hardcore order
// is rolled anew; five frames later the title music starts.
class TitleMenu : public Entity {
 public:
  void create() override;
  void begin_step() override;
  void alarm_0() override;
  void alarm_1() override { tick(grid_candle_timer, candlespr); }
  void alarm_2() override { tick(volume_candle_timer, candle_imagespd); }

  int cursor() const { return cursor_.mpos; }
  bool on_main_page() const { return main_menu; }
  bool on_options_page() const { return in_options; }

 protected:
  TitleMenu() = default;

  static constexpr int music_timer = 0;
  static constexpr int grid_candle_timer = 1;
  static constexpr int volume_candle_timer = 2;
  static constexpr int startup_hold = 5;
  static constexpr int saving_hold = 6;

  // The presses and the stick's push of this frame.
  void sample_keys();
  enum class Page { main, options, modes, quit, controls, rankings, skills };
  // Shows one page, with the cursor on `item`.
  void open_page(Page page, int item);
  // Up and down, and the stick, with a click. True if the cursor moved.
  bool move_cursor(int item_count);
  void play_click();

  // A device that speaks none of the first three languages starts in English; only a key missing from a saved options
  // file falls back on the others.
  static Language first_language(std::string_view code);
  // The options page of the menus whose words are in their pictures, from `anchor`: Language, Effects, Music and Back,
  // beside them the language's name and the candles of each volume. Only the cursor's row is lit unless `all_lit`.
  void draw_picture_options(Canvas& canvas, Vec anchor, bool all_lit) const;

  MenuCursor cursor_;
  PadLayout pad;  // the phone's, unless a member says otherwise
  MenuKeys keys;
  Vec tilt;  // -1, 0 or 1 on each axis

  // The page flags. Exactly one of them is set while a menu stands.
  bool main_menu = true;
  bool in_options = false;
  bool diff_select = false;
  bool in_quit = false;
  bool in_controls = false;
  bool in_rankings = false;
  bool in_upgrade = false;  // the classic edition's skills

  int candlespr = 0;        // of the candles of a grid of upgrades
  int candle_imagespd = 0;  // of the candles of a volume

 private:
  void tick(int timer, int& frame);
};

// The phone's title menu: Start and Options, played by taps, with the keyboard and a pad beside them. Every word is in
// its pictures, and no cursor is drawn, though the keys move one.
class TitleMenuMobile final : public TitleMenu {
 public:
  enum class MainItem { start, options };
  enum class OptionsItem { language, effects, music, back };

  void create() override;
  void step() override;
  void alarm_6() override {}  // ends the saving hold
  void draw(Canvas& canvas) const override;
  void draw_end(Canvas& canvas) const override;

  bool holding() const { return alarm[startup_hold].running() || alarm[saving_hold].running(); }

 private:
  Vec anchor() const;
  void take_tap(Vec at);
  void menu_mobile_confirm();
  void open_options();
  void leave_options();
  void start_game();
  void step_volume(Volume& volume, int way);
};

}  // namespace tolvane
