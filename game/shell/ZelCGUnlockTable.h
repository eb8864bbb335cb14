#pragma once
// Game data of the CG gallery: which CG bit each numbered picture unlocks, and which shown pictures also
// unlock other pictures of the same CG. The bit index is 16 x thumbnail + variant (variant 0..15), so each
// thumbnail of the CG mode owns 16 bits. The picture set of a game extends these tables; the entries here
// cover the demo's pictures.
#include <cstddef>

namespace ZelGame {

struct CGUnlockPair {
  int picture;  // picture number (the game's pictures are numbered from 90,000,000 up)
  int bit;      // CG bit index 0..15359
};

// Showing any picture in first..last (a single number when both are equal) also unlocks the pictures in
// implied[0..impliedCount).
struct CGImplication {
  int first;
  int last;
  const int* implied;
  size_t impliedCount;
};

// The pairs, in the order they are inserted into the unlock map.
const CGUnlockPair* GetCGUnlockPairs(size_t& count);
const CGImplication* GetCGImplications(size_t& count);

}  // namespace ZelGame
