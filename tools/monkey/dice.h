#pragma once

#include <cstdint>
#include <span>

namespace tolvane {

// Two numbers stirred into one, so that every trial of a run has a seed of its own that can be given back to replay it.
constexpr std::uint64_t stir(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a + 0x9e37'79b9'7f4a'7c15 * (b + 1);
  z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
  z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
  return z ^ (z >> 31);
}

// Random numbers that are the same from one machine and standard library to the next, unlike <random>'s
// distributions.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() { return stir(state_++, 0); }
  // From 0 to `count` - 1.
  int below(int count) { return count <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
  // From `low` to `high`, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  // From 0 to 1, 1 left out.
  double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
  double between(double low, double high) { return low + (high - low) * unit(); }
  bool chance(double probability) { return unit() < probability; }

  template <class T>
  const T& pick(std::span<const T> from) {
    return from[below(static_cast<int>(from.size()))];
  }
  // An index into `weights`, each as likely as its weight.
  int weighted(std::span<const int> weights) {
    int total = 0;
    for (int weight : weights) total += weight;
    int roll = below(total);
    for (int index = 0; index < static_cast<int>(weights.size()); ++index) {
      if ((roll -= weights[index]) < 0) return index;
    }
    return 0;
  }

 private:
  std::uint64_t state_;
};

}  // namespace tolvane
