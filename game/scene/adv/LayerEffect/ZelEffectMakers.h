#pragma once
// The effect classes the factory can build: one maker per effect number, and the first edition's own
// classes where its effect differs from the second edition's.
#include <memory>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

using EffectMaker = std::shared_ptr<ILayerDrawEffect> (*)(const EffectInit& values);

// Makes the effect and runs its Init with the values (its result is not looked at).
template <class Effect>
std::shared_ptr<ILayerDrawEffect> MakeEffect(const EffectInit& values) {
  auto effect = std::make_shared<Effect>();
  effect->Init(values);
  return effect;
}

// The maker of the edition's class for the number; nullptr while the edition has no class for it.
EffectMaker FindEffectMaker(ZelSDK::EditionId edition, int number);

}  // namespace ZelGame
