#pragma once

#include "frame/entity.h"

namespace tolvane {

class Player;

// Something that Kelm takes by touching it.
class Pickup : public Entity {
 public:
  bool can_take() const { return visible && !alarm[grace_timer].running(); }

  Vec footing() const override { return standing(picture_id); }
  void create() override;
  void collisions() override;

 protected:
  static constexpr int grace_timer = 0;  // it is out of reach until it has been seen

  explicit Pickup(SpriteId picture) : picture_id(picture) {}

  // Gives him what it holds, and removes it unless he has no use for it.
  virtual void give_to(Player& kelm) = 0;

  void hop(double speed);
  void limit_fall();
  bool rising() const { return vspeed < 0; }
  bool about_to_hit_solid() const;  // above or below
  // Comes to rest: on the floor if it was falling, else where it is.
  void land();
  void land_or_rebound();

  Vec label_place() const { return {x + sprite_size().x / 2, y - 32}; }
  static Vec label_place_beside(const Player& kelm);

 private:
  void collision_Player(Player& kelm);
  double next_drop() const { return rising() ? vspeed : vspeed + gravity; }

  SpriteId picture_id;
};

}  // namespace tolvane
