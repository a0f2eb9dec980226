#pragma once

#include "progression/cards/timed_card.h"

namespace tolvane {

// The results of a finished run: sums and uploads its score, then leads to the upgrade room or the title.
class GameOverSummary2 final : public TimedCard {
 public:
  void create() override;
  void step() override;
  void destroy() override;

 private:
  void upload_score();
  void draw_card(Canvas& canvas) const override;

  int total_score = 0;
};

}  // namespace tolvane
