#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "runtime/core/geometry.h"

namespace tolvane {

// SplitMix64: eight bytes of state, and the same numbers with every compiler and standard library.
// Never draw twice among the arguments of one call, whose order is the compiler's choice; braces are fine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Stirs `entropy` in, so that reseeding twice from one clock reading still gives two different sequences.
  void reseed(std::uint64_t entropy) { state_ = next() ^ entropy; }

  // Both ends included.
  int whole(int low, int high) {
    if (high < low) std::swap(low, high);
    return low + static_cast<int>((next() >> 32) * (high - low + 1ull) >> 32);
  }
  double real(double low, double high) { return low + (high - low) * (next() >> 11) * 0x1p-53; }
  bool chance(int times, int in) { return whole(1, in) <= times; }

  // A whole offset of up to so many pixels each way.
  Vec jitter(int across, int down) { return {1.0 * whole(-across, across), 1.0 * whole(-down, down)}; }
  Vec point_in(const Box& box) { return {1.0 * whole(box.left, box.right), 1.0 * whole(box.top, box.bottom)}; }

  template <class Range>
  auto pick(const Range& choices) {
    return std::data(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

  template <class Range>
  void shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) std::swap(range[i], range[whole(0, i)]);
  }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

}  // namespace tolvane
