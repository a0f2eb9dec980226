/*
 * Works out each part's opacity from one count of frames, so a derived card that overrides `step`
 * has to call this one.
 */
#include "progression/cards/timed_card.h"

#include <algorithm>

namespace tolvane {

void TimedCard::step() { ++frames_open; }

double TimedCard::alpha_from(int start) const {
  // The smaller of fade-in and fade-out wins. For a start of 40, frame 40 gives 0.02, frame 89
  // gives 1, frame 400 gives 0.98 and frame 449 gives 0.
  const int frames_of_light = std::min(frames_open - start + 1, -frames_bare() - 1);
  return std::clamp(frames_of_light, 0, fade_frames) / static_cast<double>(fade_frames);
}

Vec TimedCard::on_card(Vec point) const {
  const Box& view = world().view();
  return {view.centre().x - gui_size.x / 2 + point.x, view.top + point.y};
}

}  // namespace tolvane
