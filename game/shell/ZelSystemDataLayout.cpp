#include "shell/ZelSystemDataLayout.h"

#include "Auxiliary/ZelEdition.h"

namespace ZelGame {
namespace {

const SystemDataLayout kSecondEdition = {
    .snapShotOption = 19,
    .asyncLoadingByOs = true,
    .cgBits = 476,
    .cgBitCount = 15360,
    .cgBitsWritable = true,
    .charaPages = 2396,
    .charaTwoFixedPages = false,
    .readLines = 2460,
    .readLineScripts = 250,
    .saveListPage = 258460,
    .bgmHeard = 258464,
    .bgmBitCount = 9216,
};

// The first edition keeps its unlocks right after the chapter flags and scene-replay bytes it shares
// with the second edition; its CG bits are read from the start of the read-line marks.
const SystemDataLayout kFirstEdition = {
    .snapShotOption = -1,
    .asyncLoadingByOs = false,
    .cgBits = 732,
    .cgBitCount = 200 * 1024 * 8,
    .cgBitsWritable = false,
    .charaPages = 668,
    .charaTwoFixedPages = true,
    .readLines = 732,
    .readLineScripts = 200,
    .saveListPage = 205532,
    .bgmHeard = -1,
    .bgmBitCount = 0,
};

}  // namespace

const SystemDataLayout& SystemDataLayoutOfEdition() {
  return ZelSDK::Edition().id == ZelSDK::EditionId::First ? kFirstEdition : kSecondEdition;
}

}  // namespace ZelGame
