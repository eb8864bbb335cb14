#include "scene/adv/LayerEffect/ZelEffectMakers.h"

#include "scene/adv/LayerEffect/ZelLayerDrawEffect056.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCamera.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCutIn.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectFlashCutIn.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectIris.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectKeyFlash.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectPanel.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectStrike.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect060.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect063.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect069.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect070.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect072.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect073.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect074.h"

namespace ZelGame {

namespace {

struct MakerEntry {
  int number;
  EffectMaker maker;
};

// The classes of both editions, one line per effect number.
const MakerEntry kMakers[] = {
    {1, &MakeEffect<CLayerDrawEffect001>},
    {2, &MakeEffect<CLayerDrawEffect002>},
    {3, &MakeEffect<CLayerDrawEffect003>},
    {10, &MakeEffect<CLayerDrawEffect010>},
    {11, &MakeEffect<CLayerDrawEffect011>},
    {12, &MakeEffect<CLayerDrawEffect012>},
    {13, &MakeEffect<CLayerDrawEffect013>},
    {14, &MakeEffect<CLayerDrawEffect014>},
    {16, &MakeEffect<CLayerDrawEffect016>},
    {17, &MakeEffect<CLayerDrawEffect017>},
    {18, &MakeEffect<CLayerDrawEffect018>},
    {19, &MakeEffect<CLayerDrawEffect019>},
    {20, &MakeEffect<CLayerDrawEffect020>},
    {25, &MakeEffect<CLayerDrawEffect025>},
    {26, &MakeEffect<CLayerDrawEffect026>},
    {27, &MakeEffect<CLayerDrawEffect027>},
    {28, &MakeEffect<CLayerDrawEffect028>},
    {35, &MakeEffect<CLayerDrawEffect035>},
    {37, &MakeEffect<CLayerDrawEffect037>},
    {39, &MakeEffect<CLayerDrawEffect039>},
    {56, &MakeEffect<CLayerDrawEffect056>},
    {60, &MakeEffect<CLayerDrawEffect060>},
    {63, &MakeEffect<CLayerDrawEffect063>},
    {69, &MakeEffect<CLayerDrawEffect069>},
    {70, &MakeEffect<CLayerDrawEffect070>},
    {72, &MakeEffect<CLayerDrawEffect072>},
    {73, &MakeEffect<CLayerDrawEffect073>},
    {74, &MakeEffect<CLayerDrawEffect074>},
};

constexpr int kFirstEditionHighestNumber = 63;

// The numbers that the first edition builds with classes of its own (nullptr until that class exists).
const MakerEntry kFirstEditionOwn[] = {
    {22, nullptr}, {38, nullptr}, {44, nullptr}, {48, nullptr}, {52, nullptr}, {59, nullptr}, {60, nullptr},
};

template <size_t N>
const MakerEntry* Find(const MakerEntry (&table)[N], int number) {
  for (const MakerEntry& e : table)
    if (e.number == number) return &e;
  return nullptr;
}

}  // namespace

EffectMaker FindEffectMaker(ZelSDK::EditionId edition, int number) {
  // The edition whose factory stops at 63 has the classes of its own.
  if (ZelSDK::EditionProfileOf(edition).effectHighestNumber == kFirstEditionHighestNumber)
    if (const MakerEntry* own = Find(kFirstEditionOwn, number)) return own->maker;
  const MakerEntry* e = Find(kMakers, number);
  return e ? e->maker : nullptr;
}

}  // namespace ZelGame
