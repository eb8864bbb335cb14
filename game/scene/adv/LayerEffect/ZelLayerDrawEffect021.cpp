/*
 * Dissolves a picture by drawing one quad with two texture stages, the mask in stage 0 and the
 * picture in stage 1. Init restarts a threshold that is shared by all instances, Update advances
 * it, and Draw turns its value into both the alpha operation of stage 0 and the alpha of the
 * vertices. These two must come from the same value, since the alpha byte means something
 * different in each half of the range.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect021.h"

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectStages.h"

namespace ZelGame {

namespace {

// Position, colour and two pairs of texture coordinates: the driver's vertex format 5, 32 bytes.
struct TwoTexVertex {
  float x, y, z;
  uint32_t color;
  float u0, v0, u1, v1;
};
// The stride is passed to the driver by hand, so padding or a new member would shift every vertex
// after the first.
static_assert(sizeof(TwoTexVertex) == 32, "the 32-byte stride of vertex format 5");
constexpr int kFormatTwoTex3D = 5;

// Built on first use and kept until the program ends. Each live instance steps it in its own
// Update.
ZelSDK::CTweenInt& SharedThreshold() {
  static ZelSDK::CTweenInt threshold{{511, 0, 120, 0}};
  return threshold;
}

}  // namespace

const ZelSDK::CTweenInt& CLayerDrawEffect021::Threshold() { return SharedThreshold(); }

// Folds the range into one byte: below 256 the alpha is the complement, so 100 gives 155; from 256
// up the cast keeps the low byte of the value plus one, so 300 gives 301 - 256 = 45.
uint8_t CLayerDrawEffect021::VertexAlpha(int32_t threshold) {
  return threshold < 256 ? uint8_t(255 - threshold) : uint8_t(threshold + 1);
}

int CLayerDrawEffect021::Init(const EffectInit&) {
  picture_.Load("adv\\effect\\021\\hoge.bmp");
  mask_.Load("adv\\effect\\021\\mask.png");
  SharedThreshold().Set(511, 0, 120);
  return 0;
}

int CLayerDrawEffect021::Update() {
  StepFrame(SharedThreshold().elapsed);
  StepFrame(counter_);
  return 0;
}

void CLayerDrawEffect021::Draw(ZelSDK::CRenderDevice& device) {
  const auto& driver = device.GetDriver();
  if (!driver) return;
  ZelSDK::IVideoCardDriver& d = *driver;
  const int32_t v = SharedThreshold().GetValue();

  // stage 0: the mask's alpha raised or lowered by the vertex alpha; stage 1: the picture's colour with it
  SetEffectStage(d, 0, mask_.GetTextuerBuffer().get(),
                 {kStageModulate, kStageTexture, kStageDiffuse, DissolveAlphaOp(v), kStageTexture, kStageDiffuse});
  ZelSDK::ITextuerBuffer* texture = picture_.GetTextuerBuffer().get();
  SetEffectStage(d, 1, texture,
                 {kStageSelectArg1, kStageTexture, kStageCurrent, kStageSelectArg2, kStageDiffuse, kStageCurrent});

  // the picture at its own size from the screen's top-left corner
  const int textureW = texture ? texture->GetWidth() : 0;
  const int textureH = texture ? texture->GetHeight() : 0;
  const int w = picture_.GetWidth(), h = picture_.GetHeight();
  const float u = TexelCoordinate(float(w), textureW), t = TexelCoordinate(float(h), textureH);
  const uint32_t colour = WhiteWithAlpha(VertexAlpha(v));
  // Rows run downwards from y 0 in strip order. Both coordinate pairs are equal, so mask and
  // picture are sampled at the same relative place, and the extent comes from the picture alone.
  const TwoTexVertex quad[4] = {
      {0.0f, 0.0f, 0.0f, colour, 0.0f, 0.0f, 0.0f, 0.0f},
      {float(w), 0.0f, 0.0f, colour, u, 0.0f, u, 0.0f},
      {0.0f, -float(h), 0.0f, colour, 0.0f, t, 0.0f, t},
      {float(w), -float(h), 0.0f, colour, u, t, u, t},
  };
  d.SetVertexFormat(kFormatTwoTex3D);
  // Moves the top edge to the top of the screen. The extra half unit left and up lines texels up
  // with pixel centres, as older Direct3D needs.
  d.SetWorldMatrix(0, EffectTranslation(-0.5f, 480.5f, 0.0f));
  d.DrawPrimitiveUP(quad, kEffectTriangleStrip, 2, int(sizeof(TwoTexVertex)));

  // Without this, later draws would still go through the mask and picture stages.
  ResetEffectStages(d);
}

}  // namespace ZelGame
