/*
 * Plays three one-shot effects from constant tables that are indexed by, or compared with, a frame
 * counter. Init loads the pictures and resets the counter, Update steps the tweens and tracks and
 * moves the counter last, and Draw only reads that state. Draw therefore sees a counter one step
 * ahead of the one Update tested, so an element of 046 whose start is above 0 is first shown with
 * its tween still at elapsed 0. Effects 046 and 049 use blend mode 1 for their light and return to
 * mode 0 afterwards.
 */
#include "scene/adv/LayerEffect/ZelEffectTimedBursts.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

// --- 046
struct RayRow {
  int32_t rayStart;
  Vector3 rayPosition;
  float rayAngle;
  int32_t streakStart;
  float streakAngle;
  Vector3 streakPosition;
  int32_t glowStart;
  Vector3 glowPosition;
};
// Starts are counter values and angles are radians. In each row the glow starts 6 frames and the
// streak 8 frames after the ray, while the ray is still travelling. The last streak starts at 46
// and runs 20 frames, so nothing is drawn from counter 66 on.
const RayRow kRays[5] = {
    {0, {320, 240, 0}, 0.29670599f, 8, 0.2617994f, {660, 350, 0}, 6, {700, 340, 0}},
    {6, {190, 240, 0}, 2.0071287f, 14, 1.9896753f, {67, 490, 0}, 12, {67, 500, 0}},
    {17, {500, 240, 0}, 1.1170107f, 25, 1.0297443f, {620, 500, 0}, 23, {620, 500, 0}},
    {28, {440, 240, 0}, -0.69813174f, 36, -0.73303829f, {660, 56, 0}, 34, {660, 56, 0}},
    {38, {320, 200, 0}, 2.9321532f, 46, 2.9321532f, {-20, 277, 0}, 44, {-20, 277, 0}},
};

// Streak cell 0 to 13 of the 046 sheet.
Rect StreakCell(int32_t cell) {
  // The left column starts at 64 because the ray's head and trail use the 64 rows above it. Cell 4
  // is {1, 192, 128, 224}; cell 6 opens the right column with {129, 0, 255, 32}.
  if (cell < 6) return {1, 64 + 32 * cell, 128, 96 + 32 * cell};
  const int k = cell - 6;
  return {129, 32 * k, 255, 32 + 32 * k};
}

// --- 047
struct WipeRow {
  Vector3 position;
  Rect rect;
};
// The pieces widen as their x moves left, from 14 wide at x 595 to 562 wide at x 0. Draw checks
// its index against kRows, so kRows and this table must change together.
const WipeRow kWipe[11] = {
    {{595, 80, 0}, {1, 1, 15, 45}},       {{587, 104, 0}, {15, 1, 47, 103}},   {{572, 124, 0}, {47, 1, 103, 125}},
    {{570, 146, 0}, {103, 1, 168, 147}},  {{558, 234, 0}, {1, 150, 82, 396}},  {{551, 275, 0}, {82, 150, 165, 425}},
    {{542, 323, 0}, {1, 450, 90, 774}},   {{527, 386, 0}, {100, 450, 197, 836}}, {{505, 480, 0}, {200, 500, 315, 980}},
    {{377, 480, 0}, {400, 1, 612, 481}},  {{0, 480, 0}, {351, 500, 913, 981}},
};

// --- 049: one entry per two frames; -1 a black screen, -2 a white one
const int kCuts049[26] = {0, 1, 2, 3, 4, 5, 6, -1, -2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// The cell track decides how long a figure is drawn, so its frames have to cover the other tracks:
// 24 + 24 = 48 for the first figure and 50 for the other two, against alpha tracks of 48, 40 and
// 50. Each cell track ends on 8, one past the last cell, which Draw skips.
void FillFigures(BurstFigure (&f)[3]) {
  SetTrack(f[0].cell, {IntKey{0, 24}, IntKey{8, 24}});
  SetTrack(f[0].y, {FloatKey{10, 0}});
  SetTrack(f[0].scaleX, {FloatKey{0, 23}, FloatKey{1.66f, 1}, FloatKey{1.8f, 16}});
  SetTrack(f[0].scaleY, {FloatKey{0, 23}, FloatKey{1.66f, 1}, FloatKey{3.6f, 16}, FloatKey{3.8f, 6}});
  SetTrack(f[0].alpha, {ByteKey{0, 24}, ByteKey{68, 0}, ByteKey{255, 6}, ByteKey{127, 10}, ByteKey{0, 8}});
  f[0].hot = {128, 165, 0};

  SetTrack(f[1].cell, {IntKey{0, 34}, IntKey{8, 16}});
  SetTrack(f[1].y, {FloatKey{10, 0}});
  SetTrack(f[1].scaleX, {FloatKey{0, 23}, FloatKey{-1.6f, 1}, FloatKey{-1.6f, 4}, FloatKey{-3.24f, 8}});
  SetTrack(f[1].scaleY, {FloatKey{0, 23}, FloatKey{1.2f, 1}, FloatKey{1.2f, 4}, FloatKey{2.84f, 8}});
  SetTrack(f[1].alpha, {ByteKey{0, 24}, ByteKey{68, 0}, ByteKey{255, 4}, ByteKey{119, 7}, ByteKey{0, 5}});
  f[1].hot = {128, 165, 0};

  SetTrack(f[2].cell, {IntKey{0, 38}, IntKey{8, 12}});
  SetTrack(f[2].y, {FloatKey{0, 37}, FloatKey{561, 1}, FloatKey{1201, 10}});
  SetTrack(f[2].scaleX, {FloatKey{0, 37}, FloatKey{3.16f, 1}});
  SetTrack(f[2].scaleY, {FloatKey{0, 37}, FloatKey{3.16f, 1}, FloatKey{6.62f, 10}});
  SetTrack(f[2].alpha, {ByteKey{0, 37}, ByteKey{255, 1}, ByteKey{255, 8}, ByteKey{0, 4}});
  f[2].hot = {128, -14, 0};
}

}  // namespace

// --- 046

int CLayerDrawEffect046::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\046\\Parts01.png");
  glow_.Load("adv\\effect\\汎用黄グラデ.png");
  for (int i = 0; i < 5; ++i) {
    LightRay& ray = rays_[i];
    ray.picture.Load("adv\\effect\\046\\Parts01.png");
    // At the start value the head's right end is at -880.896 + 480.896 = -400, the fixed left end
    // of the trail, so the head emerges from that point.
    ray.reach.Set(-880.896f, 400.0f, 10);
    ray.fade.Set(255, 0, 15);
    ray.position = kRays[i].rayPosition;
    ray.angle = kRays[i].rayAngle;
    // The end value 14 is one past the last cell, so the streak shows cells 4 to 13 at about two
    // frames each.
    streaks_[i].Set(4, 14, 20);
    glows_[i].Set(168, 0, 6);
  }
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect046::Update() {
  for (int i = 0; i < 5; ++i) {
    if (counter_ >= kRays[i].rayStart) {
      LightRay& ray = rays_[i];
      // The fade waits for the reach to run out: ray 0 travels in the updates with counter 0 to 9
      // and fades in those with 10 to 24.
      if (ray.reach.IsRunning())
        StepTween(ray.reach);
      else
        StepTween(ray.fade);
    }
    if (counter_ >= kRays[i].streakStart) StepTween(streaks_[i]);
    if (counter_ >= kRays[i].glowStart) StepTween(glows_[i]);
  }
  StepFrame(counter_);
  return 0;
}

// A ray is a head quad at its reach and a fading trail behind it, rotated about its own origin and placed
// at its position, drawn as four triangles straight through the driver.
void CLayerDrawEffect046::DrawRay(ZelSDK::CRenderDevice& device, const LightRay& ray) const {
  ZelSDK::ITextuerBuffer* texture = ray.picture.GetTextuerBuffer().get();
  const auto& driver = device.GetDriver();
  if (!texture || !driver) return;
  const float w = float(texture->GetWidth() > 0 ? texture->GetWidth() : 1);
  const float h = float(texture->GetHeight() > 0 ? texture->GetHeight() : 1);
  const float v = ray.reach.GetValue();
  const uint32_t opaque = WhiteWithAlpha(255), faded = WhiteWithAlpha(ray.fade.GetValue());
  const float u1 = 128.0f / w, v1 = 32.0f / h, v2 = 64.0f / h;
  // Distances along the ray from its origin. At full reach, v = 400, the head covers 400 to
  // 880.896, which for all five rays lies outside the 640x480 screen, so the head can stay opaque
  // and still not be seen to vanish when the fade ends.
  const float hl = v, hr = v + 480.896f, tl = -400.0f, tr = v + 336.6272f;
  const EffectVertex vertices[12] = {
      // head
      {hl, 32.0f, 0, opaque, 0, 0},
      {hr, 32.0f, 0, opaque, u1, 0},
      {hl, -32.0f, 0, opaque, 0, v1},
      {hr, 32.0f, 0, opaque, u1, 0},
      {hr, -32.0f, 0, opaque, u1, v1},
      {hl, -32.0f, 0, opaque, 0, v1},
      // trail
      {tl, 12.8f, 0, faded, 0, v1},
      {tr, 12.8f, 0, faded, u1, v1},
      {tl, -12.8f, 0, faded, 0, v2},
      {tr, 12.8f, 0, faded, u1, v1},
      {tr, -12.8f, 0, faded, u1, v2},
      {tl, -12.8f, 0, faded, 0, v2},
  };
  driver->SetTexture(0, texture);
  driver->SetVertexFormat(kEffectVertexFormat);
  // The last matrix acts first: the ray is turned about its own origin, then moved into place,
  // then shifted by half a pixel. Turning it after the move would swing it around the screen's
  // origin.
  SetDriverWorld(device, {EffectTranslation(-0.5f, 0.5f, 0.0f),
                          EffectTranslation(ray.position.x, ray.position.y, ray.position.z),
                          EffectRotationZ(ray.angle)});
  driver->DrawPrimitiveUP(vertices, kEffectTriangleList, 4, int(sizeof(EffectVertex)));
}

void CLayerDrawEffect046::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  for (int i = 0; i < 5; ++i)
    if (counter_ >= kRays[i].rayStart && rays_[i].fade.IsRunning()) DrawRay(device, rays_[i]);
  for (int i = 0; i < 5; ++i) {
    if (counter_ < kRays[i].streakStart || !streaks_[i].IsRunning()) continue;
    const int32_t cell = streaks_[i].GetValue();
    if (cell < 0 || cell > 13) continue;
    device.DrawTexture3DTransform(kRays[i].streakPosition, sheet_, StreakCell(cell), {1.766f, 2.438f}, 0.0f, 0.0f,
                                  kRays[i].streakAngle, {128.0f, 16.0f, 0.0f}, 255);
  }
  for (int i = 0; i < 5; ++i) {
    if (counter_ < kRays[i].glowStart || !glows_[i].IsRunning()) continue;
    device.DrawTexture3DScale(kRays[i].glowPosition, glow_, {0, 0, 256, 256}, {8.676f, 7.9f},
                              {128.0f, 128.0f, 0.0f}, glows_[i].GetValue());
  }
  device.SetBlendMode(0);
}

// --- 047

int CLayerDrawEffect047::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\047\\Parts01.png");
  counter_ = 0;
  return 0;
}

int CLayerDrawEffect047::Update() {
  // The counter stops at its maximum, since wrapping to 0 would play the wipe again.
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect047::Draw(ZelSDK::CRenderDevice& device) {
  if (counter_ >= kRows) return;
  const WipeRow& row = kWipe[counter_];
  device.DrawTexture3D(row.position, sheet_, row.rect, {0.0f, 0.0f, 0.0f}, 255);
}

// --- 049

int CLayerDrawEffect049::Init(const EffectInit&) {
  backdrops_[0].Load("adv\\effect\\049\\bg01.png");
  backdrops_[1].Load("adv\\effect\\049\\bg02.png");
  flashPicture_.Load("adv\\effect\\049\\Parts03.png");
  figureSheets_[0].Load("adv\\effect\\049\\Parts01.png");
  figureSheets_[1].Load("adv\\effect\\049\\Parts02.png");
  flash_.Set(255, 0, 10);
  counter_ = 0;
  FillFigures(figures_);
  shake_ = {};
  return 0;
}

int CLayerDrawEffect049::Update() {
  if (counter_ > 19) StepTween(flash_);
  for (BurstFigure& f : figures_) {
    f.cell.Step();
    f.y.Step();
    f.scaleX.Step();
    f.scaleY.Step();
    f.alpha.Step();
  }
  // The offset is picked once per update and kept, so the backdrop, figures and flash of one frame
  // all shake together.
  const int reach = counter_ < 20 ? 3 : 10;
  shake_.x = float(ZelSDK::RandomRange(-reach, reach));
  shake_.y = float(ZelSDK::RandomRange(-reach, reach));
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect049::Draw(ZelSDK::CRenderDevice& device) {
  // Each entry lasts two counter values: 14 and 15 give black, 16 and 17 white, 18 and 19 cut 7.
  // The 26 entries end at counter 51; from 52 on the lookup gives -3 and only the white fill is
  // drawn.
  const int cut = TableEntry(kCuts049, counter_ / 2, -3);
  if (cut == -3) {
    FillEffectScreen(device, 255, 255, 255, 255);
    return;
  }
  // At scale 4.3709 a 160x120 cell becomes about 699x524, which leaves some 29 pixels spare at
  // each side and 22 above and below, so a shake of 10 uncovers no edge.
  const Vector3 centre{320.0f + shake_.x, 240.0f + shake_.y, 0.0f};
  if (cut == -2)
    FillEffectScreen(device, 255, 255, 255, 255);
  else if (cut == -1)
    FillEffectScreen(device, 0, 0, 0, 255);
  else
    device.DrawTexture3DScale(centre, backdrops_[cut < 12 ? 0 : 1], BackdropGridCell(cut % 12), {4.3709f, 4.3709f},
                              {80.0f, 60.0f, 0.0f}, 255);
  for (const BurstFigure& f : figures_) {
    if (f.cell.IsFinished()) continue;
    const int32_t w = f.cell.GetValue();
    if (w < 0 || w > 7) continue;
    // Each sheet holds four cells, two by two: w = 6 gives k = 2 on the second sheet, the rect {0,
    // 256, 256, 456}.
    const int k = w % 4;
    const Rect rect{k % 2 * 256, k / 2 * 256, k % 2 * 256 + 256, k / 2 * 256 + 200};
    device.DrawTexture3DScale({centre.x, f.y.GetValue() + shake_.y, 0.0f}, figureSheets_[w < 4 ? 0 : 1], rect,
                              {1.09f * f.scaleX.GetValue(), 1.09f * f.scaleY.GetValue()}, f.hot, f.alpha.GetValue());
  }
  if (counter_ > 19 && flash_.IsRunning()) {
    device.SetBlendMode(1);
    device.DrawTexture3DScale(centre, flashPicture_, {0, 0, 160, 120}, {4.3709f, 4.3709f}, {80.0f, 60.0f, 0.0f},
                              flash_.GetValue());
    device.SetBlendMode(0);
  }
}

}  // namespace ZelGame
