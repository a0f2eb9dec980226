#pragma once

#include "progression/cards/timed_card.h"

namespace tolvane {

// After a boss: the world's door swings open over "World N, Clear", and the hub's next page is unlocked.
class WorldCompleteMobile final : public TimedCard {
 public:
  void create() override;
  void step() override;
  void destroy() override;

 private:
  void draw_card(Canvas& canvas) const override;
};

}  // namespace tolvane
