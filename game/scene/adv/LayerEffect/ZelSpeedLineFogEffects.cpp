/*
 * Draws two effects: a stream of accelerating lines (006) and a textured band along a fixed curve
 * (007). The first keeps a live list that each update moves, thins out and refills, starting with
 * a pre-roll inside Init. The second builds its vertices once in Init; after that only the picture
 * cell changes, and Draw writes it into the band's v coordinates before applying the world matrix.
 */
#include "scene/adv/LayerEffect/ZelSpeedLineFogEffects.h"

#include <cmath>

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSpawn.h"
#include "scene/adv/ZelPathSpline.h"

namespace ZelGame {

using ZelSDK::RandomRange;
using ZelSDK::Vector3;

// --- 006

int CLayerDrawEffect006::Init(const EffectInit& v) {
  lines_.clear();
  for (int i = 0; i < 6; ++i) box_[i] = v.Int(size_t(i));
  for (int i = 0; i < 3; ++i) direction_[i] = v.Int(size_t(6 + i));
  speed_ = v.Float(9);
  lengthMin_ = v.Int(10);
  lengthMax_ = v.Int(11);
  rate_ = v.Int(12);
  spread_ = v.Int(13);
  counter_ = 0;
  // The pre-roll must come after the parameters and the counter are set, because each Update
  // spawns lines from them.
  for (int i = 0; i < kPreRollUpdates; ++i) Update();
  return 0;
}

void CLayerDrawEffect006::Spawn() {
  Line line;
  // The box holds x, y, x, y, z, z, so x pairs slots 0 and 2 and y pairs 1 and 3, while z pairs 4
  // and 5.
  line.position = {float(RandomRange(box_[0], box_[2])), float(RandomRange(box_[1], box_[3])),
                   float(RandomRange(box_[4], box_[5]))};
  float d[3];
  for (int i = 0; i < 3; ++i) {
    // A direction of 1000 with a spread of 100 draws from 900 to 1100. The sums are made in 64
    // bits and then clamped, since near the int limits they would overflow in 32.
    const int64_t centre = direction_[i];
    d[i] = float(RandomRange(ClampedInt(centre - spread_), ClampedInt(centre + spread_)));
  }
  // If all three draws are 0, the line has neither speed nor length and stays where it is until
  // its age runs out.
  const Vector3 dir = NormalisedOrZero({d[0], d[1], d[2]});
  line.velocity = {dir.x * speed_, dir.y * speed_, dir.z * speed_};
  const float length = float(RandomRange(lengthMin_, lengthMax_));
  line.head = {line.position.x + length * dir.x, line.position.y + length * dir.y, line.position.z + length * dir.z};
  line.age = 0;
  lines_.push_back(line);
}

int CLayerDrawEffect006::Update() {
  StepAndRemove(lines_, [](Line& line) {
    // Both ends move by the same step, so a line keeps its length while its speed grows by a tenth
    // per update: 10, then 11, then 12.1.
    line.position = {line.position.x + line.velocity.x, line.position.y + line.velocity.y,
                     line.position.z + line.velocity.z};
    line.head = {line.head.x + line.velocity.x, line.head.y + line.velocity.y, line.head.z + line.velocity.z};
    line.velocity = {line.velocity.x * 1.1f, line.velocity.y * 1.1f, line.velocity.z * 1.1f};
    if (line.age >= kLastAge) return true;
    ++line.age;
    return false;
  });
  // Spawning comes after the move, so a new line is first moved by the next update.
  SpawnByRate(rate_, counter_, lines_.size(), limitLog_, 6, [this] { Spawn(); });
  StepFrame(counter_);
  return 0;
}

void CLayerDrawEffect006::Draw(ZelSDK::CRenderDevice& device) {
  const auto& driver = device.GetDriver();
  if (lines_.empty() || !driver) return;
  vertices_.clear();
  for (const Line& line : lines_) {
    // Alpha 51 at the back and 102 at the front are a fifth and two fifths of full, so the line
    // brightens towards its head.
    vertices_.push_back({line.position.x, line.position.y, line.position.z, WhiteWithAlpha(51)});
    vertices_.push_back({line.head.x, line.head.y, line.head.z, WhiteWithAlpha(102)});
  }
  driver->SetTexture(0, nullptr);
  driver->SetVertexFormat(3);
  driver->SetWorldMatrix(0, EffectTranslation(0.0f, 0.0f, 0.0f));
  constexpr int kLineList = 1;
  driver->DrawPrimitiveUP(vertices_.data(), kLineList, int(lines_.size()), int(sizeof(LineVertex)));
}

// --- 007

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// One arc for types 0 to 2. Its points are built near unit size around the origin, and World()
// then turns, scales and places them.
struct CurveType {
  float a0, a1;  // the sweep of the angle, degrees
  float angleX, angleY, angleZ;
  Vector3 position;
  float scale;
};
const CurveType kCurves[3] = {
    {110.0f, 220.0f, 0.4537859857f, 0.0f, 0.2268929929f, {802.5f, 379.0f, 0.0f}, 369.1f},
    {30.0f, -80.0f, -0.418879f, 0.0f, 0.05236f, {162.0f, 358.0f, 0.0f}, 399.1f},
    {100.0f, 260.0f, -0.20944f, 0.244346f, 0.0f, {474.5f, 275.5f, 0.0f}, 229.0f},
};

// One row each for types 3 and 4. The fourth number is the key's time, on the same scale of 0 to
// 20 that t follows in BuildBand.
const PathKey kPathKeys[2][5] = {
    {{576, 470, 229, 0}, {454.5f, 373, -105, 5}, {447, 398.5f, -200, 10}, {360, 283, -349, 15}, {306, 225, -414, 20}},
    {{523.5f, 362.5f, 388.5f, 0}, {320, 204, -105, 5}, {280.5f, 174.5f, -200, 10}, {285.5f, 214.5f, -349, 15},
     {328, 253.5f, -414, 20}},
};

constexpr uint32_t kWhite = 0xFFFFFFFFu;

}  // namespace

int CLayerDrawEffect007::Init(const EffectInit& v) {
  shippo_.Load("adv\\effect\\kiri\\shippo.png");
  // BuildBand only appends, so the old band has to be cleared first.
  band_.clear();
  cell_.Set(0, kLastCell, v.Count() >= 2 ? v.Int(1) : kDefaultFrames);
  BuildBand(v.Int(0));
  counter_ = 0;
  return 0;
}

// Vertices go in as pairs, one for each edge of the strip, and Draw relies on that. The arcs give
// 61 pairs, or 120 triangles. A type outside 0 to 4 leaves the band empty, and Draw then returns
// early.
void CLayerDrawEffect007::BuildBand(int32_t type) {
  angle_[0] = angle_[1] = angle_[2] = 0.0f;
  position_ = {0.0f, 0.0f, 0.0f};
  scale_ = 1.0f;
  if (type >= 0 && type <= 2) {
    const CurveType& curve = kCurves[type];
    const float k = std::cos(-0.6108652551968893f), m = std::sin(-0.6108652551968893f);
    for (int i = 0; i <= 60; ++i) {
      ZelSDK::CTweenFloat angle, u;
      angle.Set(curve.a0, curve.a1, 60);
      angle.elapsed = i;
      u.Set(1.0f, 0.0f, 60);
      u.elapsed = i;
      const float a = angle.GetValue() * kDegrees, c = std::cos(a), s = std::sin(a);
      Vector3 v1, v2;
      if (type == 0) {
        v1 = {1.5f * c - 0.3f, s, s};
        v2 = {1.5f * c, s, s};
      } else if (type == 1) {
        // The two radii give the band its width: 0.1 at a scale of 399.1 is about 40 units.
        v1 = {c, 0.0f, s};
        v2 = {1.1f * c, 0.0f, 1.1f * s};
      } else {
        // k and m are the cosine and sine of -35 degrees, which tilt this arc about the z axis.
        v1 = {k * c, m * c, 2.0f * s};
        v2 = {k * c + 0.06f, m * c, 2.0f * s};
      }
      band_.push_back({v1.x, v1.y, v1.z, kWhite, u.GetValue(), 0.0f});
      band_.push_back({v2.x, v2.y, v2.z, kWhite, u.GetValue(), 0.0f});
    }
    angle_[0] = curve.angleX;
    angle_[1] = curve.angleY;
    angle_[2] = curve.angleZ;
    position_ = curve.position;
    scale_ = curve.scale;
  } else if (type == 3 || type == 4) {
    for (int i = 0; i < 20; ++i) {
      for (int j = 0; j < 5; ++j) {
        // t runs from 0 to 19.8 in steps of 0.2, giving 100 pairs and 198 triangles, while u falls
        // from 1 to 0.01. These points are already at full size, so the rotation, position and
        // scale keep their neutral values.
        const float t = float(i) + 0.2f * float(j);
        PathPoint p;
        EvalCatmullRomPath(p, t, kPathKeys[type - 3], 5);
        const float u = 1.0f - 0.05f * t;
        band_.push_back({p.x, p.y, p.z, kWhite, u, 0.0f});
        band_.push_back({p.x + 10.0f, p.y, p.z, kWhite, u, 0.0f});
      }
    }
  }
}

int CLayerDrawEffect007::Update() {
  ++counter_;
  if (cell_.elapsed < INT32_MAX) ++cell_.elapsed;
  return 0;
}

// D3DX matrices act on row vectors, so the matrix put in front last acts first: a point is turned
// about x, then y, then z, then scaled and finally moved. Scaling before the move keeps position_
// in unscaled units.
ZelSDK::Matrix CLayerDrawEffect007::World() const {
  ZelSDK::Matrix world = EffectTranslation(position_.x, position_.y, position_.z), m, out;
  // each matrix goes in front of the world matrix
  plat::D3DXMatrixScaling(&m, scale_, scale_, scale_);
  plat::D3DXMatrixMultiply(&out, &m, &world);
  world = out;
  plat::D3DXMatrixRotationZ(&m, angle_[2]);
  plat::D3DXMatrixMultiply(&out, &m, &world);
  world = out;
  plat::D3DXMatrixRotationY(&m, angle_[1]);
  plat::D3DXMatrixMultiply(&out, &m, &world);
  world = out;
  plat::D3DXMatrixRotationX(&m, angle_[0]);
  plat::D3DXMatrixMultiply(&out, &m, &world);
  return out;
}

void CLayerDrawEffect007::Draw(ZelSDK::CRenderDevice& device) {
  const float H = float(shippo_.GetHeight());
  if (!cell_.IsRunning() || band_.size() < 3 || H <= 0.0f) return;
  const float c = float(cell_.GetValue());
  // Cells lie 25 texels apart and the band shows rows 4 to 21 of one: cell 2 spans texels 54 to
  // 71, divided by the picture's height.
  const float vA = (25.0f * c + 4.0f) / H, vB = (25.0f * c + 21.0f) / H;
  // Even vertices are the first edge of each pair and odd ones the second, so the cell's height
  // spans the band's width.
  for (size_t i = 0; i < band_.size(); ++i) band_[i].v = i % 2 == 0 ? vA : vB;
  DrawEffectPrimitives(device, shippo_.GetTextuerBuffer().get(), World(), band_.data(), kEffectTriangleStrip,
                       int(band_.size()) - 2);
}

}  // namespace ZelGame
