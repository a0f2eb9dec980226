#pragma once

#include "frame/speech/typewriter_box.h"
#include "progression/shop/shopkeeper.h"

namespace tolvane {

// Stands in the upgrade room, and makes the edition's upgrade screen there.
class GameoverUpgPick final : public Entity {
 public:
  void create() override;
};

// The phone's upgrade screen: twelve cells, and a button that pours gems into the chosen one while a finger holds it.
class GameoverUpgradeMobile final : public Entity {
 public:
  int touch_cell = 0;  // the chosen row
  bool animate_buy = false;
  bool hit_touch = false;
  int percent = 0;
  int candlespr = 0;

  void create() override;
  void alarm_0() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int candle_timer = 0;
  static constexpr int buy_block_timer = 1;

  UpgradeRow chosen() const { return static_cast<UpgradeRow>(touch_cell); }
  Upgrade& row() { return state().upgrade[chosen()]; }
  const Upgrade& row() const { return state().upgrade[chosen()]; }

  void leave();
  void choose(int cell);
  void describe();
  void pour();
  void grant();

  void draw_cells(Canvas& canvas) const;
  void draw_chosen(Canvas& canvas) const;
};

// The description of the chosen upgrade, typed beside its name.
class UpgText2 final : public TypewriterBox {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// The Reaper, minding the upgrades.
class GameoverReaper final : public FloatingReaper {};

}  // namespace tolvane
