#pragma once

namespace tolvane {

// From 0 to 1 in whole tenths.
class Volume {
 public:
  static constexpr int full = 10;

  constexpr explicit Volume(int tenths) : tenths_(tenths < 0 ? 0 : tenths > full ? full : tenths) {}
  static constexpr Volume nearest(double gain) { return Volume(static_cast<int>(gain * full + 0.5)); }

  constexpr int tenths() const { return tenths_; }
  constexpr double gain() const { return tenths_ / static_cast<double>(full); }
  // A tenth louder; after full comes silence.
  constexpr Volume next() const { return Volume((tenths_ + 1) % (full + 1)); }
  // A tenth softer; after silence comes full.
  constexpr Volume previous() const { return Volume(tenths_ == 0 ? full : tenths_ - 1); }
  friend constexpr bool operator==(Volume, Volume) = default;

 private:
  int tenths_;
};

}  // namespace tolvane
