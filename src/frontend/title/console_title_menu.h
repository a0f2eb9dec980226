#pragma once

#include "frontend/title/title_menu.h"

namespace tolvane {

// The consoles' title menu: Start, Options and Quit as pictures in six languages, by the pad and the keyboard. Start
// asks for Normal, Retro or Hardcore; the options are kept in the console save group, whose answers come later, so
// the menu holds its input for a while at opening and after each save.
class TitleMenuConsole final : public TitleMenu {
 public:
  enum class MainItem { start, options, quit };
  enum class OptionsItem { language, effects, music, back };
  enum class ModeItem { normal, retro, hardcore, back };

  void create() override;
  void step() override;
  void alarm_6() override {}  // ends the saving hold
  void async_save_load(const Answer& answer) override;
  void draw(Canvas& canvas) const override;
  void draw_end(Canvas& canvas) const override;

  bool on_modes_page() const { return diff_select; }
  bool holding() const { return alarm[startup_hold].running() || alarm[saving_hold].running(); }

 private:
  void menu_title2_confirm();
  void confirm_options();
  void confirm_mode();
  void leave_options();
};

}  // namespace tolvane
