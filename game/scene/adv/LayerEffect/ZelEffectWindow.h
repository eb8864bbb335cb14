#pragma once
// Alpha windows of the cut-in effects: a window (start, table) is drawn in the frames n with
// start <= n < start + length with the alpha table[n - start]; the length is the table's own, checked
// against the length the effect names when the window is written down, so no frame reads past it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace ZelGame {

template <size_t L>
struct EffectWindow {
  int32_t start;
  std::array<uint8_t, L> table;

  // The alpha of frame n, 0 outside the window.
  constexpr uint8_t AlphaAt(int64_t n) const {
    if (n < start || n >= int64_t(start) + int64_t(L)) return 0;
    return table[size_t(n - start)];
  }
};

// A window of the named length whose table must have exactly that many values.
template <size_t L, size_t N>
constexpr EffectWindow<L> Window(int32_t start, const uint8_t (&table)[N]) {
  static_assert(N == L, "a window's table has the window's length");
  EffectWindow<L> w{start, {}};
  for (size_t i = 0; i < L; ++i) w.table[i] = table[i];
  return w;
}

// The frame the cut-in tables are indexed by: the frame counter minus 1 (the counter is 1 at the first
// draw, since Update runs first), in a wide type.
inline int64_t WindowFrame(int64_t counter) { return counter - 1; }

}  // namespace ZelGame
