#pragma once

#include <vector>

#include "frame/entity.h"

namespace tolvane {

// For the editions without a touch screen: a hand that the arrow keys, d-pad and stick send from one of the hub's
// buttons to the next, and that taps for the confirm key.
class HubPointer final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int repeat_timer = 0;
  static constexpr int press_timer = 1;

  std::vector<Vec> buttons() const;
  Vec way_held() const;
  bool confirmed() const;
  void hop(Vec way);

  Vec target;  // the centre of a button; the hand glides after it
  Vec last_way;
};

}  // namespace tolvane
