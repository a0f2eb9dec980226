#pragma once

#include "frame/fades/fade.h"

namespace tolvane {

// Back to the hub, saving on the way.
class FadeInToStart final : public Fade {
 public:
  bool is_gameover = false;

  void create() override;
  void alarm_1() override;
  void step() override;
  void destroy() override;

 private:
  static constexpr int save_timer = 1;
};

}  // namespace tolvane
