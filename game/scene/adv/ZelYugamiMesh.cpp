#include "scene/adv/ZelYugamiMesh.h"

#include <algorithm>
#include <cmath>

#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelYugamiMesh";
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;
constexpr float kRadiansPerDegree = 0.017453292f;
// Angles this close to 0 or pi/2 count as those angles (a script's 90 degrees, times the radians per
// degree, is not exactly pi/2 as a float).
constexpr float kAngleTolerance = 1e-5f;
constexpr int kFormatTransformed = 1;
constexpr int kTriangleStrip = 4;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

using ZelSDK::Vector2;

// The screen edges a point lies on: 1 left, 2 top, 4 right, 8 bottom.
int Edges(const Vector2& p, float w, float h) {
  return (p.x == 0.0f ? 1 : 0) | (p.y == 0.0f ? 2 : 0) | (p.x == w ? 4 : 0) | (p.y == h ? 8 : 0);
}

// The corner between two border points on different edges; false when they share an edge (or either is
// not on the border).
bool CornerBetween(const Vector2& a, const Vector2& b, float w, float h, Vector2& corner) {
  const int ea = Edges(a, w, h), eb = Edges(b, w, h);
  if (ea == 0 || eb == 0 || (ea & eb) != 0) return false;
  const struct {
    int edges;
    Vector2 at;
  } corners[] = {{1 | 2, {0, 0}}, {2 | 4, {w, 0}}, {4 | 8, {w, h}}, {8 | 1, {0, h}}};
  for (const auto& c : corners)
    if ((ea & c.edges) && (eb & c.edges)) {
      corner = c.at;
      return true;
    }
  return false;
}

// Collects the clipped boundary lines as strip points with their phase steps.
class StripBuilder {
 public:
  StripBuilder(float w, float h, std::vector<Vector2>& points, std::vector<int>& steps)
      : w_(w), h_(h), points_(points), steps_(steps) {}

  void Corner(const Vector2& c) {
    TurnCorners(c, c);
    Add(c, step_ + (points_.empty() ? 0 : 1));
    step_ = steps_.back();
    prevP_ = prevQ_ = c;
    havePrev_ = true;
  }
  void Line(Vector2 p, Vector2 q) {
    if (!ClipSegment(p, q, ClipRect{0, 0, w_, h_})) return;
    TurnCorners(p, q);
    ++step_;
    Add(p, step_);
    Add(q, step_);
    prevP_ = p;
    prevQ_ = q;
    havePrev_ = true;
  }

 private:
  // The band from the previous line to this one turns round a screen corner on either side: the corner
  // goes in as a pair with the previous line's other end, at the previous line's phase step.
  void TurnCorners(const Vector2& p, const Vector2& q) {
    if (!havePrev_) return;
    Vector2 c;
    if (CornerBetween(prevP_, p, w_, h_, c)) {
      Add(c, step_);
      Add(prevQ_, step_);
    }
    if (CornerBetween(prevQ_, q, w_, h_, c)) {
      Add(prevP_, step_);
      Add(c, step_);
    }
  }
  void Add(const Vector2& p, int step) {
    points_.push_back(p);
    steps_.push_back(step);
  }

  float w_, h_;
  std::vector<Vector2>& points_;
  std::vector<int>& steps_;
  Vector2 prevP_{}, prevQ_{};
  bool havePrev_ = false;
  int step_ = 0;
};

}  // namespace

int OutCode(const Vector2& point, const ClipRect& rect) {
  int code = 0;
  if (point.y < rect.top)
    code = 1;
  else if (point.y > rect.bottom)
    code = 2;
  if (point.x > rect.right)
    code += 4;
  else if (point.x < rect.left)
    code += 8;
  return code;
}

bool ClipSegment(Vector2& p, Vector2& q, const ClipRect& rect) {
  // Each pass moves one end onto an edge line; four passes settle any segment, the bound guards against
  // values that are not finite.
  for (int pass = 0; pass < 8; ++pass) {
    const int cp = OutCode(p, rect), cq = OutCode(q, rect);
    if ((cp | cq) == 0) return true;
    if ((cp & cq) != 0) return false;
    const int code = cp != 0 ? cp : cq;
    Vector2 at;
    if (code & 1) {
      at = {p.x + (q.x - p.x) * (rect.top - p.y) / (q.y - p.y), rect.top};
    } else if (code & 2) {
      at = {p.x + (q.x - p.x) * (rect.bottom - p.y) / (q.y - p.y), rect.bottom};
    } else if (code & 4) {
      at = {rect.right, p.y + (q.y - p.y) * (rect.right - p.x) / (q.x - p.x)};
    } else {
      at = {rect.left, p.y + (q.y - p.y) * (rect.left - p.x) / (q.x - p.x)};
    }
    (code == cp ? p : q) = at;
  }
  return false;
}

float CYugamiMesh::NormaliseAngle(float angle) {
  if (!std::isfinite(angle)) return 0.0f;
  float a = std::fmod(angle, kPi);
  if (a < 0.0f) a += kPi;
  if (a >= kPi - kAngleTolerance) a = 0.0f;  // pi and just below it: the horizontal lines of 0
  return a;
}

void CYugamiMesh::BuildPoints(int width, int height, int spacing, float angle, std::vector<Vector2>& points,
                              std::vector<int>& phaseSteps) {
  points.clear();
  phaseSteps.clear();
  const float w = float(width), h = float(height), s = float(std::max(spacing, 1));
  const float a = NormaliseAngle(angle);
  StripBuilder strip(w, h, points, phaseSteps);
  const float quarter = kPi / 4, half = kPi / 2, threeQuarters = 3 * kPi / 4;
  if (a < kAngleTolerance) {
    // Horizontal lines, no corners; vertex 0 alone, then pairs across two lines.
    for (int n = 0; float(n) * s <= h; ++n) strip.Line({0, float(n) * s}, {w, float(n) * s});
  } else if (std::fabs(a - half) < kAngleTolerance) {
    for (int n = 0; float(n) * s <= w; ++n) strip.Line({float(n) * s, 0}, {float(n) * s, h});
  } else if (a < quarter) {
    const float rise = w * std::tan(a);
    strip.Corner({0, h});
    for (int n = 1; h - float(n) * s >= -w; ++n) strip.Line({0, h - float(n) * s}, {w, h - float(n) * s + rise});
    strip.Corner({w, 0});
  } else if (a < half) {
    const float run = h / std::tan(a);
    strip.Corner({w, 0});
    for (int n = 1;; ++n) {
      const float x0 = w - float(n) * s;
      if (x0 < 0 && x0 + run < 0) break;
      strip.Line({x0, 0}, {x0 + run, h});
    }
    strip.Corner({0, h});
  } else if (a < threeQuarters) {
    const float run = h / std::tan(a);  // negative: the lines lean to the left going down
    strip.Corner({0, 0});
    for (int n = 1;; ++n) {
      const float x0 = float(n) * s;
      if (x0 >= w && x0 + run >= w) break;
      strip.Line({x0, 0}, {x0 + run, h});
    }
    strip.Corner({w, h});
  } else {
    // The lines rise to the right from the top-left corner down to the bottom-right one, so the strip
    // starts and ends at those two corners.
    const float rise = w * std::tan(a);
    strip.Corner({0, 0});
    for (int n = 0; float(n) * s <= w + h; ++n) strip.Line({0, float(n) * s}, {w, float(n) * s + rise});
    strip.Corner({w, h});
  }
  if (a < kAngleTolerance || std::fabs(a - half) < kAngleTolerance)
    for (size_t i = 0; i < phaseSteps.size(); ++i) phaseSteps[i] = int((i + 1) / 2);
}

int CYugamiMesh::Build(int width, int height, int spacing, float angle) {
  Clear();
  if (m_picture.CreateRenderTarget(width, height, ZelSDK::R8G8B8) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "ゆがみの描画先を作れません");
    return 1;
  }
  m_width = width;
  m_height = height;
  m_angle = NormaliseAngle(angle);
  BuildPoints(width, height, spacing, m_angle, m_basePoints, m_phaseSteps);
  const float tw = float(std::max(m_picture.GetWidth(), 1)), th = float(std::max(m_picture.GetHeight(), 1));
  m_vertices.resize(m_basePoints.size());
  for (size_t i = 0; i < m_basePoints.size(); ++i)
    m_vertices[i] = {m_basePoints[i].x, m_basePoints[i].y, 0.0f, 1.0f, kWhite, m_basePoints[i].x / tw,
                     m_basePoints[i].y / th};
  return 0;
}

void CYugamiMesh::Displace(int phaseDegrees, float speed, float amplitude, const Vector2& origin) {
  const float w = float(m_width), h = float(m_height);
  // The zoom grows without end as the amplitude nears half the height (and mirrors past it): the
  // amplitude stops at 0.45 of the height.
  float c = std::isfinite(amplitude) ? std::min(amplitude, 0.45f * h) : 0.0f;
  const float b = std::isfinite(speed) ? speed : 0.0f;
  const float zoom = h / (h - 2.0f * c);
  const float dx = ZelSDK::FastCos(m_angle), dy = ZelSDK::FastSin(m_angle);
  const float a = float(phaseDegrees) * kRadiansPerDegree;
  for (size_t i = 0; i < m_vertices.size() && i < m_basePoints.size(); ++i) {
    const float phase = std::fmod(a + float(m_phaseSteps[i]) * b, kTwoPi);
    const float slide = c * ZelSDK::FastSin(phase);
    const float x = m_basePoints[i].x + slide * dx, y = m_basePoints[i].y + slide * dy;
    m_vertices[i].x = w / 2 + zoom * (x - w / 2) - 0.5f + origin.x;
    m_vertices[i].y = h / 2 + zoom * (y - h / 2) - 0.5f + origin.y;
  }
}

void CYugamiMesh::Draw(int phaseDegrees, float speed, float amplitude, ZelSDK::CRenderDevice& device) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  if (!d || m_vertices.size() < 3 || !m_picture.GetTextuerBuffer()) return;
  ZelSDK::Viewport screen;
  device.GetScreenViewport(screen);
  Displace(phaseDegrees, speed, amplitude, Vector2{float(screen.left), float(screen.top)});
  const bool lighting = d->IsLighting();
  d->SetLighting(false);
  d->SetTexture(0, m_picture.GetTextuerBuffer().get());
  d->SetVertexFormat(kFormatTransformed);
  d->DrawPrimitiveUP(m_vertices.data(), kTriangleStrip, int(m_vertices.size()) - 2, int(sizeof(Vertex)));
  d->SetLighting(lighting);
}

void CYugamiMesh::Clear() {
  m_vertices.clear();
  m_basePoints.clear();
  m_phaseSteps.clear();
  m_picture.Release();
}

}  // namespace ZelGame
