#pragma once

#include <array>

#include "progression/cards/freeze_card.h"

namespace tolvane {

// The tally after a level: reveals its three feats, drops a coin on each one that was met, and keeps the best result.
class LevelComplete final : public FreezeCard {
 public:
  RoomId levelindex = RoomId::start;  // where it leads

  void create() override;
  void alarm_0() override { reveal_feats(); }
  void alarm_1() override { drop_coins(); }
  void alarm_2() override { keep_the_best(); }
  void step() override;
  void destroy() override;

 private:
  static constexpr int reveal_timer = 0;
  static constexpr int coin_timer = 1;
  static constexpr int save_timer = 2;
  static constexpr int hold_timer = 3;

  struct Feat {
    SpriteId picture;
    int count = 0;
    int total = 0;
    double alpha = 0;
    double coin_alpha = 0;
    double coin_scale = 0;

    bool met() const { return count >= total; }
    // A frame of the coin's swelling and shrinking. False once it lies still.
    bool move_coin();
  };

  void reveal_feats();
  void drop_coins();
  void keep_the_best();

  // The top middle of a feat's picture.
  Vec place_of(int feat) const;
  void raise_dust_cloud(int feat);
  void burst_of_sand(int feat);
  void burst_of_gold(int feat);

  void draw_card(Canvas& canvas) const override;

  std::array<Feat, coins_per_level> feats;
  int feats_revealed = 0;
  int coin_turn = 0;
  int total_coin = 0;
  bool saved = false;
  double all_alpha = 0;  // the closing fade
};

void open_tally(Game& game, RoomId destination);

}  // namespace tolvane
