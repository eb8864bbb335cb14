// The layer's numbered effects. Until the effect host stands in a layer, an effect is a draw object that
// fails to load: the layer stays empty and the script goes on.
#include "Auxiliary/ZelDataFileParser.h"
#include "scene/adv/ZelLayer.h"

namespace ZelGame {

int CLayer::CreateEffect(int number, const ZelSDK::CDataTag& args) {
  (void)number;
  (void)args;
  Reset();
  return 1;
}

}  // namespace ZelGame
