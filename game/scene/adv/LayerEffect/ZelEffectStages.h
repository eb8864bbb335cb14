#pragma once
// Texture-stage codes and the stage set-ups of the two-texture effects (021 and 058): stage 0 reads a
// mask, stage 1 a picture. After drawing they put both stages back as the render device's defaults have
// them: stage 0 modulating texture and vertex colour, stage 1 off and without a texture.
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

enum EffectStageOp { kStageDisable = 0, kStageSelectArg1 = 1, kStageSelectArg2 = 2, kStageModulate = 3,
                     kStageAdd = 6, kStageSubtract = 9 };
enum EffectStageArg { kStageCurrent = 0, kStageDiffuse = 1, kStageTexture = 2 };

// Colour and alpha operation of a stage with their two arguments each.
struct EffectStage {
  int colorOp, colorArg1, colorArg2;
  int alphaOp, alphaArg1, alphaArg2;
};

void SetEffectStage(ZelSDK::IVideoCardDriver& d, int stage, ZelSDK::ITextuerBuffer* texture, const EffectStage& s);

// Stage 1 off without a texture, stage 0 modulating texture and vertex colour and alpha.
void ResetEffectStages(ZelSDK::IVideoCardDriver& d);

// The alpha operation of the mask stage for a dissolve value v: the mask's alpha plus the vertex alpha
// (v - 256) while v is 256 or more, minus it (255 - v) below.
inline int DissolveAlphaOp(int v) { return v < 256 ? kStageSubtract : kStageAdd; }

// A texel count as a texture coordinate of a texture of the size; 0 without a texture.
inline float TexelCoordinate(float texels, int textureSize) {
  return textureSize > 0 ? texels / float(textureSize) : 0.0f;
}

}  // namespace ZelGame
