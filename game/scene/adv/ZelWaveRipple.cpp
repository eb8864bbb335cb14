/*
 * Simulates a damped wave on a grid of heights and draws a picture bent by it. Begin makes the
 * picture and calls Reset, which builds the vertices, the strips and two height arrays; Drop then
 * raises single vertices, Step advances the wave using both arrays, and Draw turns the current
 * heights into z. Before Reset and after End, Drop, Step and Draw do nothing.
 */
#include "scene/adv/ZelWaveRipple.h"

#include <algorithm>
#include <cmath>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "Graphic/ZelVertexBuffer.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelWaveRipple";
constexpr int kFormatTex3D = 4;
constexpr int kTriangleStrip = 4;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kDamping = 0.998f;
// The step is stable while (factor x speed x 0.05) squared stays below 0.5; past that the heights grow
// without bound, so the wave's reach per step stops at 0.7.
constexpr float kMaxReach = 0.7f;

}  // namespace

int CWaveRipple::Begin(int width, int height, float speed) {
  End();
  if (m_picture.CreateRenderTarget(width, height, ZelSDK::R8G8B8) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "波紋の描画先を作れません");
    return 1;
  }
  Reset(speed, m_picture.GetWidth(), m_picture.GetHeight());
  return 0;
}

void CWaveRipple::Reset(float speed, int textureWidth, int textureHeight) {
  const float tw = float(std::max(textureWidth, 1)), th = float(std::max(textureHeight, 1));
  m_vertices.resize(kVertexCount);
  // Rows run towards negative y, which Draw lifts by 480. Dividing by the real texture size
  // matters when it exceeds the picture: at 1024 wide, the last column gets u = 640 / 1024 =
  // 0.625.
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kColumns; ++j)
      m_vertices[size_t(i * kColumns + j)] = {float(kCell * j) - 0.5f, -(float(kCell * i) - 0.5f), 0.0f, kWhite,
                                              float(kCell * j) / tw, float(kCell * i) / th};
  m_strips.assign(kStripCount, {});
  for (int k = 0; k < kStripCount; ++k)
    for (int j = 0; j < kColumns; ++j) {
      // Alternates between row k and the row below: strip 0 runs 0, 33, 1, 34 and so on to 32, 65.
      m_strips[size_t(k)][size_t(2 * j)] = uint16_t(kColumns * k + j);
      m_strips[size_t(k)][size_t(2 * j + 1)] = uint16_t(kColumns * (k + 1) + j);
    }
  m_height.assign(kVertexCount, 0.0f);
  m_previous.assign(kVertexCount, 0.0f);
  // A NaN speed would turn every inner height into NaN within one Step.
  m_speed = std::isfinite(speed) ? speed : 0.0f;
  if (ZelSDK::Edition().waveRippleInBuffers) MakeBuffers();
}

void CWaveRipple::MakeBuffers() {
  m_vertexBuffer = std::make_unique<ZelSDK::CVertexBufferHolder>();
  m_stripBuffers.clear();
  bool made = m_vertexBuffer->Create(m_vertices.data(), int(m_vertices.size() * sizeof(Vertex)), kFormatTex3D) == 0;
  for (const auto& strip : m_strips) {
    if (!made) break;
    m_stripBuffers.push_back(std::make_unique<ZelSDK::CIndexBufferHolder>());
    made = m_stripBuffers.back()->Create(strip.data(), int(sizeof strip), int(sizeof(uint16_t))) == 0;
  }
  if (made) return;
  ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "波紋の頂点バッファを作れません");
  // All or nothing: one failed buffer discards the rest, and Draw then feeds the strips from
  // memory.
  m_vertexBuffer.reset();
  m_stripBuffers.clear();
}

bool CWaveRipple::DrawFromBuffers(ZelSDK::IVideoCardDriver& d) {
  // Each return of false comes before anything is bound or drawn, so the fallback in Draw never
  // draws a strip twice.
  if (!m_vertexBuffer || m_stripBuffers.size() != m_strips.size()) return false;
  ZelSDK::IVertexBuffer* vertices = m_vertexBuffer->GetBuffer().get();
  if (!vertices || m_vertexBuffer->GetCount() != kVertexCount) return false;  // lost with the device
  void* data = nullptr;
  if (vertices->Lock(&data) != 0 || !data) return false;
  auto* grid = static_cast<Vertex*>(data);
  for (int k = 0; k < kVertexCount; ++k) grid[k].z = m_height[size_t(k)];
  vertices->Unlock();
  d.SetVertexBuffer(0, vertices);
  for (const auto& strip : m_stripBuffers) {
    ZelSDK::IIndexBuffer* indices = strip->GetBuffer().get();
    if (!indices) continue;
    d.SetIndexBuffer(indices);
    d.DrawIndexedPrimitive(kTriangleStrip, 0, kVertexCount, 0, kStripIndices - 2);
  }
  d.SetIndexBuffer(nullptr);
  d.SetVertexBuffer(0, nullptr);
  return true;
}

bool CWaveRipple::Drop(float x, float y, float strength) {
  if (!IsActive()) return false;
  // 0.05 is 1 / kCell, and the later cast rounds down: (330, 250) gives column 16.5 and row 12.5,
  // so vertex 12 * 33 + 16 = 412. The negated range test also rejects NaN before that cast.
  const float row = y * 0.05f, column = x * 0.05f;
  // Only the inner vertices move: rows 1 to 23, columns 1 to 31.
  if (!(row >= 1.0f && row < float(kRows - 1) && column >= 1.0f && column < float(kColumns - 1)) ||
      !std::isfinite(strength)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "波紋の位置が範囲外です %g %g", double(x),
                       double(y));
    return false;
  }
  m_height[size_t(int(row) * kColumns + int(column))] += strength;
  return true;
}

void CWaveRipple::Step(float factor) {
  if (!IsActive()) return;
  // With speed 10 and factor 1, c is 0.5, d 0.25 and e 1: a lone height of 8 over a zero previous
  // becomes 7.984, and its inner neighbours 1.996 each.
  const float c = std::clamp(factor * m_speed * 0.05f, -kMaxReach, kMaxReach);
  const float d = c * c, e = 2.0f - 4.0f * d;
  const float* h = m_height.data();
  float* p = m_previous.data();
  for (int i = 1; i < kRows - 1; ++i)
    for (int j = 1; j < kColumns - 1; ++j) {
      const int k = i * kColumns + j;
      // Overwriting p in place works because neighbours are read from h alone; p[k] is needed only
      // for its own vertex.
      p[k] = (d * (h[k - kColumns] + h[k + kColumns] + h[k - 1] + h[k + 1]) + e * h[k] - p[k]) * kDamping;
    }
  // The new heights become current and the old ones previous. The border is 0 in both arrays, so
  // it stays still across swaps.
  m_height.swap(m_previous);
}

void CWaveRipple::Draw(ZelSDK::CRenderDevice& device) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  if (!d || !IsActive() || !m_picture.GetTextuerBuffer()) return;
  // Needed for the fallback, which draws from these vertices.
  for (int k = 0; k < kVertexCount; ++k) m_vertices[size_t(k)].z = m_height[size_t(k)];
  ZelSDK::Matrix world;
  plat::D3DXMatrixTranslation(&world, 0.0f, 480.0f, 0.0f);
  d->SetWorldMatrix(0, world);
  const bool lighting = d->IsLighting();
  d->SetLighting(false);
  d->SetVertexFormat(kFormatTex3D);
  d->SetTexture(0, m_picture.GetTextuerBuffer().get());
  if (!DrawFromBuffers(*d))
    for (const auto& strip : m_strips)
      d->DrawIndexedPrimitiveUP(kTriangleStrip, 0, kVertexCount, m_vertices.data(), int(sizeof(Vertex)),
                                kStripIndices - 2, strip.data(), int(sizeof(uint16_t)));
  d->SetLighting(lighting);
}

void CWaveRipple::End() {
  m_stripBuffers.clear();
  m_vertexBuffer.reset();
  m_strips.clear();
  m_vertices.clear();
  // Empty heights are what makes IsActive false.
  m_height.clear();
  m_previous.clear();
  m_picture.Release();
}

}  // namespace ZelGame
