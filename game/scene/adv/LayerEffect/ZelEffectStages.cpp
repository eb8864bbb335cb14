#include "scene/adv/LayerEffect/ZelEffectStages.h"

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
  d.SetColorOp(0, kStageModulate);
  d.SetColorArg1(0, kStageTexture);
  d.SetColorArg2(0, kStageDiffuse);
  d.SetAlphaOp(0, kStageModulate);
  d.SetAlphaArg1(0, kStageTexture);
  d.SetAlphaArg2(0, kStageDiffuse);
}

}  // namespace ZelGame
