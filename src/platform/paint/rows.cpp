// Everything here is inlined into the functions built for the wider vectors, so no vector crosses a call.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "platform/paint/rows.h"

namespace tolvane {
namespace {

using Octet [[gnu::vector_size(32)]] = Pixel;

}  // namespace

bool has_wide_rows() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}

[[gnu::target("avx2")]] void wide_blend_row(Pixel* row, const Pixel* source, int count, Blend blend) {
  quads::blend<Octet>(row, source, count, blend);
}

[[gnu::target("avx2")]] void wide_darken_row(Pixel* row, const Pixel* upper, const Pixel* lower, double share,
                                             int count) {
  quads::darken<Octet>(row, upper, lower, share, count);
}

}  // namespace tolvane
