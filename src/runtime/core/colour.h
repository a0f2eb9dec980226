/*
 * Packs a colour into one integer, blends two colours channel by channel, and names the common
 * ones. The constructor and the three getters must agree on where each channel sits.
 */
#pragma once

#include <cstdint>

namespace tolvane {

// 24 bits: blue in the high byte, red in the low.
class Colour {
 public:
  constexpr Colour() = default;
  // Keeps the low 8 bits of each channel, so numbers out of range wrap and are not clamped: 256
  // becomes 0. Orange, {255, 160, 64}, is stored as 0x40A0FF.
  constexpr Colour(int red, int green, int blue) : value_((red & 255) | (green & 255) << 8 | (blue & 255) << 16) {}

  constexpr int red() const { return value_ & 255; }
  constexpr int green() const { return value_ >> 8 & 255; }
  // Needs no mask, because nothing is stored above blue.
  constexpr int blue() const { return value_ >> 16; }
  constexpr std::int32_t value() const { return value_; }
  friend constexpr bool operator==(Colour, Colour) = default;

 private:
  std::int32_t value_ = 0;
};

// `from` at share 0, `to` at share 1.
constexpr Colour mix(Colour from, Colour to, double share) {
  // Adding 0.5 before the cast rounds to the nearest: halfway from 0 to 255 is 127.5, which gives
  // 128. A share outside 0 to 1 can leave the channel's range and wrap.
  const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share + 0.5); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

namespace colours {
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour silver{192, 192, 192};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour maroon{128, 0, 0};
inline constexpr Colour orange{255, 160, 64};
inline constexpr Colour gold{255, 215, 0};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour lime{0, 255, 0};
inline constexpr Colour green{0, 128, 0};
inline constexpr Colour olive{128, 128, 0};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour aqua{0, 255, 255};
inline constexpr Colour blue{0, 0, 255};
}  // namespace colours

}  // namespace tolvane
