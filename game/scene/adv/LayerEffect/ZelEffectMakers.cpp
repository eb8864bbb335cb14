#include "scene/adv/LayerEffect/ZelEffectMakers.h"

#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect021.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect023.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect033.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect052.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect056.h"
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
    {21, &MakeEffect<CLayerDrawEffect021>},
    {23, &MakeEffect<CLayerDrawEffect023>},
    {33, &MakeEffect<CLayerDrawEffect033>},
    {52, &MakeEffect<CLayerDrawEffect052>},
    {56, &MakeEffect<CLayerDrawEffect056>},
    {58, &MakeEffect<CLayerDrawEffect058>},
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
