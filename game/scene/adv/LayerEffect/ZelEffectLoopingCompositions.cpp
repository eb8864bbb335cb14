/*
 * Builds two endless picture effects out of key tracks. Init loads the pictures and sets the keys,
 * Update moves the tracks on by one frame, and Draw turns their current values into positions,
 * scales and alphas. Draw changes no track, so drawing twice without an Update between gives the
 * same picture. The order inside Draw matters, since later cuts lie over earlier ones and the
 * blend mode has to be set back after the light.
 */
#include "scene/adv/LayerEffect/ZelEffectLoopingCompositions.h"

#include <vector>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector3;

// --- 059
const char* const kMasks059[4] = {"adv\\effect\\059\\サトリマスク.png", "adv\\effect\\059\\サトリマスク夜.png",
                                  "adv\\effect\\059\\サトリマスク夜2.png", "adv\\effect\\059\\サトリマスク夜_竜.png"};

// --- 068: each piece's rectangle and its closed paths
struct PieceKeys {
  // The piece's cut on the sheet; Draw also works out the piece's centre from it.
  Rect rect;
  // Each key is a value and the frames taken to reach it from the key before, so a round lasts
  // their sum: 118 + 96 + 32 + 34 + 38 + 46 = 364 frames for the first piece's x. The first and
  // last values must be equal, or the piece jumps when its track restarts.
  std::vector<FloatKey> x, y, scale;
};
const PieceKeys kPieces068[6] = {
    {{600, 520, 744, 611},
     {{252, 0}, {244, 118}, {274.2f, 96}, {296.3f, 32}, {291.1f, 34}, {274.5f, 38}, {252, 46}},
     {{293.5f, 0}, {284.5f, 118}, {268.1f, 96}, {254.6f, 32}, {252.2f, 34}, {276.8f, 38}, {293.5f, 46}},
     {{1.0f, 0}}},
    {{600, 360, 924, 475},
     {{578, 0}, {531, 118}, {520, 96}, {534.6f, 32}, {490, 34}, {522, 36}, {578, 44}},
     {{307.5f, 0}, {313, 118}, {267.5f, 96}, {261, 32}, {278.9f, 34}, {296, 36}, {307.5f, 44}},
     {{1.0f, 0}}},
    {{600, 280, 946, 350},
     {{173, 0}, {160, 118}, {161.2f, 60}, {151.5f, 20}, {144, 64}, {161, 54}, {173, 44}},
     {{445, 0}, {458, 118}, {448.8f, 60}, {452.4f, 20}, {450.5f, 64}, {452.4f, 54}, {445, 44}},
     {{1.0f, 0}}},
    {{0, 560, 406, 698},
     {{396, 0}, {401, 118}, {346, 96}, {365, 32}, {397.2f, 36}, {422.7f, 34}, {396, 44}},
     {{248, 0}, {236, 118}, {199.8f, 96}, {188.3f, 32}, {204.1f, 36}, {237.9f, 34}, {248, 44}},
     {{1.05f, 0}, {1.1f, 138}, {1.05f, 222}}},
    {{0, 260, 560, 552},
     {{280, 0}, {258, 118}, {228.7f, 96}, {221, 32}, {210.6f, 36}, {257.9f, 34}, {280, 44}},
     {{146, 0}, {132, 118}, {100.6f, 96}, {80.5f, 32}, {109.2f, 36}, {140.2f, 34}, {146, 44}},
     {{1.1f, 0}, {1.05f, 120}, {1.07f, 82}, {1.1f, 158}}},
    {{0, 0, 772, 248},
     {{414, 0}, {375, 118}, {396, 98}, {412.2f, 32}, {434.8f, 36}, {428.7f, 17}, {414, 44}},
     {{124, 0}, {103, 118}, {104.3f, 98}, {98.9f, 32}, {116.8f, 36}, {125, 34}, {124, 44}},
     {{1.0f, 0}, {1.2f, 180}, {1.0f, 180}}},
};

}  // namespace

// --- 059

int CLayerDrawEffect059::Init(const EffectInit& v) {
  mode_ = v.Int(0);
  position_ = {float(v.Int(1)), float(v.Int(2)), 0.0f};
  backdrop1_.Load("adv\\effect\\059\\サトリ背景.png");
  backdrop2_.Load("adv\\effect\\059\\サトリ背景２.png");
  // The range check keeps the index inside the four-entry table. With any other mode no mask is
  // loaded here, and Draw leaves out a mask that is not loaded.
  if (mode_ >= 0 && mode_ < 4) mask_.Load(kMasks059[mode_]);
  light_.Load("adv\\effect\\059\\サトリグラデ.png");
  // A full turn in 1080 frames, which is a third of a degree per frame.
  turn_.Set(0.0f, 6.2831855f, kTurnFrames);
  turns_ = 0;
  SetTrack(size_, {FloatKey{6, 0}, FloatKey{8, 300}, FloatKey{6, 300}});
  SetTrack(glow_, {ByteKey{153, 0}, ByteKey{204, 77}, ByteKey{153, 77}});
  return 0;
}

int CLayerDrawEffect059::Update() {
  StepRestarting(size_);
  StepRestarting(glow_);
  // The elapsed count goes from 1079 straight to 0, because a full turn looks the same as none and
  // would hold the light still for a frame.
  StepLoop(turn_.elapsed, kTurnFrames, turns_);
  return 0;
}

// The light turns about its own centre, tilted away about y, squeezed to half its height and placed at
// the position. The position alone places it: the camera maps the plane onto the screen's viewport, so
// the light stands over the backdrops in every screen mode.
void CLayerDrawEffect059::DrawLight(ZelSDK::CRenderDevice& device) const {
  ZelSDK::ITextuerBuffer* texture = light_.GetTextuerBuffer().get();
  if (!texture || !device.GetDriver()) return;
  const float s = size_.GetValue();
  // At size 8 the light is scaled by 8 across and by 4 upwards; the tilt about y is 30 degrees.
  SetDriverWorld(device, {EffectTranslation(position_.x - 0.5f, position_.y + 0.5f, 0.0f),
                          EffectScaling(s, s / 2.0f, 0.0f), EffectRotationZ(ZelSDK::GetValueUnclamped(turn_)),
                          EffectRotationY(-0.5235988f)});
  const ZelSDK::Color c{255, 255, 255, glow_.GetValue()};
  device.DrawTextureQuad3D(texture, {0, 0, 256, 256}, {128, 128, 0}, c, c, c, c);
}

void CLayerDrawEffect059::Draw(ZelSDK::CRenderDevice& device) {
  const ZelSDK::Vector2 scale{2.0f, mode_ == 2 ? -2.0f : 2.0f};
  // The light is drawn after each backdrop, as the second backdrop is laid over the first light.
  // Blend mode 1 is meant for the light alone, so it goes back to 0 before the next backdrop and
  // the mask.
  for (const ZelSDK::CTextuerImage* backdrop : {&backdrop1_, &backdrop2_}) {
    device.DrawTexture3DScale(position_, *backdrop, {0, 0, 320, 371}, scale, {160, 185, 0}, 255);
    device.SetBlendMode(1);
    DrawLight(device);
    device.SetBlendMode(0);
  }
  if (mask_.IsLoaded()) device.DrawTexture3D(position_, mask_, {0, 0, 800, 742}, {400, 371, 0}, 255);
}

// --- 068

int CLayerDrawEffect068::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\068\\Parts01.png");
  for (int i = 0; i < 6; ++i) {
    const PieceKeys& k = kPieces068[i];
    pieces_[i].x.SetKeys(k.x.data(), k.x.size());
    pieces_[i].y.SetKeys(k.y.data(), k.y.size());
    pieces_[i].scaleX.SetKeys(k.scale.data(), k.scale.size());
    pieces_[i].scaleY.SetKeys(k.scale.data(), k.scale.size());
  }
  return 0;
}

int CLayerDrawEffect068::Update() {
  for (FloatingPiece& p : pieces_) {
    StepRestarting(p.x);
    StepRestarting(p.y);
    StepRestarting(p.scaleX);
    StepRestarting(p.scaleY);
  }
  return 0;
}

void CLayerDrawEffect068::Draw(ZelSDK::CRenderDevice& device) {
  // The index ties a piece's tracks to its rectangle in the key table, so both must keep the same
  // order; it also sets which piece lies on top.
  for (int i = 0; i < 6; ++i) {
    const FloatingPiece& p = pieces_[i];
    const Rect& r = kPieces068[i].rect;
    // The hot spot is half the cut in whole numbers: the first piece is 144 by 91, which gives
    // (72, 45).
    device.DrawTexture3DScale({p.x.GetValue(), p.y.GetValue(), 0.0f}, sheet_, r,
                              {p.scaleX.GetValue(), p.scaleY.GetValue()},
                              {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2), 0.0f}, 255);
  }
  // The last cut goes over all six pieces: 400 by 240 doubled is 800 by 480, so around (320, 240)
  // it fills the screen's height and reaches 80 pixels past each side.
  device.SetBlendMode(1);
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, sheet_, {600, 640, 1000, 880}, {2.0f, 2.0f},
                            {200.0f, 120.0f, 0.0f}, 255);
  device.SetBlendMode(0);
}

}  // namespace ZelGame
