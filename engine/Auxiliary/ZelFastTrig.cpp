#include "Auxiliary/ZelFastTrig.h"

#include <cstdint>
#include <cstring>

namespace ZelSDK {
namespace {

// The angle in [-pi, pi) after wrapping to a signed 16-bit step count.
inline long double WrappedAngle(float x) {
  const float kToSteps = 10430.378f;      // 65536 / 2pi
  const float kRound = 12582912.0f;       // 1.5 * 2^23: adding it rounds to an integer, ties to even
  const float kToRadians = 0.0000958738f;  // 2pi / 65536
  volatile float sum = x * kToSteps + kRound;
  float s = sum;
  float r = kRound;
  int32_t sumBits, roundBits;
  std::memcpy(&sumBits, &s, 4);
  std::memcpy(&roundBits, &r, 4);
  int16_t steps = static_cast<int16_t>(static_cast<uint32_t>(sumBits - roundBits) & 0xFFFFu);
  return static_cast<long double>(static_cast<float>(steps) * kToRadians);
}

}  // namespace

float FastSin(float x) {
  long double t = WrappedAngle(x);
  long double t2 = t * t;
  long double t3 = t2 * t, t5 = t3 * t2, t7 = t5 * t2, t9 = t7 * t2;
  return static_cast<float>(t - t3 * 0.16666667f + t5 * 0.008333334f - t7 * 0.0001984127f +
                            t9 * 0.0000027557319f);
}

float FastCos(float x) {
  long double t = WrappedAngle(x);
  long double t2 = t * t;
  long double t4 = t2 * t2, t6 = t4 * t2, t8 = t6 * t2;
  return static_cast<float>(1.0L - t2 * 0.5f + t4 * 0.041666668f - t6 * 0.0013888889f +
                            t8 * 0.000024801588f);
}

}  // namespace ZelSDK
