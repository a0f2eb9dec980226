#pragma once

#include "hero/pickups/pickup.h"

namespace tolvane {

// What the whole chase was for. It pops up when the room's big chest is opened, and taking it starts the ending.
class EndingTreasure final : public Pickup {
 public:
  EndingTreasure() : Pickup("ending_treasure"_sprite) {}

  void create() override;
  void step() override;

 private:
  void give_to(Player&) override;
  void appear_when_chest_opens();
};

}  // namespace tolvane
