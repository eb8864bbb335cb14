#pragma once
// The drawing that the picture kinds share (background, snapshot, frame animation): the layer's world
// transform, the plain quad, the rule-picture draw over two texture stages and the soft-edged wipe strip
// (which the colour kind also uses, untextured).
#include <cstdint>

#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelSDK {
class CRenderDevice;
class ITextuerBuffer;
}  // namespace ZelSDK

namespace ZelGame {

// A picture as the kinds hand it on: its texture and the part of it that the picture fills.
struct LayerPicture {
  ZelSDK::ITextuerBuffer* texture = nullptr;
  int width = 0;
  int height = 0;
};

// The layer's alpha, times the fade's progress / 255 for type 1.
int FadedAlpha(const CEraseTransition& transition, const LayerDrawParam& param);

// world := translation (x - 0.5, y + 0.5) after the base rotation after the layer rotation after the scaling
// (scaleX as given).
void SetLayerWorld(ZelSDK::CRenderDevice& device, const LayerDrawParam& param, float scaleX);

// Draws a picture kind for every erase type: 0 and 1 a quad in the layer's colour (through `ownMask` as a
// rule-picture wipe driven by the alpha when the kind has a mask), 2 to 5 the soft-edged wipe strip, 6 the
// transition's rule picture; other types nothing. `scaleX` is the world's x scale.
void DrawLayerPicture(ZelSDK::CRenderDevice& device, const CEraseTransition& transition,
                      const LayerDrawParam& param, const LayerPicture& picture, const LayerPicture* ownMask,
                      float scaleX);

// The rule-picture draw of `picture` through `mask` at the threshold, diffuse (red, green, blue, level), under
// the world already set. Both texture stages are set back afterwards.
void DrawMaskedPicture(ZelSDK::CRenderDevice& device, const LayerPicture& picture, const LayerPicture& mask,
                       bool above, int level, uint8_t red, uint8_t green, uint8_t blue, float offsetX,
                       float offsetY);

// The soft-edged wipe of a width x height rectangle under the world already set: vertex pairs at the
// rectangle's sides and at both edges (clipped to it), alpha 0 on e0's far side, `alpha` beyond e1, linear
// between. Along x for types 2 and 3, along y (picture rows from the top) for 4 and 5. A picture point
// (px, py) stands at (px - hotX, hotY - py). Without a texture the strip is drawn in colour only.
void DrawWipeStrip(ZelSDK::CRenderDevice& device, const CEraseTransition& transition, const LayerPicture& picture,
                   uint8_t red, uint8_t green, uint8_t blue, int alpha, float hotX, float hotY);

}  // namespace ZelGame
