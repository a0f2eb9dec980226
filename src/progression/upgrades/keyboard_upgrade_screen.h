#pragma once

#include "frame/speech/typewriter_box.h"

namespace tolvane {

// The upgrade screen of the editions played with keys or a pad: a side menu (upgrade, exit) beside the twelve cells,
// a cursor that walks the cells, and gems that pour in ever larger handfuls while the spend key is held. It spends a
// copy of the wallet, for these editions' gems do not outlast the game; only the levels bought are kept.
class KeyboardUpgradeScreen : public Entity {
 public:
  int mygem = 0;  // the copy of `money` that the pours take from
  int mpos = 0;   // the side menu's entry (0 upgrade, 1 exit), or the cell under the cursor
  bool in_menu = true;
  int count = 0;  // pours made while the spend key has been held, which grow them
  int percent = 0;
  int candlespr = 0;

  bool in_upgrade() const { return !in_menu; }

  void create() override;
  void begin_step() override;
  void step() override;
  void alarm_0() override;
  void alarm_1() override { ++count; }
  void key_pressed(KeyCode key) override;
  void draw(Canvas& canvas) const override;
  bool claims(Claim claim) const override { return claim == Claim::pause_keys; }  // Escape leaves the grid

 protected:
  KeyboardUpgradeScreen() = default;

  static constexpr int pour_timer = 1;

  // Which keys do what, which differs between the desktop and the console.
  struct Keys {
    bool spend = false;   // pour, level up, confirm
    bool second = false;  // does what the spend key does, on the frame it goes down
    bool cancel = false;
  };
  virtual Keys read_keys() const = 0;
  virtual bool can_move() const { return true; }
  virtual ObjectKind description_kind() const = 0;
  virtual void leave_grid() = 0;
  virtual void leave_screen() = 0;
  virtual void reward_first_upgrade() = 0;
  virtual void sparkle_pour() {}
  // The screen's own words, where the desktop puts them on the GUI layer.
  virtual bool texts_in_room() const { return true; }

  void open_menu();
  void open_grid();
  void describe();
  void draw_texts(Canvas& canvas) const;

 private:
  static constexpr int candle_timer = 0;

  Upgrade& row() { return state().upgrade.rows[mpos]; }
  const Upgrade& row() const { return state().upgrade.rows[mpos]; }

  void move(int by);
  void spend(bool spend_held);
  void draw_grid(Canvas& canvas) const;
};

// The desktop's, with a note under the grid that unspent gems are lost. It saves on the way out to the title.
class GameoverUpgrade final : public KeyboardUpgradeScreen {
 public:
  void create() override;
  void draw_gui(Canvas& canvas) const override;

 private:
  Keys read_keys() const override;
  ObjectKind description_kind() const override;
  void leave_grid() override;
  void leave_screen() override;
  void reward_first_upgrade() override;
  bool texts_in_room() const override { return false; }
};

// The console's, which saves whenever the grid is left and waits for the save group's answer, and which a shoulder
// button turns to the next language.
class GameoverUpgrade2 final : public KeyboardUpgradeScreen {
 public:
  int error_count = 0;  // failed saves so far

  void create() override;
  void step() override;
  void alarm_2() override;
  void alarm_3() override { input_held = false; }
  void async_save_load(const Answer& answer) override;
  void draw_end(Canvas& canvas) const override;

 private:
  static constexpr int exit_timer = 2;
  static constexpr int input_timer = 3;

  Keys read_keys() const override;
  bool can_move() const override { return !input_held; }
  ObjectKind description_kind() const override;
  void leave_grid() override;
  void leave_screen() override;
  void reward_first_upgrade() override;
  void sparkle_pour() override;

  bool input_held = false;  // while a save or the exit is awaited
};

// The desktop screen's description of the cell under the cursor, on the GUI layer.
class UpgText final : public TypewriterBox {
 public:
  void create() override;
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// The description on the skills page of the classic title menu, beside the upgrade screen when there is one.
class UpgradeTextbox final : public TypewriterBox {
 public:
  void create() override;
  void draw(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

}  // namespace tolvane
