#pragma once

#include <optional>

#include "frame/entity.h"

namespace tolvane {

// The hub: a page of levels for each world, its boss door, and the side trips. The page is `GlobalState::boss_index`.
class LevelSelect final : public Entity {
 public:
  // Taps are taken again after a moment, and then so many gems fly over the hub.
  void store_closed(int gems_flying_in);
  // Not while a chosen cell swells, nor under a card.
  bool takes_taps() const;

  void create() override;
  void room_start() override;
  void begin_step() override;
  void alarm_0() override { sparkle_on_gift(); }
  void alarm_1() override { resume_hub(); }
  void key_pressed(KeyCode key) override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int sparkle_timer = 0;
  static constexpr int resume_timer = 1;

  struct PageChange {
    int from;
    double progress = 0;
  };
  // The chosen cell swells and shrinks before the hub is left.
  struct Pulse {
    int selected_level;
    double scale = 1;
    bool shrinking = false;
  };

  const BossRow& boss() const { return state().bosslevel[state().boss_index]; }
  bool is_open(const LevelRow& level) const { return state().coin_collected >= level.coins_needed; }

  void tap(Vec at);
  void choose_level(int row);
  void take_side_trip(RoomId room);
  void depart(RoomId room, bool side_trip);
  void turn_page(int by);
  void resume_hub() { state().pause = false; }

  void cross_fade();
  void dress_shop_door();
  void swell_chosen_cell();
  void fly_in_a_gem();
  void sparkle_on_gift();

  void draw_backdrop(Canvas& canvas) const;
  void draw_cells(Canvas& canvas) const;
  void draw_ways_on(Canvas& canvas) const;
  void draw_side_trips(Canvas& canvas) const;
  void draw_gift(Canvas& canvas) const;

  std::optional<PageChange> page_change;
  std::optional<Pulse> pulse;
  bool start_blink = false;  // the gift's sparkles have been started
  int gems_to_fly = 0;
};

// Whether the hub has a way to the upgrade room. Only the phone's upgrade screen hands the run back to the hub. The
// others close a finished run: they spend a copy of its gems and lead to the title, so that a run which went there
// from the hub would be thrown away, its gems and kit with it.
bool hub_offers_upgrades(const Game& game);

// One of the gems that swell and fade over the hub after a pack was bought.
class BoughtGem final : public Entity {
 public:
  void create() override;
  void step() override;
  void destroy() override;

 private:
  bool fading_out = false;
};

}  // namespace tolvane
