#pragma once

#include "frame/fades/fade.h"

namespace tolvane {

// Back to the hub, saving on the way. At a game over it only dims the room for the show of lost items, which finds
// its own way there.
class FadeInToStart final : public Fade {
 public:
  bool is_gameover = false;

  void create() override;
  void alarm_1() override;
  void step() override;
  void destroy() override;
  // At a game over the jingle plays on.
  bool claims(Claim claim) const override { return Fade::claims(claim) || (claim == Claim::music && is_gameover); }

 private:
  static constexpr int save_timer = 1;

  bool animate_items = false;  // the show has begun
};

}  // namespace tolvane
