#pragma once

#include "frame/entity.h"

namespace tolvane {

// What every edition shows over a level: hearts, gems, items, the timer or the boss's health, and the three feats.
class HudBase : public Entity {
 public:
  static constexpr bool is_single = true;

  // Set by the pickups, to make their icons flash.
  bool gem_glowing = false;
  bool key_glowing = false;

  void create() override;
  void alarm_0() override { ++gem_glow; }
  void alarm_1() override { ++key_glow; }
  void step() override;
  void draw(Canvas& canvas) const override;
  void draw_gui(Canvas& canvas) const override;

 protected:
  HudBase() = default;

  // Only while the hero lives.
  virtual void steer(Hero& kelm);

  // Kelm, also while a pause menu holds him still under the HUD; null between a death and the respawn.
  const Hero* shown_hero() const;
  // Kelm's state is drawn while he lives or lies dead.
  bool shows_status() const;

 private:
  static constexpr int gem_timer = 0;
  static constexpr int key_timer = 1;

  void advance_glows();

  int gem_glow = 0;  // the icons' frames
  int key_glow = 0;
};

// The HUD of the editions that are played with keys or a pad.
class Hud final : public HudBase {
 public:
  void room_start() override;
};

}  // namespace tolvane
