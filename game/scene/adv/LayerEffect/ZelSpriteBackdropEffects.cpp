/*
 * Composes fire-lit backdrops by stacking pictures, sprite animations and additive gradient fills.
 * One shared class serves a family of scenes that differ only in a layout record, and its mode,
 * read once in Init, decides what is loaded, stepped and drawn. Effect 051 has its own fixed stack
 * and loops a flicker track and a cell counter by hand in Update. The helpers for glow and warm
 * light leave the blend mode at 0, and the Draw methods do the same, so ordinary drawing can
 * follow.
 */
#include "scene/adv/LayerEffect/ZelSpriteBackdropEffects.h"

#include <string>

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

// Each effect keeps a reference to its record, so the records must outlive the effects; static
// storage sees to that. The extern declaration in the header gives these const objects external
// linkage, which they would otherwise lack.
const SpriteBackdropLayout kBackdrop048 = {"adv\\effect\\048", 40.0f, 7.0f, 298, 320.0f, 3.5f};
const SpriteBackdropLayout kBackdrop064 = {"adv\\effect\\064", 40.0f, 7.0f, 384, 320.0f, 3.5f};
const SpriteBackdropLayout kBackdrop065 = {"adv\\effect\\065", 40.0f, 7.0f, 384, 380.0f, 3.0f};
const SpriteBackdropLayout kBackdrop066 = {"adv\\effect\\066", 40.0f, 7.0f, 298, 320.0f, 3.5f};
const SpriteBackdropLayout kBackdrop067 = {"adv\\effect\\067", 0.0f, 7.2f, 384, 320.0f, 3.5f};

int CSpriteBackdropEffect::Init(const EffectInit& v) {
  // Any mode other than 0 and 1 loads nothing, and Update and Draw then pass it by as well.
  mode_ = v.Int(0);
  const std::string folder = layout_.folder;
  if (mode_ == 0) {
    bg01_.Load(folder + "\\bg01.png");
    sprite0_.Load(kSpriteFile);
    sprite0_.SetAnimation(1);
    overlay_.Set(51, 0, 6);
    bg02_.Load(folder + "\\bg02.png");
  } else if (mode_ == 1) {
    sprite1_.Load(kSpriteFile);
    sprite1_.SetAnimation(0);
  }
  return 0;
}

int CSpriteBackdropEffect::Update() {
  if (mode_ == 0) sprite0_.Step();
  if (mode_ == 1) sprite1_.Step();
  return 0;
}

void DrawGlowingSprite(ZelSDK::CRenderDevice& device, const ZelSDK::CSpriteFile& sprite, const Vector3& at,
                       const Vector2& scale) {
  const ZelSDK::SPRITEDRAW drawn = sprite.GetSprite();
  device.DrawSpriteScale(at, drawn, scale, 127);
  device.SetBlendMode(1);
  device.DrawSpriteScale(at, drawn, scale, 255);
  device.SetBlendMode(0);
}

void LoadFireSprites(ZelSDK::CSpriteFile& first, ZelSDK::CSpriteFile& second) {
  first.Load(CSpriteBackdropEffect::kSpriteFile);
  first.SetAnimation(0);
  second.Load(CSpriteBackdropEffect::kSpriteFile);
  second.SetAnimation(1);
}

void FillWarmLight(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  // The second argument of FillRect is a size: the lower band starts at 140 and its height of 340
  // takes it to 480, the bottom of the screen. The bands overlap from 140 to 230, where both are
  // fading out.
  const Color top{0, 108, 194, 210}, clear{0, 0, 0, 0}, bottom{0, 81, 160, 248};  // b, g, r, a
  device.FillRect({0.0f, 0.0f}, {640.0f, 230.0f}, top, top, clear, clear);
  device.FillRect({0.0f, 140.0f}, {640.0f, 340.0f}, clear, clear, bottom, bottom);
  device.SetBlendMode(0);
}

void CSpriteBackdropEffect::Draw(ZelSDK::CRenderDevice& device) {
  if (mode_ == 0) {
    device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, bg01_, {0, 0, 256, 192}, {2.52f, 2.52f}, {128.0f, 96.0f, 0.0f},
                              255);
    DrawGlowingSprite(device, sprite0_, {320.0f, layout_.spriteY, 0.0f}, {5.5f, layout_.spriteScaleY});
    const int32_t H = layout_.bg02Height;
    const ZelSDK::Rect rect{0, 0, 512, H};
    // The anchor is the middle of the picture's bottom edge, placed at y -2. Scaled by 1.26, the
    // width is 645, and a height of 384 becomes about 484, slightly more than the screen, while
    // 298 gives about 375 and leaves the top free.
    const Vector3 hot{256.0f, float(H), 0.0f};
    device.DrawTexture3DScale({320.0f, -2.0f, 0.0f}, bg02_, rect, {1.26f, 1.26f}, hot, 255);
    device.SetBlendMode(1);
    device.DrawTexture3DScale({320.0f, -2.0f, 0.0f}, bg02_, rect, {1.26f, 1.26f}, hot, overlay_.GetValue());
    device.SetBlendMode(0);
  } else if (mode_ == 1) {
    DrawGlowingSprite(device, sprite1_, {layout_.lightX, -2.0f, 0.0f}, {3.5f, layout_.lightScaleY});
    FillWarmLight(device);
  }
}

// --- 051

namespace {

// Two columns and four rows at a pitch of 128, each cell 126 square, so neighbours stay two pixels
// apart.
const ZelSDK::Rect kCells051[8] = {{256, 1, 382, 127},   {384, 1, 510, 127},   {256, 129, 382, 255},
                                   {384, 129, 510, 255}, {256, 257, 382, 383}, {384, 257, 510, 383},
                                   {256, 385, 382, 511}, {384, 385, 510, 511}};
const ZelSDK::CKeyframeTrack::Key kFlicker051[3] = {{12, 0}, {58, 6}, {12, 6}};

}  // namespace

void CLayerDrawEffect051::RestartFlicker() { flicker_.SetKeys(kFlicker051, 3); }

int CLayerDrawEffect051::Init(const EffectInit&) {
  parts01_.Load("adv\\effect\\051\\Parts01.png");
  parts02_.Load("adv\\effect\\051\\Parts02.png");
  LoadFireSprites(first_, second_);
  RestartFlicker();
  cell_.Set(0, 8, kCellFrames);
  cellCycles_ = 0;
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect051::Update() {
  first_.Step();
  second_.Step();
  // The update that finds the track finished only restarts it and does not step. The track opens
  // and closes on 12, so the loop has no visible jump.
  if (!flicker_.IsFinished())
    flicker_.Step();
  else
    RestartFlicker();
  // Eight cells over 32 frames give four frames to each. Wrapping at 32 keeps the tween short of
  // its end value 8, which has no cell.
  if (++cell_.elapsed >= kCellFrames) {
    cell_.elapsed = 0;
    ++cellCycles_;
  }
  ++counter_;
  return 0;
}

void CLayerDrawEffect051::Draw(ZelSDK::CRenderDevice& device) {
  const Vector3 centre{320.0f, 240.0f, 0.0f}, hot{80.0f, 60.0f, 0.0f};
  const Vector2 wide{4.02f, 4.02f};
  const uint8_t flicker = flicker_.GetValue();
  device.DrawTexture3DScale(centre, parts01_, {0, 0, 160, 120}, wide, hot, 255);
  device.SetBlendMode(1);
  device.DrawSpriteScale({771.0f, 0.0f, 0.0f}, second_.GetSprite(), {6.375f, 8.476f}, 255);
  device.SetBlendMode(0);
  device.DrawTexture3D(centre, parts02_, {0, 0, 640, 480}, {320.0f, 240.0f, 0.0f}, 255);
  // parts01_ holds three 160 by 120 pictures, 170 rows apart: the base, this flickering layer and
  // the additive one below, which shares the same flicker value.
  device.DrawTexture3DScale(centre, parts01_, {0, 170, 160, 290}, wide, hot, flicker);
  // The clamp keeps the index inside the eight cells whatever the tween returns.
  const int32_t v = cell_.GetValue();
  device.DrawTexture3DScale({241.0f, 391.0f, 0.0f}, parts01_, kCells051[v < 0 ? 0 : v > 7 ? 7 : v], {3.31f, 3.31f},
                            {114.0f, 17.0f, 0.0f}, 255);
  device.SetBlendMode(1);
  device.DrawTexture3DScale(centre, parts01_, {0, 340, 160, 460}, wide, hot, flicker);
  const Color amber{0, 105, 146, 255}, clear{0, 0, 0, 0};  // b, g, r, a
  device.FillRect({0.0f, 0.0f}, {640.0f, 189.0f}, amber, amber, clear, clear);
  const ZelSDK::SPRITEDRAW drawn = first_.GetSprite();
  // Both passes are additive here, unlike DrawGlowingSprite, whose 127 pass uses blend mode 0;
  // calling the helper instead would change the picture.
  device.DrawSpriteScale({320.0f, -2.0f, 0.0f}, drawn, {3.5f, 3.5f}, 127);
  device.DrawSpriteScale({320.0f, -2.0f, 0.0f}, drawn, {3.5f, 3.5f}, 255);
  device.SetBlendMode(0);
}

}  // namespace ZelGame
