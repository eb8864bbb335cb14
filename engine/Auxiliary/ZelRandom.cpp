/*
 * Keeps one shared block of 624 words and hands it out a tempered word at a time. RandomNext
 * renews the whole block through Twist when the index reaches its end, and the ranged draws reduce
 * its result with a modulo. RandomSeed only fills the words and marks them as used up, so the next
 * draw twists before it reads.
 */
#include "Auxiliary/ZelRandom.h"

#include <cstdlib>

namespace ZelSDK {
namespace {

constexpr int kN = 624;
constexpr int kM = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;

uint32_t g_state[kN];
// Differs from the kN that RandomSeed leaves, so RandomNext can tell an unseeded block from a
// used-up one.
int g_index = kN + 1;  // never seeded

void Twist() {
  static const uint32_t mag01[2] = {0u, kMatrixA};
  int k = 0;
  for (; k < kN - kM; ++k) {
    uint32_t y = (g_state[k] & kUpperMask) | (g_state[k + 1] & kLowerMask);
    g_state[k] = g_state[k + kM] ^ (y >> 1) ^ mag01[y & 1u];
  }
  for (; k < kN - 1; ++k) {
    uint32_t y = (g_state[k] & kUpperMask) | (g_state[k + 1] & kLowerMask);
    // kM - kN is -227, so word 227 reads word 0, which the loop above has already renewed; the
    // words must be renewed in rising order.
    g_state[k] = g_state[k + (kM - kN)] ^ (y >> 1) ^ mag01[y & 1u];
  }
  uint32_t y = (g_state[kN - 1] & kUpperMask) | (g_state[0] & kLowerMask);
  g_state[kN - 1] = g_state[kM - 1] ^ (y >> 1) ^ mag01[y & 1u];
  g_index = 0;
}

}  // namespace

void RandomSeed(uint32_t seed) {
  for (int i = 0; i < kN; ++i) {
    // The top 16 bits of two successive steps of the seed sequence form the two halves of one
    // word.
    g_state[i] = seed & 0xFFFF0000u;
    seed = 69069u * seed + 1u;
    g_state[i] |= (seed & 0xFFFF0000u) >> 16;
    seed = 69069u * seed + 1u;
  }
  g_index = kN;
}

uint32_t RandomNext() {
  if (g_index >= kN) {
    if (g_index == kN + 1) RandomSeed(4357u);
    Twist();
  }
  uint32_t y = g_state[g_index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

int RandomBelow(unsigned int n) {
  if (n == 0) return 0;
  return static_cast<int>(RandomNext() % n);
}

int RandomRange(int a, int b) {
  // The distance is taken in 64 bits so that extreme arguments cannot overflow.
  long long d = static_cast<long long>(b) - a;
  if (d < 0) d = -d;
  if (d == 0) return a;
  return static_cast<int>(a + static_cast<long long>(RandomNext() % static_cast<unsigned long long>(d)));
}

bool RandomOneIn(unsigned int n) {
  if (n == 0) return true;
  return RandomNext() % n == 0;
}

}  // namespace ZelSDK
