#pragma once

#include "frontend/pause/pause_menu.h"

namespace tolvane {

// The pause menus of the keyboard and pad editions: a cursor over the phone's four items, moved by the arrow keys,
// the d-pad and the stick, and a question before Quit, whose Yes goes back to the title rather than to the hub.
// Escape is both the cancel key and the one that closes the menu; the pad's Start button closes it too.
class KeyPauseMenu : public PauseMenu {
 public:
  enum class Item { resume, effects, music, quit };
  enum class QuitItem { yes, no };

  void create() override;
  void begin_step() override;
  void step() override;

  bool on_quit_page() const { return in_quit; }
  bool claims(Claim claim) const override { return claim == Claim::status_on_top; }

 protected:
  // Just behind the HUD, which it keeps awake and which is drawn over its veil.
  explicit KeyPauseMenu(PadLayout layout) : pad(layout) { depth = depths::hud + 1; }

  // Called when the cancel key leaves the item page, before the menu closes.
  virtual void cancelled() {}

 private:
  void move(const MenuKeys& keys);
  void adjust(const MenuKeys& keys);
  void pause_menu_confirm();
  void show_items();
  void quit_to_title();

  PadLayout pad;
  Vec tilt;
  std::int64_t opened_on = 0;  // the frame whose pause key opened it, which it must not take as its own
};

// The desktop and classic editions': the items as text, in three languages, on the GUI layer. Leaving it by the
// cancel key keeps the volumes in "Options.ini".
class PauseMenuText final : public KeyPauseMenu {
 public:
  PauseMenuText() : KeyPauseMenu({.jump = PadButton::face1, .attack = PadButton::face3, .cancel = PadButton::face2}) {}

  void create() override;
  void step() override;
  void destroy() override;
  void draw_gui(Canvas& canvas) const override;

 private:
  void cancelled() override;
  void draw_card(Canvas&) const override {}
};

// The consoles': the items as pictures in six languages, in the room.
class PauseMenuSprite final : public KeyPauseMenu {
 public:
  PauseMenuSprite() : KeyPauseMenu({}) {}

  void create() override;

 private:
  void draw_card(Canvas& canvas) const override;
};

// The frozen room under the text menu, which it opens, and with which it closes.
class PauseBackdrop final : public FreezeCard {
 public:
  PauseBackdrop() { rec_alpha = 0.5; }

  void create() override;
  void key_pressed(KeyCode key) override;

 private:
  void draw_card(Canvas&) const override {}
};

}  // namespace tolvane
