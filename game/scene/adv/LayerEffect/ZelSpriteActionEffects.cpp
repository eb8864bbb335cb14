/*
 * Builds two scenes from textures and sprite animations, both on the same cycle: Init loads the
 * pictures and sets the starting state, Update advances that state by one frame, and Draw shows it
 * without changing it. Scene 004 has no end, as its sweeps loop and its jitter is rolled anew in
 * each update. Scene 005 runs once along a frame counter and two flight tweens; Draw picks what to
 * show from both, so Update has to move them in step. In both Draws the order of calls is the
 * stacking order.
 */
#include "scene/adv/LayerEffect/ZelSpriteActionEffects.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using ZelSDK::Vector3;

namespace {
const Vector3 kAboutZ{0.0f, 0.0f, 1.0f};
}

// --- 004

int CLayerDrawEffect004::Init(const EffectInit&) {
  parts01_.Load("adv\\effect\\004\\parts01.png");
  parts02_.Load("adv\\effect\\004\\parts02.png");
  for (Group& g : groups_) {
    g.main.Load("adv\\effect\\004\\sprite.txt");
    g.main.SetAnimation(0);
    for (ZelSDK::CSpriteFile& s : g.streaks) {
      s.Load("adv\\effect\\004\\sprite.txt");
      s.SetAnimation(1);
    }
    // The three streaks play the same animation; these head starts put them out of phase.
    g.streaks[1].Advance(6);
    g.streaks[2].Advance(11);
  }
  // A sweep covers 1152 units in 6 frames, 192 per frame. The starting frames spread the six over
  // the whole cycle: sweep 0 begins at 640 - 3 * 192 = 64, sweep 3 at 640.
  const int32_t starts[6] = {3, 4, 5, 0, 1, 2};
  for (int k = 0; k < 6; ++k) {
    sweeps_[k].x.Set(640.0f, -512.0f, 6);
    sweeps_[k].x.elapsed = starts[k];
    sweeps_[k].cycles = 0;
  }
  return 0;
}

int CLayerDrawEffect004::Update() {
  for (Sweep& s : sweeps_) StepLoop(s.x.elapsed, s.x.duration, s.cycles);
  for (Group& g : groups_) {
    g.main.Step();
    for (ZelSDK::CSpriteFile& s : g.streaks) s.Step();
    // The upper bound is exclusive, so offsets run from -7 to 6. They replace the last jitter
    // instead of adding to it, which keeps a group near its base.
    const float jx = float(ZelSDK::RandomRange(-7, 7));
    const float jy = float(ZelSDK::RandomRange(-7, 7));
    g.jitter = {jx, jy, 0.0f};
  }
  return 0;
}

void CLayerDrawEffect004::Draw(ZelSDK::CRenderDevice& device) {
  const int W = parts02_.GetWidth(), H = parts02_.GetHeight();
  if (W > 0 && H > 0)
    device.DrawTexture3DScale({0.0f, 480.0f, 0.0f}, parts02_, {0, 0, W, H}, {640.0f / float(W), 480.0f / float(H)},
                              {0.0f, 0.0f, 0.0f}, 255);
  const float ys[6] = {490.0f, 74.0f, 360.0f, 186.0f, 430.0f, 333.0f};
  // The cells are 256 wide and drawn at double size, 512, so a strip at -512 lies just past the
  // left edge and one at 640 just past the right, which hides the jump back.
  const ZelSDK::Rect cells[3] = {{256, 0, 512, 96}, {256, 96, 512, 160}, {256, 160, 512, 256}};
  for (int k = 0; k < 6; ++k)
    device.DrawTexture3DScale({sweeps_[k].x.GetValueUnclamped(), ys[k], 0.0f}, parts01_, cells[k % 3], {2.0f, 2.0f},
                              {0.0f, 0.0f, 0.0f}, 255);
  const Vector3 bases[2] = {{510.0f, 280.0f, 0.0f}, {430.0f, 170.0f, 0.0f}};
  for (int g = 0; g < 2; ++g) {
    const Group& group = groups_[g];
    const Vector3 p{bases[g].x + group.jitter.x, bases[g].y + group.jitter.y, bases[g].z + group.jitter.z};
    device.DrawSpriteScale(p, group.main.GetSprite(), {6.5f, 1.8f}, 255);
    for (const ZelSDK::CSpriteFile& s : group.streaks)
      device.DrawSpriteScale({p.x - 120.0f, p.y + 3.0f, p.z}, s.GetSprite(), {16.0f, 1.0f}, 255);
  }
}

// --- 005

uint8_t CLayerDrawEffect005::EimuAlpha(uint32_t k) {
  // Hidden through frame 7, full for 8 to 13, then 16 less per frame: 240 at 14, 16 at 28. k is
  // unsigned, so k - 14 relies on the earlier tests not to wrap.
  if (k <= 7) return 0;
  if (k <= 13) return 255;
  if (k <= 28) return uint8_t(240 - 16 * (k - 14));
  return 0;
}

uint8_t CLayerDrawEffect005::WhiteOutAlpha(uint32_t k) {
  // Two flashes of two frames each come first. The white then climbs from 6 at frame 31 to 90 at
  // 45, steps up to 186 at 46 and 234 at 54, holds 255, and falls from 252 at 76 to 21 at 87.
  if (k == 8 || k == 9 || k == 14 || k == 15) return 204;
  if (k >= 31 && k <= 45) return uint8_t(6 * (k - 30));
  if (k >= 46 && k <= 54) return uint8_t(186 + 6 * (k - 46));
  if (k >= 55 && k <= 75) return 255;
  if (k >= 76 && k <= 87) return uint8_t(252 - 21 * (k - 76));
  return 0;
}

int CLayerDrawEffect005::Init(const EffectInit&) {
  bg_.Load("adv\\effect\\005\\bg.bmp");
  bom_.Load("adv\\effect\\005\\bom.png");
  eimu_.Load("adv\\effect\\005\\eimu.png");
  for (Flyer& f : flyers_) {
    f.sprite.Load("adv\\effect\\005\\sprite.txt");
    f.sprite.SetAnimation(0);
  }
  // Hits 0 to 2 and 6 belong to flyer 0, hits 3 to 5 and 7 to flyer 1; Update and Draw rely on
  // this split by index.
  const int animations[8] = {1, 4, 4, 1, 4, 4, 2, 3};
  for (int i = 0; i < 8; ++i) {
    hits_[i].Load("adv\\effect\\005\\sprite.txt");
    hits_[i].SetAnimation(animations[i]);
  }
  explosion_.Load("adv\\effect\\005\\bom.txt");
  explosion_.SetAnimation(0);
  // The flight times of 14 and 8 updates match the frames at which the flashes of WhiteOutAlpha
  // begin, so they have to change together.
  flyers_[0].x.Set(-256.0f, 320.0f, 14);
  flyers_[1].x.Set(-130.0f, 350.0f, 8);
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect005::Update() {
  for (Flyer& f : flyers_) {
    // The count goes on after arrival and stops at INT32_MAX, since signed overflow is undefined.
    if (f.x.elapsed < INT32_MAX) ++f.x.elapsed;
    f.sprite.Step();
  }
  if (!flyers_[0].x.IsRunning())
    for (int i : {0, 1, 2, 6}) hits_[i].Step();
  if (!flyers_[1].x.IsRunning())
    for (int i : {3, 4, 5, 7}) hits_[i].Step();
  // Draw shows the explosion from counter 29, but its first step comes in the update that takes
  // the counter from 30 to 31, so the opening cell stands for two frames.
  if (counter_ > 29) explosion_.Step();
  // Stopping at the top keeps the finished scene from replaying its timed parts after a wrap to 0.
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect005::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture({0.0f, 0.0f}, bg_, {0, 0, 640, 480}, {0.0f, 0.0f}, 255);
  device.DrawTexture({463.0f, 174.0f}, eimu_, {0, 0, 64, 256}, {0.0f, 0.0f}, 255);
  if (counter_ < 29 && EimuAlpha(counter_) != 0)
    device.DrawTexture({463.0f, 174.0f}, eimu_, {64, 0, 128, 256}, {0.0f, 0.0f}, EimuAlpha(counter_));
  device.SetBlendMode(1);
  const float flyerY[2] = {280.0f, 250.0f};
  for (int i = 0; i < 2; ++i)
    if (flyers_[i].x.IsRunning())
      device.DrawSprite({float(int32_t(flyers_[i].x.GetValue())), flyerY[i], 0.0f}, flyers_[i].sprite.GetSprite(), 255);
  device.SetBlendMode(0);
  if (!flyers_[0].x.IsRunning()) {
    const float x0 = flyers_[0].x.GetValue();
    const Vector3 s{x0, 280.0f, 0.0f}, c{x0 + 30.0f, 280.0f, 0.0f};
    device.SetBlendMode(1);
    device.DrawSpriteScale(s, hits_[0].GetSprite(), {8.0f, 1.0f}, 255);
    device.DrawSpriteRotateScale(s, hits_[1].GetSprite(), {1.5f, 2.0f}, -2.3561945f, kAboutZ, 255);
    device.DrawSpriteRotateScale(s, hits_[2].GetSprite(), {1.0f, 2.0f}, -1.9198623f, kAboutZ, 255);
    device.SetBlendMode(0);
    device.DrawSpriteRotateScale(c, hits_[6].GetSprite(), {3.0f, 3.0f}, -0.5235988f, kAboutZ, 255);
  }
  if (!flyers_[1].x.IsRunning()) {
    const float x1 = flyers_[1].x.GetValue();
    const Vector3 s{x1 + 30.0f, 250.0f, 0.0f}, c{x1, 240.0f, 0.0f};
    device.SetBlendMode(1);
    device.DrawSpriteScale(s, hits_[3].GetSprite(), {8.0f, 1.0f}, 255);
    device.DrawSpriteRotateScale(s, hits_[4].GetSprite(), {1.5f, 2.0f}, -2.6179938f, kAboutZ, 255);
    device.DrawSpriteRotateScale(s, hits_[5].GetSprite(), {1.0f, 2.0f}, -3.3161256f, kAboutZ, 255);
    device.SetBlendMode(0);
    device.DrawSpriteRotateScale(c, hits_[7].GetSprite(), {3.0f, 3.5f}, -0.2443461f, kAboutZ, 255);
  }
  if (counter_ >= 24 && counter_ <= 27) {
    // The index is counter_ - 24, so the range tested above must match the four entries. The 256
    // square cell fills the screen: 256 * 2.5 = 640 and 256 * 1.875 = 480.
    const uint8_t alphas[4] = {128, 255, 255, 128};
    device.DrawTextureScale({0.0f, 0.0f}, bom_, {256, 256, 512, 512}, {2.5f, 1.875f}, {0.0f, 0.0f},
                            alphas[counter_ - 24]);
  }
  if (counter_ > 28 && !explosion_.IsStopped())
    device.DrawSpriteScale({320.0f, 240.0f, 0.0f}, explosion_.GetSprite(), {5.3f, 5.3f}, 255);
  // Drawn last to cover everything else; at 255 nothing beneath it shows.
  if (counter_ <= 87 && WhiteOutAlpha(counter_) != 0) {
    const ZelSDK::Color white{255, 255, 255, WhiteOutAlpha(counter_)};
    device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, white, white, white, white);
  }
}

}  // namespace ZelGame
