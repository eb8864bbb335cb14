/*
 * Plays a timed burst of two streaks, two spark emitters and a white flash, driven by one frame
 * counter and a table of placements and start frames. A reset points the object at one table and
 * rewinds the tweens, sparks and counter. Stepping and drawing then take their numbers from that
 * table, so the numbered updates and draws do the same work whichever number is called. Both test
 * the counter against the table's start frames, which holds a part at its first value until it is
 * due.
 */
#include "scene/adv/LayerEffect/ZelSparkBurst.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

namespace {

struct TweenPreset {
  float from, to;
  int32_t frames;
};

struct StreakPreset {
  ZelSDK::Vector3 pos;
  ZelSDK::Vector2 scale;  // x 0: the stretch tween's value
  float angleX, angleY, angleZ;
};

// The function passed in chooses the axis, so a rotation can be written straight into a driver
// call.
ZelSDK::Matrix Rotation(plat::D3DXMATRIX* (*rotate)(plat::D3DXMATRIX*, float), float angle) {
  ZelSDK::Matrix m;
  rotate(&m, angle);
  return m;
}

}  // namespace

// The tables below fill this by position, so a changed field order must be carried into all three.
// preset_ keeps a bare pointer to one of them, so a preset has to outlive the burst that uses it,
// as these constants do.
struct CSparkBurst::Preset {
  TweenPreset sweep, stretch, opening;
  SparkParams first, second;
  int32_t firstFrom;   // first sparks and flash
  int32_t openingFrom;  // the opening tween, and in A and B the second streak and the first sparks' draw
  int32_t secondFrom;  // second sparks
  StreakPreset firstStreak, secondStreak;
  bool driverStreak;   // C: the second streak under a world matrix of its own, additively
};

namespace {

// position; size; count; direction x, y, z ranges; speed range (thousandths); life range; trail; glow
constexpr SparkParams Sparks(float x, float y, float size, int32_t count, int32_t x0, int32_t x1, int32_t y0,
                             int32_t y1, int32_t z0, int32_t z1, int32_t s0, int32_t s1, int32_t l0, int32_t l1,
                             uint8_t glow) {
  // The fixed 1 is trailMode, so both bursts of each preset draw a row of squares per spark.
  return {x, y, 0.0f, size, count, x0, x1, y0, y1, z0, z1, s0, s1, l0, l1, 1, glow};
}

// The sweep lasts 8 frames, and the flash, the first sparks and the second streak start at frame
// 8, so they follow on from the first streak.
const CSparkBurst::Preset kBurstA = {
    {-271.0f, -73.0f, 8}, {4.846f, 0.213f, 8}, {240.0f, 442.0f, 14},
    Sparks(324, 250, 0.05f, 50, -1000, 1000, -1000, 1000, -1000, 1000, 10000, 15000, 6, 12, 0),
    Sparks(-20, 500, 0.05f, 30, 0, 1000, -1000, 0, -1000, 1000, 20000, 30000, 20, 30, 1),
    8, 8, 16,
    {{275.0f, 200.0f, 0.0f}, {0.0f, 1.0f}, -4.8694687f, 0.7330383f, -5.5850539f},
    {{372.9f, 220.7f, 1732.7f}, {15.0f, 1.5f}, -1.5184364f, -0.4886922f, -1.5184364f},
    false,
};
const CSparkBurst::Preset kBurstB = {
    {-500.0f, 0.0f, 8}, {2.0f, 1.0f, 8}, {191.0f, 450.0f, 14},
    Sparks(505, 210, 0.05f, 50, -1000, 1000, -1000, 1000, -1000, 1000, 10000, 15000, 6, 12, 0),
    Sparks(660, 0, 0.05f, 30, -1000, 0, 0, 1000, 0, 1000, 20000, 30000, 20, 30, 1),
    8, 8, 15,
    {{505.0f, 210.0f, 0.0f}, {0.0f, 1.0f}, 0.8377581f, 0.8552114f, 1.6231563f},
    {{500.0f, 220.0f, 0.0f}, {3.0f, 1.0f}, 1.7627826f, 0.4363323f, 1.1519173f},
    false,
};
// Here the 9-frame sweep overlaps the flash and the first sparks, which start at frame 7. The
// empty second streak is not read, since driverStreak sends the drawing down its own branch.
const CSparkBurst::Preset kBurstC = {
    {-100.0f, 0.0f, 9}, {3.0f, 0.0f, 9}, {191.0f, 442.0f, 14},
    Sparks(200, 265, 0.03f, 50, -1000, 1000, -1000, 1000, -1000, 1000, 10000, 15000, 6, 12, 0),
    Sparks(640, 0, 0.05f, 30, -1000, 0, 0, 1000, -1000, 1000, 20000, 30000, 20, 30, 1),
    7, 8, 12,
    {{197.0f, 270.0f, 0.0f}, {0.0f, 1.0f}, 1.1519173f, 3.7350047f, -0.2617994f},
    {},
    true,
};

constexpr int kSparkColourYellow = 1;
const ZelSDK::Color kWhite{255, 255, 255, 255};

void DrawStreak(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& picture, const StreakPreset& s,
                float stretch, float hotX) {
  // The first streaks have an x scale of 0 and so take their width from the stretch tween; the
  // second streaks of A and B carry 15 and 3 and ignore the argument.
  const ZelSDK::Vector2 scale{s.scale.x == 0.0f ? stretch : s.scale.x, s.scale.y};
  device.DrawTexture3DTransform(s.pos, picture, {0, 0, 256, 32}, scale, s.angleX, s.angleY, s.angleZ,
                                {hotX, 16.0f, 0.0f}, 255);
}

// C's second streak: translated to (199.5, 270.5), turned about y, x and z, scaled 3 times along x.
void DrawDriverStreak(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& picture, float hotX) {
  const auto& driver = device.GetDriver();
  if (!driver) return;
  ZelSDK::Matrix scale;
  plat::D3DXMatrixScaling(&scale, 3.0f, 1.0f, 1.0f);
  // These calls build up one product, and matrix products do not commute, so their order is part
  // of the placement.
  driver->SetWorldMatrix(0, EffectTranslation(199.5f, 270.5f, 0.0f));
  driver->MultiplyWorldMatrix(0, Rotation(plat::D3DXMatrixRotationY, -2.4783676f));
  driver->MultiplyWorldMatrix(0, Rotation(plat::D3DXMatrixRotationX, 1.7453293f));
  driver->MultiplyWorldMatrix(0, Rotation(plat::D3DXMatrixRotationZ, -0.593412f));
  driver->MultiplyWorldMatrix(0, scale);
  device.DrawTextureQuad3D(picture.GetTextuerBuffer().get(), {0, 5, 256, 27}, {hotX, 11.0f, 0.0f}, kWhite, kWhite,
                           kWhite, kWhite);
}

}  // namespace

void CSparkBurst::Init1() {
  picture_.Load("adv\\effect\\052\\Parts01.png");
  Reset1();
}
void CSparkBurst::Init2() {
  picture_.Load("adv\\effect\\052\\Parts01.png");
  Reset2();
}
void CSparkBurst::Init3() {
  picture_.Load("adv\\effect\\052\\Parts01.png");
  Reset3();
}
void CSparkBurst::Reset1() { Reset(kBurstA); }
void CSparkBurst::Reset2() { Reset(kBurstB); }
void CSparkBurst::Reset3() { Reset(kBurstC); }

// A restart keeps the streak picture, but both emitters load theirs again in Init. They also take
// their random numbers in this order, the first burst before the second.
void CSparkBurst::Reset(const Preset& p) {
  preset_ = &p;
  sweep_.Set(p.sweep.from, p.sweep.to, p.sweep.frames);
  stretch_.Set(p.stretch.from, p.stretch.to, p.stretch.frames);
  opening_.Set(p.opening.from, p.opening.to, p.opening.frames);
  flash_.Set(255, 0, 6);
  firstSparks_.Init(p.first, kSparkColourYellow);
  secondSparks_.Init(p.second, kSparkColourYellow);
  counter_ = 0;
}

// The tests use the counter before it is raised. In preset A the step that brings it to 8 leaves
// the flash alone, so a draw at 8 shows the flash at age 0, and the next step makes it 1. Without
// a preset nothing moves.
void CSparkBurst::Step() {
  if (!preset_) return;
  const Preset& p = *preset_;
  StepFrame(sweep_.elapsed);
  StepFrame(stretch_.elapsed);
  if (counter_ >= p.openingFrom) StepFrame(opening_.elapsed);
  if (counter_ >= p.firstFrom) {
    StepFrame(flash_.elapsed);
    firstSparks_.Update();
  }
  if (counter_ >= p.secondFrom) secondSparks_.Update();
  StepFrame(counter_);
}

void CSparkBurst::DrawStreaks(ZelSDK::CRenderDevice& device) {
  if (!preset_) return;
  const Preset& p = *preset_;
  if (p.driverStreak) device.SetBlendMode(1);
  if (sweep_.IsRunning()) DrawStreak(device, picture_, p.firstStreak, stretch_.GetValue(), sweep_.GetValue());
  if (p.driverStreak) {
    device.SetBlendMode(0);
    if (counter_ >= p.firstFrom) firstSparks_.Draw(device);
    // CSparkEmitter::Draw leaves blend mode 0 behind, so mode 1 has to be set again for the second
    // streak.
    device.SetBlendMode(1);
    if (counter_ >= p.openingFrom) DrawDriverStreak(device, picture_, opening_.GetValue());
  } else if (counter_ >= p.openingFrom) {
    firstSparks_.Draw(device);
    DrawStreak(device, picture_, p.secondStreak, 0.0f, opening_.GetValue());
  }
  if (counter_ >= p.secondFrom) secondSparks_.Draw(device);
  if (counter_ >= p.firstFrom && flash_.IsRunning()) {
    const ZelSDK::Color c{255, 255, 255, flash_.GetValue()};
    device.FillRectBounds(0.0f, 0.0f, 640.0f, 480.0f, c, c, c, c);
  }
  // Before secondFrom no emitter draw follows the last switch to mode 1, so C has to restore mode
  // 0 itself.
  if (p.driverStreak) device.SetBlendMode(0);
}

}  // namespace ZelGame
