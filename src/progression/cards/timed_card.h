#pragma once

#include "progression/cards/freeze_card.h"

namespace tolvane {

// A card that takes no input: three parts fade in one after another, stay a while, and fade out together.
class TimedCard : public FreezeCard {
 public:
  void step() override;

 protected:
  static constexpr Colour text_colour{240, 248, 255};
  static constexpr Colour text_colour2 = colours::gold;

  TimedCard() = default;

  // Frames since it opened.
  int age() const { return frames_open; }
  double alpha1() const { return alpha_from(40); }
  double alpha2() const { return alpha_from(120); }
  double alpha3() const { return alpha_from(200); }
  // Frames since everything had faded out; negative before that.
  int frames_bare() const { return frames_open - (fade_out_start + fade_frames); }

  // A point of the 1024 x 576 design, kept in the middle of a view of any width.
  Vec on_card(Vec point) const;

 private:
  static constexpr int fade_frames = 50;
  static constexpr int fade_out_start = 400;

  double alpha_from(int start) const;

  int frames_open = 0;
};

}  // namespace tolvane
