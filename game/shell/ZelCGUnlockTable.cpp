/*
 * Holds two constant tables, picture to gallery bit and picture range to further pictures, and
 * hands out each as a pointer to static storage with its length.
 */
#include "shell/ZelCGUnlockTable.h"

#include <iterator>

namespace ZelGame {
namespace {

// For example, 92520403 is variant 2 of thumbnail 5, so its bit is 16 * 5 + 2 = 82.
const CGUnlockPair kPairs[] = {
    {92200101, 0},
    {92200201, 16},
    {90301001, 32},
    {90301002, 33},
    // Thumbnail 3: two pictures of one CG.
    {90101801, 48},
    {90101802, 49},
    // Thumbnail 4.
    {90107201, 64},
    {90107202, 65},
    // Thumbnail 5: a CG of nine pictures.
    {92520401, 80},
    {92520402, 81},
    {92520403, 82},
    {92520404, 83},
    {92520405, 84},
    {92520406, 85},
    {92520407, 86},
    {92520408, 87},
    {92520409, 88},
};

const int kImplied90101801[] = {90101802};
const int kImplied90107202[] = {90107201};
const int kImplied92520401[] = {92520402, 92520403, 92520404, 92520405,
                                92520406, 92520407, 92520408, 92520409};

// The links run one way: 90107202 brings in 90107201, which has no entry of its own. Any picture
// of the last range brings in 92520402 to 92520409, but not 92520401.
const CGImplication kImplications[] = {
    {90101801, 90101801, kImplied90101801, std::size(kImplied90101801)},
    {90107202, 90107202, kImplied90107202, std::size(kImplied90107202)},
    {92520401, 92520409, kImplied92520401, std::size(kImplied92520401)},
};

}  // namespace

const CGUnlockPair* GetCGUnlockPairs(size_t& count) {
  count = std::size(kPairs);
  return kPairs;
}

const CGImplication* GetCGImplications(size_t& count) {
  count = std::size(kImplications);
  return kImplications;
}

}  // namespace ZelGame
