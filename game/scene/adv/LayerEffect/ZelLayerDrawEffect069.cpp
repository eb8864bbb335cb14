/*
 * Shakes a picture through a looping table of screen positions, with Update stepping the loop and
 * Draw reading the current and the previous entry.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect069.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

namespace {
// Centres for the picture, at most 24 pixels from (320, 240) across and 20 up or down. Drawn at
// 704x528, it overlaps a 640x480 screen by 32 and 24 on each side, so its edges stay out of sight.
constexpr float kShake[23][2] = {
    {320, 240}, {339, 229}, {323, 250}, {310, 250}, {326, 260}, {342, 239}, {301, 244}, {336, 221},
    {323, 243}, {344, 227}, {323, 245}, {324, 220}, {297, 245}, {338, 223}, {325, 236}, {338, 223},
    {317, 231}, {329, 244}, {336, 225}, {317, 240}, {315, 241}, {334, 224}, {320, 242}};
}  // namespace

int CLayerDrawEffect069::Init(const EffectInit&) {
  ghost_.Load("adv\\event\\07\\07_329_58.bmp");
  picture_.Load("adv\\event\\07\\07_329_56.bmp");
  shake_.Set(0, 23, kLoopFrames);
  cycles_ = 0;
  return 0;
}

int CLayerDrawEffect069::Update() {
  StepLoop(shake_.elapsed, kLoopFrames, cycles_);
  return 0;
}

void CLayerDrawEffect069::Draw(ZelSDK::CRenderDevice& device) {
  const int32_t i = shake_.GetValue();
  if (i < 0 || i > 22) return;
  // The table is a ring: at entry 0 the ghost takes entry 22, even on the very first frame.
  const int32_t behind = i == 0 ? 22 : i - 1;
  const ZelSDK::Rect src{0, 0, 512, 480};
  device.DrawTexture3DScale({kShake[i][0], kShake[i][1], 0.0f}, picture_, src, {1.375f, 1.1f}, {256.0f, 240.0f, 0.0f},
                            255);
  device.DrawTexture3DScale({kShake[behind][0], kShake[behind][1], 0.0f}, ghost_, src, {1.375f, 1.1f},
                            {256.0f, 240.0f, 0.0f}, 204);
}

}  // namespace ZelGame
