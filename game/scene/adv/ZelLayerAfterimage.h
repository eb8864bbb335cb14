#pragma once
// One afterimage of a layer: the layer's draw parameters of one frame, drawn again with its colour fading
// to nothing.
#include "Auxiliary/ZelTween.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

struct CLayerAfterimage {
  LayerDrawParam param;
  ZelSDK::CTweenByte alpha, red, green, blue;

  // Takes `source` and fades its four colour channels to 0 over `frames`.
  void Take(const LayerDrawParam& source, int frames);
  bool IsFading() const { return alpha.IsRunning(); }
  void Step();
  // The copy with the fades' current values in its colour; with `alphaOnly` the colour stays the copied one.
  LayerDrawParam Current(bool alphaOnly) const;
};

}  // namespace ZelGame
