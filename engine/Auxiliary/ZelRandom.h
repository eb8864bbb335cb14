#pragma once
// The engine's one random generator: MT19937 with the 1998 reference seeding. Not thread-safe; the main
// thread is its only user.
#include <cstdint>

namespace ZelSDK {

void RandomSeed(uint32_t seed);
uint32_t RandomNext();
// RandomNext() % n; 0 (nothing drawn) when n is 0.
int RandomBelow(unsigned int n);
// a + RandomNext() % |b - a|; a (nothing drawn) when a == b.
int RandomRange(int a, int b);
// True when n is 0 (nothing drawn) or RandomNext() % n == 0.
bool RandomOneIn(unsigned int n);

}  // namespace ZelSDK
