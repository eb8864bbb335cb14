// The layer's numbered effects: the effect host stands in the layer as kind 5, also when the number
// created nothing (it keeps the number and arguments for saving).
#include "Auxiliary/ZelDataFileParser.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "scene/adv/ZelLayer.h"

namespace ZelGame {

int CLayer::CreateEffect(int number, const ZelSDK::CDataTag& args) {
  auto host = std::make_shared<CLayerDrawEffect>();
  Reset();
  return Install(kLayerEffect, host, host->Create(number, args));
}

}  // namespace ZelGame
