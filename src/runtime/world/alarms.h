#pragma once

#include <array>
#include <cstdint>

namespace tolvane {

// A countdown of frames. Set to N, it fires N frames later and reads as stopped from then on, handled or not.
class Alarm {
 public:
  // Nothing can fire sooner than the next frame.
  void set(int frames) { frames_left_ = frames < 1 ? 1 : frames; }
  void stop() { frames_left_ = stopped; }
  bool running() const { return frames_left_ != stopped; }
  int frames_left() const { return frames_left_; }

 private:
  friend class World;
  static constexpr std::int32_t stopped = -1;

  std::int32_t frames_left_ = stopped;  // 0: it fires in this frame's alarm phase
};

inline constexpr int alarm_count = 12;
using Alarms = std::array<Alarm, alarm_count>;

}  // namespace tolvane
