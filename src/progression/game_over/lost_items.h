#pragma once

#include "frame/entity.h"

namespace tolvane {

// The game-over title and what the run's end takes away, each item on a plank. `FadeInToStart` opens it over its
// veil; once everything has shattered it hands over to `FadeInToStartGameover`.
class LostItemsShow final : public Entity {
 public:
  void item_effect_done();

  void create() override { show_lost_items(); }
  void alarm_0() override { hand_over(); }
  void step() override;
  void draw_gui(Canvas& canvas) const override;

 private:
  static constexpr int hand_over_timer = 0;

  void show_lost_items();
  void hand_over();

  int wood_count = 0;
  int state_count = 0;  // items that have had their turn
  double game_over_alpha = 0;
  double wood_alpha = 0;
};

// A picture of the show that shakes harder and harder until it shatters.
class Breakable : public Entity {
 public:
  void draw(Canvas&) const override {}
  void draw_gui(Canvas& canvas) const override;
  void destroy() override;

 protected:
  Breakable();

  void shake();

  double scale = 2;

 private:
  int destroy_item_count = 0;  // frames shaken
};

// One lost item. It breaks, unless the hero holds a shield to break in its place.
class EndItemEffect final : public Breakable {
 public:
  void appear_after(int frames) { alarm[appear_timer].set(frames); }
  void fade_out() { phase = Phase::fading_out; }

  void alarm_0() override { phase = Phase::fading_in; }
  void alarm_1() override { meet_fate(); }
  void step() override;

 private:
  static constexpr int appear_timer = 0;
  static constexpr int fate_timer = 1;
  enum class Phase { still, fading_in, shaking, fading_out };

  void meet_fate();

  Phase phase = Phase::still;
};

// Slams in under an item and takes the blow.
class GameoverShield final : public Breakable {
 public:
  void create() override;
  void step() override;
};

}  // namespace tolvane
