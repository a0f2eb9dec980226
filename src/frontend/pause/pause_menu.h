#pragma once

#include "frontend/menus/menu_model.h"
#include "progression/cards/freeze_card.h"

namespace tolvane {

// What the pause menus of every edition share: the room stands still behind a dimmed picture of itself, with only the
// HUD and the phone services awake; closing wakes everything at once.
class PauseMenu : public FreezeCard {
 public:
  void create() override;
  void begin_step() override { state().gamepad = input().pad_connected(); }
  void alarm_0() override;
  void destroy() override;

  int cursor() const { return mpos; }
  bool is_quitting() const { return quitting; }

 protected:
  static constexpr int candle_timer = 0;

  PauseMenu() { rec_alpha = 0.5; }

  // The pad stops shaking while the world stands still.
  void stop_rumble();

  // The view's top-left corner; what the menus draw and take taps at is measured from it.
  Vec view_corner() const { return world().view().corner(); }

  // Continue.
  void resume() { restore_scene(); }
  // Back to the hub, with no question: neither a death nor a game over, but the level's key is lost.
  void quit_to_hub();

  int mpos = 0;
  bool in_menu = true;
  bool in_quit = false;
  bool quitting = false;
  int candle_imagespd = 0;
};

// The phone's: four pictures to tap, Continue, Effect volume, Music volume and Quit, under a banner. Keys and the pad
// do nothing here.
class PauseMenuMobile final : public PauseMenu {
 public:
  enum class Item { resume, effects, music, quit };

  void create() override;
  void step() override;
  void destroy() override;

 private:
  void draw_card(Canvas& canvas) const override;
  void pause_menu_mobile_confirm();
};

}  // namespace tolvane
