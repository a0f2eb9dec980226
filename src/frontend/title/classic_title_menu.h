#pragma once

#include "frontend/title/text_title_menu.h"

namespace tolvane {

// The classic edition's title menu: Start, Skills, Options and Quit, by the keyboard and the pad, with no cancel key.
// Start asks for Normal or Retro and goes straight into the hub; Skills shows the permanent upgrades; Options holds
// the controls, with the keyboard profile, and full screen.
class TitleMenuClassic final : public TextTitleMenu {
 public:
  enum class MainItem { start, skills, options, quit };
  enum class ModeItem { normal, retro, back };
  enum class OptionsItem { controls, language, effects, music, full_screen, back };
  enum class ControlsItem { change = 6, back = 7 };
  enum class QuitItem { yes, no };

  TitleMenuClassic();

  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

  bool on_modes_page() const { return diff_select; }
  bool on_controls_page() const { return in_controls; }
  bool on_quit_page() const { return in_quit; }
  bool on_skills_page() const { return in_upgrade; }
  // Whole percent of the chosen upgrade's next level paid.
  int paid_percent() const { return percent; }

 private:
  void move();
  void menu_confirm();
  void confirm_main();
  void confirm_options();
  void go_back_to_main();
  void open_skills();
  void retype_description();
  void draw_skills(Canvas& canvas) const;

  int percent = 0;
};

}  // namespace tolvane
