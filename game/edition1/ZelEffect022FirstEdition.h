#pragma once
// The first edition's effect 022: the same three sword strokes, but their state lives in this class's
// source file and is shared by every instance. Two layers with 022 step the one state twice a frame,
// and a second Init restarts the strokes of the first.
#include "scene/adv/LayerEffect/ZelEffectSwordStrokes.h"

namespace ZelGame {

class CLayerDrawEffect022Shared : public CSwordStrokeEffect {
 public:
  CLayerDrawEffect022Shared();
};

}  // namespace ZelGame
