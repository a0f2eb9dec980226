#pragma once

#include "frame/entity.h"

namespace tolvane {

// The run controller. It frames every room of a run: music, level timer, tallies, culling, parallax and the pause key.
class GameControl final : public Entity {
 public:
  static constexpr bool is_single = true;

  bool was_shop = false;       // a transition has just changed the room, which must be uncovered
  bool spawn_fadeout = false;  // the hub must be uncovered from its very first frame
  bool knifefall = false;      // time ran out

  void count_kill() { ++state().monster_count; }
  void restart_tick() { alarm[tick_timer].set(frames_per_second); }
  void end_knife_rain();

  void create() override;
  void room_start() override;
  void begin_step() override;
  void alarm_0() override { tick(); }
  void alarm_1() override { drop_knives(); }
  void alarm_4() override { take_totals(); }
  void key_pressed(KeyCode key) override;
  void step() override;
  // Scrolls the background layers.
  void view_moved();

 private:
  static constexpr int tick_timer = 0;
  static constexpr int knife_timer = 1;
  static constexpr int totals_timer = 4;
  static constexpr int sleepers_grace = 5;

  void count_coins_and_open_bosses();
  void play_music();
  void set_level_timer();
  void tick();
  void run_out_of_time();
  void drop_knives();
  void take_totals();

  SoundId current_music;
  bool show_parallax = false;
};

// Has the run controller fade the next room in: the one there is, or the one that the next room makes.
void uncover_next_room(Game& game);

}  // namespace tolvane
