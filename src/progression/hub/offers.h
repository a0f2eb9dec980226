#pragma once

#include "frame/entity.h"

namespace tolvane {

// A card with two buttons that fades in over the dimmed hub, waits for a tap, and fades out. Its picture has a frame
// for each language.
class HubCard : public Entity {
 public:
  void close() { closing = true; }

  void step() final;
  void draw(Canvas& canvas) const final;

 protected:
  // Once the card has faded, the veil goes to `last_veil` and the card is removed.
  HubCard(SpriteId picture, double last_veil);

  virtual void while_opening() {}
  virtual void tap(Vec on_card) = 0;

 private:
  double recalpha = 0.7;  // the veil
  double last_veil;
  bool closing = false;
};

// Offers a video for an extra gem from each monster. Either answer leads on to the level.
class Gemboost final : public HubCard {
 public:
  // From the card's corner.
  static constexpr Box skip_button{4, 170, 112, 248};
  static constexpr Box watch_button{116, 170, 228, 248};

  RoomId mylevel_index = RoomId::start;

  Gemboost() : HubCard("gem_boost_card"_sprite, 1) {}

  void create() override { depth = depths::fade - 1; }  // the hub is uncovered again behind it
  void alarm_0() override { close(); }
  void user_event_0() override { close(); }
  void destroy() override;

 private:
  static constexpr int patience_timer = 0;

  void while_opening() override;
  void tap(Vec on_card) override;
  void watch();
};

void offer_gem_boost(Game& game, RoomId destination);

// Asks for a rating in the game's store.
class LeaveRating final : public HubCard {
 public:
  // From the card's middle.
  static constexpr Box later_button{-160, 40, 0, 120};
  static constexpr Box rate_button{0, 40, 160, 120};

  LeaveRating() : HubCard("rating_card"_sprite, 0) {}

  void create() override { move_to(world().room_size() / 2); }
  void destroy() override;

 private:
  void tap(Vec on_card) override;
  void put_off();
  void rate();
};

}  // namespace tolvane
