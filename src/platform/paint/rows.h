#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/paint/image.h"
#include "runtime/draw/style.h"

namespace tolvane {

// The painter's inner loops. They take four pixels at a time in the compiler's portable vectors, or eight where the
// processor has wider ones (the `wide_` rows below).

namespace quads {

using Quad [[gnu::vector_size(16)]] = Pixel;
using Halves [[gnu::vector_size(16)]] = std::uint16_t;
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;

// The lanes of the same width as a vector of pixels.
template <class Pixels>
struct Lanes {
  using Halves [[gnu::vector_size(sizeof(Pixels))]] = std::uint16_t;
  using Bytes [[gnu::vector_size(sizeof(Pixels))]] = std::uint8_t;
};

template <class Pixels = Quad>
[[gnu::always_inline]] inline Pixels load(const Pixel* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

template <class Pixels>
[[gnu::always_inline]] inline void store(Pixel* to, Pixels pixels) {
  // Straight from the register: a copy through memory would go by way of the stack.
  using Unaligned [[gnu::vector_size(sizeof(Pixels)), gnu::aligned(alignof(Pixel)), gnu::may_alias]] = Pixel;
  *reinterpret_cast<Unaligned*>(to) = Unaligned(pixels);
}

// Replaces each pixel of `row` by `operation` of it and of its counterparts in the other rows.
template <class Pixels = Quad>
[[gnu::always_inline]] inline void update(Pixel* row, int count, auto operation, const auto*... others) {
  constexpr int lanes = sizeof(Pixels) / sizeof(Pixel);
  int x = 0;
  for (; x + lanes <= count; x += lanes) {
    store(row + x, operation(load<Pixels>(row + x), load<Pixels>(others + x)...));
  }
  for (; x < count; ++x) row[x] = operation(Pixels{row[x]}, Pixels{others[x]}...)[0];
}

// The factors run from 0 to 256.
template <class Pixels, class Halves = typename Lanes<Pixels>::Halves>
[[gnu::always_inline]] inline Pixels scaled(Pixels pixels, Halves red_blue, Halves alpha_green) {
  return Pixels((Halves(pixels) & 255) * red_blue >> 8 | ((Halves(pixels) >> 8) * alpha_green & 0xFF00));
}

template <class Pixels, class Halves = typename Lanes<Pixels>::Halves>
[[gnu::always_inline]] inline Pixels multiplied(Pixels a, Pixels b) {
  return scaled(a, Halves((Halves(b) & 255) + 1), Halves((Halves(b) >> 8) + 1));
}

template <class Pixels, class Halves = typename Lanes<Pixels>::Halves>
[[gnu::always_inline]] inline Pixels over(Pixels below, Pixels above) {
  const Pixels alpha = above >> 24;
  const Halves rest = 256 - Halves(alpha | alpha << 16);
  return above + scaled(below, rest, rest);
}

template <class Pixels, class Bytes = typename Lanes<Pixels>::Bytes>
[[gnu::always_inline]] inline Pixels added(Pixels below, Pixels above) {
  const Bytes headroom = Bytes(~below), light = Bytes(above);
  return below + Pixels(light < headroom ? light : headroom);
}

template <class Pixels>
[[gnu::always_inline]] inline void blend(Pixel* row, const Pixel* source, int count, Blend blend) {
  switch (blend) {
    case Blend::normal:
      return update<Pixels>(
          row, count, [](auto below, auto above) [[gnu::always_inline]] { return over(below, above); }, source);
    case Blend::add:
      return update<Pixels>(
          row, count, [](auto below, auto above) [[gnu::always_inline]] { return added(below, above); }, source);
    case Blend::subtract:
      return update<Pixels>(
          row, count, [](auto below, auto above) [[gnu::always_inline]] { return multiplied(below, ~above); }, source);
  }
}

template <class Pixels>
[[gnu::always_inline]] inline void darken(Pixel* row, const Pixel* upper, const Pixel* lower, double share, int count) {
  using Halves = typename Lanes<Pixels>::Halves;
  const std::uint16_t of_lower = share * 128, of_upper = 128 - of_lower;
  const auto darkened = [=](Pixels below, Pixels a, Pixels b) [[gnu::always_inline]] {
    const Halves brightness = (Halves(a) * of_upper + Halves(b) * of_lower) >> 7;
    return scaled(below, brightness, brightness);
  };
  update<Pixels>(row, count, darkened, upper, lower);
}

}  // namespace quads

// The same loops eight pixels at a time, for processors that have the vectors for it.
bool has_wide_rows();
void wide_blend_row(Pixel* row, const Pixel* source, int count, Blend blend);
void wide_darken_row(Pixel* row, const Pixel* upper, const Pixel* lower, double share, int count);

inline void fill_row(Pixel* row, int count, Pixel pixel) {
  quads::update(row, count, [pixel](quads::Quad) { return quads::Quad{} + pixel; });
}

inline void copy_row(Pixel* row, const Pixel* source, int count) {
  quads::update(
      row, count, [](auto, auto above) { return above; }, source);
}

// Writes each of `count` pixels `times` times: twice or four times.
template <int times>
inline void repeat_row(Pixel* row, const Pixel* source, int count) {
  static_assert(times == 2 || times == 4);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const quads::Quad quad = quads::load(source + x);
    // The `part`th four pixels of what the quad becomes.
    [&]<int... part>(std::integer_sequence<int, part...>) {
      (quads::store(row + times * x + 4 * part,
                    __builtin_shufflevector(quad, quad, (4 * part) / times, (4 * part + 1) / times,
                                            (4 * part + 2) / times, (4 * part + 3) / times)),
       ...);
    }
    (std::make_integer_sequence<int, times>{});
  }
  for (; x < count; ++x) std::fill_n(row + times * x, times, source[x]);
}

// Writes each of `count` pixels twice across, into both rows.
inline void double_row_twice(Pixel* upper, Pixel* lower, const Pixel* source, int count) {
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const quads::Quad quad = quads::load(source + x);
    const quads::Quad left = __builtin_shufflevector(quad, quad, 0, 0, 1, 1);
    const quads::Quad right = __builtin_shufflevector(quad, quad, 2, 2, 3, 3);
    quads::store(upper + 2 * x, left);
    quads::store(upper + 2 * x + 4, right);
    quads::store(lower + 2 * x, left);
    quads::store(lower + 2 * x + 4, right);
  }
  for (; x < count; ++x) upper[2 * x] = upper[2 * x + 1] = lower[2 * x] = lower[2 * x + 1] = source[x];
}

inline void tint_row(Pixel* row, int count, Pixel tint) {
  quads::update(row, count, [tint](auto quad) { return quads::multiplied(quad, quads::Quad{} + tint); });
}

// From 0xAABBGGRR whose colour is not yet multiplied by its alpha.
inline void convert_abgr_row(Pixel* row, int count) {
  quads::update(row, count, [](auto abgr) {
    const quads::Quad argb = (abgr & 0xFF00FF00) | (abgr >> 16 & 0xFF) | (abgr & 0xFF) << 16;
    return quads::multiplied(argb, (argb >> 24) * 0x010101 | 0xFF000000);
  });
}

inline void blend_row(Pixel* row, const Pixel* source, int count, Blend blend) {
  if (has_wide_rows()) return wide_blend_row(row, source, count, blend);
  quads::blend<quads::Quad>(row, source, count, blend);
}

// A brightness from 0 to 256, in the form that `darken_row` takes.
constexpr Pixel brightness_pixel(int brightness) { return brightness * 0x10001; }

// Multiplies the row by a brightness that lies `share` of the way from the row `upper` to the row `lower`.
inline void darken_row(Pixel* row, const Pixel* upper, const Pixel* lower, double share, int count) {
  if (has_wide_rows()) return wide_darken_row(row, upper, lower, share, count);
  quads::darken<quads::Quad>(row, upper, lower, share, count);
}

}  // namespace tolvane
