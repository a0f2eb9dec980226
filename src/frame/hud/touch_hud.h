#pragma once

#include <array>

#include "frame/hud/hud.h"

namespace tolvane {

// Where the thumbs rest in play, on the GUI layer: the touch areas of left, right, attack and jump.
std::array<Box, 4> resting_thumb_areas();

// The phone's HUD, with the buttons that turn touches into keys. On any other edition it has no buttons.
class TouchHud final : public HudBase {
 public:
  void create() override;
  void draw_gui(Canvas& canvas) const override;

 private:
  // How brightly a button is lit.
  struct Highlight {
    double alpha = 0;
    bool rising = false;
    int frames_at_peak = 0;

    void follow(bool held);
    void flash(bool pressed);
    void pulse();
  };

  void steer(Hero& kelm) override;
  void look_by_touch(Hero& kelm) const;
  void draw_buttons(Canvas& canvas, const Hero& kelm) const;

  Highlight left;
  Highlight right;
  Highlight attack;
  Highlight jump;
  Highlight up{.rising = true};
};

// Stands for the HUD of a Hardcore run.
class HudPick final : public Entity {
 public:
  void create() override;
};

// Pictures of a smaller touch layout, for a room to hold. They feed no keys.
class TouchControls final : public Entity {
 public:
  void create() override { depth = depths::hud; }
  void draw(Canvas& canvas) const override;
};

}  // namespace tolvane
