/*
 * Draws five ribbons along curved paths, each a triangle strip whose shape is built once in Init
 * and never moves. The motion comes from the texture: a tween per ribbon picks a row of the sheet,
 * and Draw writes that row's coordinates into the stored vertices before each draw. Update first
 * counts down a ribbon's delay and only then advances its tween, so the ribbons start one after
 * another and vanish when their tweens end.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect023.h"

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "scene/adv/LayerEffect/ZelEffectStages.h"
#include "scene/adv/ZelPathSpline.h"

namespace ZelGame {

namespace {

struct RibbonPreset {
  int32_t delay;
  PathKey keys[4];
  int keyCount;
  float dx, dy;  // half-width
};

const RibbonPreset kRibbonPresets[CLayerDrawEffect023::kRibbons] = {
    {0, {{-100, 450, 400, 0}, {40, 60, 0, 8}, {320, 240, -300, 12}, {380, 260, -400, 16}}, 4, 0, 20},
    {10, {{-100, 450, 400, 0}, {450, 450, 0, 2}, {320, 220, -300, 12}, {500, 280, -400, 16}}, 4, 20, 0},
    {20, {{-100, 450, 400, 0}, {320, 190, -300, 10}, {390, 320, -320, 12}, {390, 320, -330, 16}}, 4, 20, 0},
    {30, {{-100, 450, 400, 0}, {180, 280, -200, 12}, {240, 220, -300, 14}, {360, 280, -400, 16}}, 4, 0, 10},
    {40, {{-100, 450, 400, 0}, {340, 360, -133, 8}, {280, 200, -400, 16}, {}}, 3, 20, 0},
};

constexpr int kRowHeight = 25;

}  // namespace

int CLayerDrawEffect023::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\kiri\\shippo.png");
  for (int r = 0; r < kRibbons; ++r) {
    const RibbonPreset& p = kRibbonPresets[r];
    FogRibbon& ribbon = ribbons_[r];
    ribbon.row.Set(0, 13, 30);
    ribbon.delay = p.delay;
    ribbon.vertices.clear();
    // The path is sampled at every tenth of a time unit, with the end itself left out. An end time
    // of 16 gives 160 points, the last at 15.9, and so 320 vertices.
    const int lastTime = int(p.keys[p.keyCount - 1].time);
    int k = 0;
    for (int i = 0; i < lastTime; ++i)
      for (int j = 0; j < 10; ++j, ++k) {
        PathPoint pt;
        EvalCatmullRomPath(pt, float(i) + float(j) * 0.1f, p.keys, p.keyCount);
        const float u = 1.0f - float(k) / float(kSamples);
        // Each point adds one vertex on either side of the path, in a fixed order: even indices
        // are one edge, odd indices the other. Draw relies on this order when it fills in v, which
        // is only a placeholder here.
        ribbon.vertices.push_back({pt.x - p.dx, pt.y - p.dy, pt.z, 0xFFFFFFFFu, u, 0.0f});
        ribbon.vertices.push_back({pt.x + p.dx, pt.y + p.dy, pt.z, 0xFFFFFFFFu, u, 0.0f});
      }
  }
  return 0;
}

int CLayerDrawEffect023::Update() {
  for (FogRibbon& ribbon : ribbons_) {
    if (ribbon.delay > 0)
      --ribbon.delay;
    else
      StepFrame(ribbon.row.elapsed);
  }
  // Stops at the largest value instead of wrapping to 0.
  if (frame_ < UINT32_MAX) ++frame_;
  return 0;
}

void CLayerDrawEffect023::Draw(ZelSDK::CRenderDevice& device) {
  const auto& driver = device.GetDriver();
  if (!driver) return;
  ZelSDK::IVideoCardDriver& d = *driver;
  device.SetBlendMode(1);
  // The previous settings are read before they are changed, so that they can be put back after the
  // loop.
  const bool lighting = d.IsLighting(), zWrite = d.IsZWrite();
  d.SetLighting(false);
  d.SetZWrite(false);
  ZelSDK::ITextuerBuffer* texture = sheet_.GetTextuerBuffer().get();
  const int sheetHeight = texture ? texture->GetHeight() : 0;
  for (FogRibbon& ribbon : ribbons_) {
    if (ribbon.delay > 0 || !ribbon.row.IsRunning() || ribbon.vertices.size() < 3) continue;
    const float r = float(ribbon.row.GetValue());
    // Rows are 25 texels high and only texels 4 to 21 of each are used, which keeps filtering away
    // from the neighbouring rows. Row 2 runs from 54 to 71.
    const float top = TexelCoordinate(float(kRowHeight) * r + 4.0f, sheetHeight);
    const float bottom = TexelCoordinate(float(kRowHeight) * r + 21.0f, sheetHeight);
    for (size_t i = 0; i < ribbon.vertices.size(); ++i) ribbon.vertices[i].v = i % 2 == 0 ? top : bottom;
    ZelSDK::Matrix identity;
    plat::D3DXMatrixIdentity(&identity);
    // A strip of n vertices holds n - 2 triangles, which is why ribbons with fewer than three are
    // skipped above.
    DrawEffectPrimitives(device, texture, identity, ribbon.vertices.data(), kEffectTriangleStrip,
                         int(ribbon.vertices.size()) - 2);
  }
  d.SetLighting(lighting);
  d.SetZWrite(zWrite);
  device.SetBlendMode(0);
}

}  // namespace ZelGame
