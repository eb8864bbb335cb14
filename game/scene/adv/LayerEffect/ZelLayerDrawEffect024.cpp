/*
 * Runs a layered effect whose parts each keep their own small state and timing. Init loads the
 * pictures, puts every part in its first state and builds the band meshes; Update moves the parts
 * on by one frame, and Draw only reads what Update left. Panels, cloth and cloak pieces share one
 * pattern: a running tween is stepped, and the first call that finds it finished sets up the next
 * stage. The flat parts are drawn round one shared point, then the bands go straight to the driver
 * with matrices from BandWorld.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect024.h"

#include <algorithm>
#include <cmath>

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "scene/adv/LayerEffect/ZelEffectStages.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector3;

constexpr float kTwoPi = 6.2831855f;
constexpr float kDegree = 0.017453292f;
const Vector3 kAxisZ{0.0f, 0.0f, 1.0f};

// The panels' four 5-frame steps in degrees, from state 0 to 1, 1 to 2, 2 to 3 and 3 to 4.
constexpr float kPanelSteps[4] = {10.0f, 50.0f, 10.0f, 40.0f};
constexpr int kPanelGone = 4;

const Rect kCloakRects[5] = {
    {40, 0, 100, 160}, {0, 200, 138, 360}, {138, 0, 422, 135}, {138, 160, 422, 230}, {138, 280, 422, 310},
};

constexpr int kClothUnfolded = 3;  // the state in which the ring pulses
constexpr int kRingFrames = 40;
constexpr int kSpinFrames = 60;
constexpr int kMeshSteps = 64;  // the steps of a full circle
// A strip of n vertices makes n - 2 triangles: 32 steps give 64 vertices and 62 triangles, 65
// steps give 130 and 128. Change these together with the step counts Init passes to BandMesh, or
// the draw would read past the vertices.
constexpr int kHalfBandTriangles = 62, kFullBandTriangles = 128;

// The tilts come to -25, 60, 35 and -5 degrees. The sign of spin sets the direction of the turn,
// so the first and last bands turn the opposite way to the middle two.
struct BandPreset {
  int32_t start;
  const char* picture;
  Vector3 position, axis;
  float tilt, radius, halfHeight, spin;
};
const BandPreset kBandPresets[CLayerDrawEffect024::kBands] = {
    {10, "adv\\effect\\024\\テ２.png", {300, 190, 0}, {0, -1, 1}, -0.43633232f, 300, 10, -kTwoPi},
    {30, "adv\\effect\\024\\テ.png", {450, 150, 0}, {0, 0.5f, 1}, 1.0471976f, 250, 20, kTwoPi},
    {40, "adv\\effect\\024\\テ.png", {320, 240, 0}, {0, 0, 1}, 0.61086524f, 300, 25, kTwoPi},
    {50, "adv\\effect\\024\\テ２.png", {320, 240, 0}, {0, 0, 1}, -0.08726647f, 350, 15, -kTwoPi},
};

// `steps` steps of a circle of 64 round the unit cylinder, two white vertices each (upper y = 1, lower
// y = -1); u runs along the picture's width, one full picture round the whole circle.
std::vector<EffectVertex> BandMesh(int steps, float uEnd, float vBottom) {
  std::vector<EffectVertex> mesh;
  mesh.reserve(size_t(steps) * 2);
  for (int i = 0; i < steps; ++i) {
    // The divisor is 64 whatever `steps` is, so both meshes have the same spacing. Step 16 lies a
    // quarter turn round with u at a quarter of uEnd. With 65 steps the last lands on the first
    // but carries u = uEnd, which closes the ring; 32 steps stop at 31/64, about 174 degrees.
    const float a = float(i) / float(kMeshSteps) * kTwoPi;
    const float u = float(i) / float(kMeshSteps) * uEnd;
    mesh.push_back({std::cos(a), 1.0f, std::sin(a), 0xFFFFFFFFu, u, 0.0f});
    mesh.push_back({std::cos(a), -1.0f, std::sin(a), 0xFFFFFFFFu, u, vBottom});
  }
  return mesh;
}

// One frame of a tween that runs for a number of frames and then waits for its owner's next step.
void StepTween(ZelSDK::CTweenFloat& tween) { StepFrame(tween.elapsed); }

// Hinge 1 turns by rising angles, hinge 0 by falling ones: panel 0 goes from 30 degrees to 40, 90,
// 100 and 140, panel 1 from 10 to 0, -50, -60 and -100. Each step starts at the current angle, so
// there is no jump between them.
void StepPanel(CLayerDrawEffect024::SwingPanel& p) {
  if (p.angle.IsRunning()) {
    StepTween(p.angle);
    return;
  }
  if (p.state >= kPanelGone) return;
  const float from = p.angle.GetValue(), step = kPanelSteps[p.state] * kDegree;
  p.angle.Set(from, p.hinge == 1 ? from + step : from - step, 5);
  // The state rises as a step begins, not as it ends, so Draw leaves a panel out once its fourth
  // step is set up.
  ++p.state;
}

void StepCloth(CLayerDrawEffect024::FlutterCloth& c) {
  if (c.xScale.IsRunning() || c.yScale.IsRunning()) {
    StepTween(c.xScale);
    StepTween(c.yScale);
    return;
  }
  switch (c.state) {
    case 0:
      c.xScale.Set(c.xScale.GetValue(), 0.5f, 10);
      c.yScale.Set(c.yScale.GetValue(), 0.6f, 10);
      c.state = 1;
      break;
    case 1:
      c.xScale.Set(c.xScale.GetValue(), 1.16f, 20);
      c.yScale.Set(c.yScale.GetValue(), 1.51f, 20);
      c.state = 2;
      break;
    case 2:
      c.ringSize.Set(0.0f, 4.0f, kRingFrames);
      c.state = kClothUnfolded;
      break;
    default:
      // The scale tweens stay finished from here on, so each call reaches this branch: the ring
      // repeats without end while the cloth keeps its size of 1.16 by 1.51.
      StepLoop(c.ringSize.elapsed, kRingFrames, c.ringCycles);
      break;
  }
}

void StepCloak(CLayerDrawEffect024::CloakPieces& cloak) {
  AdvanceFrame(cloak.counter);
  const size_t n = cloak.VisibleCount();
  for (size_t i = 0; i < n; ++i) {
    CLayerDrawEffect024::CloakPiece& piece = cloak.pieces[i];
    if (piece.alpha.IsRunning()) {
      StepFrame(piece.alpha.elapsed);
    } else if (piece.state == 0) {
      piece.state = 1;
      piece.alpha.Set(255, 255, 4);
    } else if (piece.state == 1) {
      piece.state = 2;
      // After this fade no branch matches, so the piece stays in state 2 and keeps the tween's
      // final alpha.
      piece.alpha.Set(255, 0, 3);
    }
  }
}

}  // namespace

size_t CLayerDrawEffect024::CloakPieces::VisibleCount() const {
  // Integer division makes the steps: counter 3 gives 1 piece, 4 gives 2, 15 gives 4 and 16 gives
  // 5. The limit below gives 0 while the vector is empty.
  const size_t n = counter < 16 ? size_t(counter / 4 + 1) : 5;
  return std::min(n, pieces.size());
}

// D3DX matrices act on row vectors, so the left factor applies first. The spin must come before
// the tilt, or the band would swing round the world's y axis instead of its own.
ZelSDK::Matrix CLayerDrawEffect024::BandWorld(const RingBand& band) {
  ZelSDK::Matrix scale, spin, tilt, world;
  plat::D3DXMatrixScaling(&scale, band.radius, band.halfHeight, band.radius);
  plat::D3DXMatrixRotationY(&spin, band.spin.GetValue());
  const plat::D3DXVECTOR3 axis{band.axis.x, band.axis.y, band.axis.z};
  plat::D3DXMatrixRotationAxis(&tilt, &axis, band.tilt);
  const ZelSDK::Matrix move = EffectTranslation(band.position.x, band.position.y, band.position.z);
  plat::D3DXMatrixMultiply(&world, &scale, &spin);
  plat::D3DXMatrixMultiply(&world, &world, &tilt);
  plat::D3DXMatrixMultiply(&world, &world, &move);
  return world;
}

int CLayerDrawEffect024::Init(const EffectInit&) {
  face_.Load("adv\\effect\\024\\顔.png");
  frame_ = 0;
  depth_.Set(-200.0f, -100.0f, 25);

  panels_[0].state = 0;
  // Equal start and end values turn a tween into a plain wait: the angle holds for 4 frames before
  // StepPanel sets the first step. The cloth's 6-frame tweens below work the same way.
  panels_[0].angle.Set(0.5235988f, 0.5235988f, 4);
  panels_[0].hinge = 1;
  panels_[1].state = 0;
  panels_[1].angle.Set(0.1745329f, 0.1745329f, 4);
  panels_[1].hinge = 0;

  cloth_.cloth.Load("adv\\effect\\024\\ヒラヒラ.png");
  cloth_.mask.Load("adv\\effect\\024\\ヒラヒラマスク.png");
  cloth_.ring.Load("adv\\effect\\024\\ワッカ.png");
  cloth_.xScale.Set(0.2f, 0.2f, 6);
  cloth_.yScale.Set(0.5f, 0.5f, 6);
  cloth_.ringSize = {};
  cloth_.ringCycles = 0;
  cloth_.state = 0;

  cloak_.picture.Load("adv\\effect\\024\\マント.png");
  cloak_.pieces.assign(5, CloakPiece{});
  for (int i = 0; i < 5; ++i) cloak_.pieces[size_t(i)].rect = i;
  // VisibleCount is already 1 at counter 0, so piece 0 starts as shown and skips the waiting
  // state.
  cloak_.pieces[0].state = 1;
  cloak_.pieces[0].alpha.Set(255, 255, 4);
  cloak_.counter = 0;

  for (int i = 0; i < kBands; ++i) {
    const BandPreset& p = kBandPresets[i];
    RingBand& band = bands_[i];
    band.picture.Load(p.picture);
    ZelSDK::ITextuerBuffer* texture = band.picture.GetTextuerBuffer().get();
    const float uEnd = texture ? TexelCoordinate(float(band.picture.GetWidth()), texture->GetWidth()) : 0.0f;
    const float vBottom = texture ? TexelCoordinate(float(band.picture.GetHeight()), texture->GetHeight()) : 0.0f;
    band.full = BandMesh(kMeshSteps + 1, uEnd, vBottom);
    band.half = BandMesh(kMeshSteps / 2, uEnd, vBottom);
    band.kind = 0;
    band.startFrame = p.start;
    band.position = p.position;
    band.axis = p.axis;
    band.tilt = p.tilt;
    band.radius = p.radius;
    band.halfHeight = p.halfHeight;
    // A whole turn ends where it began, so the spin can loop without a visible jump.
    band.spin.Set(0.0f, p.spin, kSpinFrames);
    band.cycles = 0;
  }
  return 0;
}

int CLayerDrawEffect024::Update() {
  // The count moves first, so the update that reaches a band's start frame also gives that band
  // its first spin step.
  StepFrame(frame_);
  StepTween(depth_);
  for (SwingPanel& p : panels_) StepPanel(p);
  StepCloth(cloth_);
  StepCloak(cloak_);
  for (RingBand& band : bands_)
    if (frame_ >= band.startFrame) StepLoop(band.spin.elapsed, kSpinFrames, band.cycles);
  return 0;
}

void CLayerDrawEffect024::Draw(ZelSDK::CRenderDevice& device) {
  const float z = depth_.GetValue();
  const Vector3 at{320.0f, 300.0f, z};

  // the cloth, in its last state with the shock ring added over it, then its mask
  const ZelSDK::Vector2 clothScale{cloth_.xScale.GetValue(), cloth_.yScale.GetValue()};
  const Vector3 clothHot{390.0f, 240.0f, 0.0f};
  device.DrawTexture3DRotateScale(at, cloth_.cloth, {0, 0, 800, 800}, clothScale, kTilt, kAxisZ, clothHot, 255);
  if (cloth_.state == kClothUnfolded) {
    // Squaring makes the ring grow slowly and then faster: 1 gives scale 1, 2 gives 4 and the end
    // value 4 gives 16.
    const float q = cloth_.ringSize.GetValueUnclamped();
    device.SetBlendMode(1);
    device.DrawTexture3DRotateScale(at, cloth_.ring, {0, 0, 240, 240}, {q * q, q * q}, kTilt, kAxisZ,
                                    {120.0f, 120.0f, 0.0f}, 255);
    device.SetBlendMode(0);
  }
  device.DrawTexture3DRotateScale(at, cloth_.mask, {0, 0, 800, 800}, clothScale, kTilt, kAxisZ, clothHot, 255);

  // the black doors
  const ZelSDK::Color black{0, 0, 0, 255};
  for (const SwingPanel& p : panels_) {
    if (p.state >= kPanelGone) continue;
    // Both doors are pinned at `at` by opposite top corners, so before turning one reaches 300
    // units to the right of it and the other 300 to the left.
    const Vector3 hinge = p.hinge == 1 ? Vector3{0.0f, 0.0f, 0.0f} : Vector3{300.0f, 0.0f, 0.0f};
    device.FillRect3D(at, {300.0f, 500.0f}, {1.0f, 1.0f}, p.angle.GetValue(), kAxisZ, hinge, black, black, black,
                      black);
  }

  // the cloak's pieces
  for (size_t i = 0; i < cloak_.VisibleCount(); ++i) {
    const CloakPiece& piece = cloak_.pieces[i];
    const Rect& r = kCloakRects[piece.rect];
    device.DrawTexture3DRotateScale(at, cloak_.picture, r, {2.0f, 2.0f}, kTilt, kAxisZ,
                                    {float((r.right - r.left) / 2), 10.0f, 0.0f}, piece.alpha.GetValue());
  }

  // the face, at the depth taken to a whole number
  device.DrawTexture3DRotate({320.0f, 300.0f, std::trunc(z)}, face_, {0, 0, 128, 256}, kTilt, kAxisZ,
                             {65.0f, 50.0f, 0.0f}, 255);

  // the bands that have started, their outer side only
  const auto& driver = device.GetDriver();
  // Only the bands need the driver itself; everything above has been drawn by now.
  if (!driver) return;
  for (const RingBand& band : bands_) {
    ZelSDK::ITextuerBuffer* texture = band.picture.GetTextuerBuffer().get();
    if (frame_ < band.startFrame || !texture) continue;
    const bool half = band.kind == 0;
    driver->SetCullMode(1);
    DrawEffectPrimitives(device, texture, BandWorld(band), half ? band.half.data() : band.full.data(),
                         kEffectTriangleStrip, half ? kHalfBandTriangles : kFullBandTriangles);
    driver->SetCullMode(0);
  }
}

}  // namespace ZelGame
