#pragma once
// Smooth vertex normals: each triangle's face normal (C - A) x (B - A), normalised, summed into its three
// points. A degenerate triangle (a zero-length normal) adds nothing, so no normal becomes NaN.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace ZelSDK {

class CNormalSums {
 public:
  explicit CNormalSums(size_t points) : m_sums(points, {0, 0, 0}), m_counts(points, 0) {}

  void AddTriangle(const std::array<float, 3>& a, const std::array<float, 3>& b, const std::array<float, 3>& c,
                   size_t ia, size_t ib, size_t ic) {
    const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const float e2[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > 0) || !std::isfinite(length)) return;
    for (float& f : n) f /= length;
    for (size_t i : {ia, ib, ic}) {
      for (int k = 0; k < 3; ++k) m_sums[i][k] += n[k];
      ++m_counts[i];
    }
  }

  // The normalised sum of the point's faces, zero when it has none (or they cancel out).
  std::array<float, 3> Normalised(size_t point) const {
    const auto& s = m_sums[point];
    const float length = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    if (m_counts[point] == 0 || !(length > 0) || !std::isfinite(length)) return {0, 0, 0};
    return {s[0] / length, s[1] / length, s[2] / length};
  }
  // The sum divided by the number of faces, zero when it has none.
  std::array<float, 3> Average(size_t point) const {
    const auto& s = m_sums[point];
    const float n = static_cast<float>(m_counts[point]);
    if (m_counts[point] == 0) return {0, 0, 0};
    return {s[0] / n, s[1] / n, s[2] / n};
  }

 private:
  std::vector<std::array<float, 3>> m_sums;
  std::vector<int> m_counts;
};

}  // namespace ZelSDK
