#pragma once

#include <chrono>

namespace tolvane {

// When each frame is due, at sixty a second.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds frame_time{1'000'000'000 / 60};

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  // A frame that is already late is best simulated but not painted, so that a slow display does not slow the game.
  bool should_paint(Clock::time_point now) {
    skipped_ = !skipped_ && now > due_ + frame_time;
    return !skipped_;
  }

  // Time lost in a stall stays lost: racing after it would rush the player.
  Clock::time_point next_frame(Clock::time_point now) {
    due_ += frame_time;
    if (now > due_ + longest_lag) due_ = now;
    return due_;
  }

 private:
  static constexpr auto longest_lag = 3 * frame_time;

  Clock::time_point due_;
  bool skipped_ = false;
};

}  // namespace tolvane
