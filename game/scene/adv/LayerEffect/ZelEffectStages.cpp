/*
 * Writes a whole texture-stage set-up to the driver and puts the two stages back after drawing.
 */
#include "scene/adv/LayerEffect/ZelEffectStages.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void SetEffectStage(ZelSDK::IVideoCardDriver& d, int stage, ZelSDK::ITextuerBuffer* texture, const EffectStage& s) {
  d.SetTexture(stage, texture);
  d.SetColorOp(stage, s.colorOp);
  d.SetColorArg1(stage, s.colorArg1);
  d.SetColorArg2(stage, s.colorArg2);
  d.SetAlphaOp(stage, s.alphaOp);
  d.SetAlphaArg1(stage, s.alphaArg1);
  d.SetAlphaArg2(stage, s.alphaArg2);
}

void ResetEffectStages(ZelSDK::IVideoCardDriver& d) {
  d.SetColorOp(1, kStageDisable);
  d.SetAlphaOp(1, kStageDisable);
  d.SetTexture(1, nullptr);
  // Stage 0 goes back through the render device's own routine, so its defaults are kept in one
  // place.
  ZelSDK::CRenderDevice::SetDefaultStage0(d);
}

}  // namespace ZelGame
