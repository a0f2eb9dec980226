#pragma once

#include <span>

namespace tolvane {

// Counts the frames of a scripted run of moments from its start. It does not loop: its owner plays each moment of its
// table at that moment's frame, and the last one ends the run.
class Timeline {
 public:
  void start() { frame_ = 0; }
  bool running() const { return frame_ >= 0; }

  // Plays, through `play`, every moment of `moments` whose `at` is the frame reached, then counts one frame on.
  template <class Moment, class Play>
  void advance(std::span<const Moment> moments, Play play) {
    if (!running()) return;
    for (const Moment& moment : moments) {
      if (moment.at == frame_) play(moment);
    }
    frame_ = frame_ < moments.back().at ? frame_ + 1 : stopped;
  }

 private:
  static constexpr int stopped = -1;

  int frame_ = stopped;
};

}  // namespace tolvane
