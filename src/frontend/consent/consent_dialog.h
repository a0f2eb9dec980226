#pragma once

#include "frame/entity.h"

namespace tolvane {

// Asks once, where the law wants it asked, whether ads may be personalised. Elsewhere its room passes on at once.
class GdprConsentDialog final : public Entity {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override;

 private:
  static constexpr int hold = 0;

  enum class Phase { not_needed, appearing, asking, answered };

  void getGDPRConsentVantrel();
  void take_tap(Vec from_centre);
  void store(Consent consent);

  Phase phase = Phase::not_needed;
  double alpha = 0;
};

}  // namespace tolvane
