#pragma once

#include "frame/entity.h"

namespace tolvane {

// The six gem packs, over the dimmed hub. A tapped pack pulses, and then its purchase starts.
class GemStoreOverlay final : public Entity {
 public:
  static constexpr bool is_single = true;

  bool shop_action = false;  // the store service is busy

  // At once, with no fade.
  void close_after_purchase(int gems_flying_in);

  void create() override;
  void step() override;
  void draw_gui(Canvas& canvas) const override;
  void destroy() override;

 private:
  enum class Phase { dimming, open, closing };
  enum class Pulse { none, growing, shrinking };

  void take_tap(Vec at);
  void run_pulse();

  Phase phase = Phase::dimming;
  double alpha = 0.01;  // of the veil
  double menu_alpha = 0;
  int shop_index = 0;  // the pack last tapped
  Pulse pulse = Pulse::none;
  double myscale = 1;
  int bgem_count = 0;
};

}  // namespace tolvane
