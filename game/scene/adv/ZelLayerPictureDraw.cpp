/*
 * Puts a layer's picture on the screen in the way its erase type asks for. DrawLayerPicture sets
 * the world matrix first and then hands on to the plain quad, the masked draw or the wipe strip,
 * which place their points around the layer's origin and rely on that matrix. The y axis points
 * up, so picture rows run towards negative y. The masked and wipe draws build their vertices anew
 * on each call; what outlasts a call is the driver state they set.
 */
#include "scene/adv/ZelLayerPictureDraw.h"

#include <algorithm>
#include <vector>

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerBuffer.h"

namespace ZelGame {
namespace {

using ZelSDK::Color;
using ZelSDK::IVideoCardDriver;
using ZelSDK::Matrix;

// Driver codes used here.
enum {
  kTriangleStrip = 4,
  kFormatColour3D = 3,   // x, y, z, colour
  kFormatTex3D = 4,      // x, y, z, colour, u, v
  kFormatTwoTex3D = 5,   // x, y, z, colour, u0, v0, u1, v1
  kOpDisable = 0,
  kOpModulate = 3,
  kOpAdd = 6,
  kOpSubtract = 9,
  kArgCurrent = 0,
  kArgDiffuse = 1,
  kArgTexture = 2,
};

struct VertexColour {
  float x, y, z;
  uint32_t colour;
};
struct VertexTex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};
struct VertexTwoTex {
  float x, y, z;
  uint32_t colour;
  float u0, v0, u1, v1;
};
// The sizes go to DrawPrimitiveUP as strides, so padding or a new field would shift the vertices
// after the first.
static_assert(sizeof(VertexColour) == 16 && sizeof(VertexTex) == 24 && sizeof(VertexTwoTex) == 32);

Matrix Rotation(float x, float y, float z, float angle) {
  Matrix r;
  const plat::D3DXVECTOR3 axis{x, y, z};
  plat::D3DXMatrixRotationAxis(&r, &axis, angle);
  return r;
}

// At least 1, because the result is used as a divisor for texture coordinates, also when there is
// no texture.
float TexWidth(const LayerPicture& p) { return float(std::max(1, p.texture ? p.texture->GetWidth() : 1)); }
float TexHeight(const LayerPicture& p) { return float(std::max(1, p.texture ? p.texture->GetHeight() : 1)); }

}  // namespace

// Integer arithmetic that rounds down: alpha 200 at progress 128 gives 200 * 128 / 255 = 100.
// Erase types other than the fade leave the alpha as it is.
int FadedAlpha(const CEraseTransition& transition, const LayerDrawParam& param) {
  int a = param.Alpha();
  if (transition.GetType() == CEraseTransition::kFade) a = a * std::clamp(transition.GetProgress(), 0, 255) / 255;
  return a;
}

void SetLayerWorld(ZelSDK::CRenderDevice& device, const LayerDrawParam& param, float scaleX) {
  IVideoCardDriver* d = device.GetDriver().get();
  if (!d) return;
  Matrix t, s;
  // The half pixel makes texels fall on pixel centres in fixed-function Direct3D; without it an
  // unscaled picture is blurred by filtering.
  plat::D3DXMatrixTranslation(&t, param.x - 0.5f, param.y + 0.5f, 0.0f);
  plat::D3DXMatrixScaling(&s, scaleX, param.scaleY, 0.0f);
  // Each multiplication goes in front of what is already there, so the scaling, given last, acts
  // on the vertices first. Ahead of the rotations it would stretch a turned picture along the
  // wrong axes. The z scale of 0 loses nothing, as the points drawn here have z 0.
  d->SetWorldMatrix(0, t);
  d->MultiplyWorldMatrix(0, Rotation(param.baseAxisX, param.baseAxisY, param.baseAxisZ, param.baseAngle));
  d->MultiplyWorldMatrix(0, Rotation(param.rotateAxisX, param.rotateAxisY, param.rotateAxisZ, param.rotateAngle));
  d->MultiplyWorldMatrix(0, s);
}

// Stage 0 adds the level to the mask's alpha or subtracts it, and stage 1 multiplies the result
// with the picture's alpha. Direct3D holds each stage's result to 0..1, which turns the mask's
// grey steps into a moving edge: with level 100 subtracted, mask alpha 80 gives 0 and mask alpha
// 180 gives 80.
void DrawMaskedPicture(ZelSDK::CRenderDevice& device, const LayerPicture& picture, const LayerPicture& mask,
                       bool above, int level, uint8_t red, uint8_t green, uint8_t blue, float offsetX,
                       float offsetY) {
  IVideoCardDriver* d = device.GetDriver().get();
  if (!d || !picture.texture || !mask.texture) return;
  const uint32_t c = LayerDrawParam::PackColour(std::clamp(level, 0, 255), red, green, blue);
  const float w = float(picture.width), h = float(picture.height);
  // The rule picture covers the picture whole, each in its own texture's coordinates.
  const float mu = float(mask.width) / TexWidth(mask), mv = float(mask.height) / TexHeight(mask);
  const float pu = w / TexWidth(picture), pv = h / TexHeight(picture);
  // Strip order: top left, top right, bottom left, bottom right. The first coordinate pair belongs
  // to the mask on stage 0, the second to the picture on stage 1. The picture point (offsetX,
  // offsetY) lands on the origin, so the layer turns and scales about it.
  const VertexTwoTex quad[4] = {
      {-offsetX, offsetY, 0, c, 0, 0, 0, 0},
      {w - offsetX, offsetY, 0, c, mu, 0, pu, 0},
      {-offsetX, offsetY - h, 0, c, 0, mv, 0, pv},
      {w - offsetX, offsetY - h, 0, c, mu, mv, pu, pv},
  };
  d->SetTexture(0, mask.texture);
  d->SetColorOp(0, kOpModulate);
  d->SetColorArg1(0, kArgTexture);
  d->SetColorArg2(0, kArgDiffuse);
  d->SetAlphaOp(0, above ? kOpAdd : kOpSubtract);
  d->SetAlphaArg1(0, kArgTexture);
  d->SetAlphaArg2(0, kArgDiffuse);
  d->SetTexture(1, picture.texture);
  d->SetColorOp(1, kOpModulate);
  // Texture times diffuse, not the result of stage 0, so the mask's own colours never reach the
  // screen.
  d->SetColorArg1(1, kArgTexture);
  d->SetColorArg2(1, kArgDiffuse);
  d->SetAlphaOp(1, kOpModulate);
  d->SetAlphaArg1(1, kArgTexture);
  d->SetAlphaArg2(1, kArgCurrent);
  const bool lighting = d->IsLighting();
  d->SetLighting(false);
  d->SetVertexFormat(kFormatTwoTex3D);
  d->DrawPrimitiveUP(quad, kTriangleStrip, 2, sizeof(VertexTwoTex));
  d->SetLighting(lighting);
  // Later draws expect a single stage. Stage 0 still has the mask's texture bound, so the next
  // draw has to bind its own, as DrawWipeStrip does.
  d->SetColorOp(1, kOpDisable);
  d->SetAlphaOp(1, kOpDisable);
  d->SetTexture(1, nullptr);
  d->SetAlphaOp(0, kOpModulate);
}

void DrawWipeStrip(ZelSDK::CRenderDevice& device, const CEraseTransition& transition, const LayerPicture& picture,
                   uint8_t red, uint8_t green, uint8_t blue, int alpha, float hotX, float hotY) {
  IVideoCardDriver* d = device.GetDriver().get();
  const int type = transition.GetType();
  if (!d || type < CEraseTransition::kWipeRight || type > CEraseTransition::kWipeDown) return;
  const bool alongX = type == CEraseTransition::kWipeRight || type == CEraseTransition::kWipeLeft;
  const float w = float(picture.width), h = float(picture.height);
  const float length = alongX ? w : h;
  float e0, e1;
  transition.GetEdges(e0, e1);
  // Cuts at both sides and at both edges clipped into the picture, in ascending order.
  float cuts[4] = {0.0f, length, std::clamp(e0, 0.0f, length), std::clamp(e1, 0.0f, length)};
  std::sort(cuts, cuts + 4);
  // Works from the unclipped edges, so a ramp that is partly outside the picture keeps its slope:
  // with e0 = -32, e1 = 32 and alpha 255 the cut at 0 gets t = 0.5 and alpha 128. When e1 lies
  // below e0 both differences change sign and the ramp runs the other way.
  auto alphaAt = [&](float p) {
    float t = e1 == e0 ? (p >= e1 ? 1.0f : 0.0f) : (p - e0) / (e1 - e0);
    t = std::clamp(t, 0.0f, 1.0f);
    return int(float(std::clamp(alpha, 0, 255)) * t + 0.5f);
  };
  const float tw = TexWidth(picture), th = TexHeight(picture);
  std::vector<VertexTex> tex;
  std::vector<VertexColour> plain;
  // Four cuts of two points make a strip of six triangles. Cuts that fall together after clipping
  // give triangles without area, which draw nothing.
  for (float cut : cuts) {
    const uint32_t c = LayerDrawParam::PackColour(alphaAt(cut), red, green, blue);
    // Two points across the strip at this cut: (px, py) in picture pixels.
    const float px[2] = {alongX ? cut : 0.0f, alongX ? cut : w};
    const float py[2] = {alongX ? 0.0f : cut, alongX ? h : cut};
    for (int i = 0; i < 2; ++i) {
      const float x = px[i] - hotX, y = hotY - py[i];
      if (picture.texture)
        tex.push_back({x, y, 0.0f, c, px[i] / tw, py[i] / th});
      else
        plain.push_back({x, y, 0.0f, c});
    }
  }
  const bool lighting = d->IsLighting();
  d->SetLighting(false);
  d->SetTexture(0, picture.texture);
  if (picture.texture) {
    d->SetVertexFormat(kFormatTex3D);
    d->DrawPrimitiveUP(tex.data(), kTriangleStrip, int(tex.size()) - 2, sizeof(VertexTex));
  } else {
    d->SetVertexFormat(kFormatColour3D);
    d->DrawPrimitiveUP(plain.data(), kTriangleStrip, int(plain.size()) - 2, sizeof(VertexColour));
  }
  d->SetLighting(lighting);
}

void DrawLayerPicture(ZelSDK::CRenderDevice& device, const CEraseTransition& transition,
                      const LayerDrawParam& param, const LayerPicture& picture, const LayerPicture* ownMask,
                      float scaleX) {
  // A kind without a texture gets nothing here and has to call DrawWipeStrip itself.
  if (!picture.texture || !device.GetDriver()) return;
  const int type = transition.GetType();
  if (type < CEraseTransition::kNone || type > CEraseTransition::kRule) return;
  SetLayerWorld(device, param, scaleX);
  if (type == CEraseTransition::kNone || type == CEraseTransition::kFade) {
    const int a = FadedAlpha(transition, param);
    if (ownMask && ownMask->texture) {
      // The alpha drives the wipe in two halves: 0 subtracts 255, 127 subtracts 1, 128 adds 0 and
      // 255 adds 254. As 2 * a is even, the upper half starts at 256 and its level is never
      // negative.
      const bool above = 2 * a >= 255;
      DrawMaskedPicture(device, picture, *ownMask, above, above ? 2 * a - 256 : 255 - 2 * a, param.Red(),
                        param.Green(), param.Blue(), param.offsetX, param.offsetY);
      return;
    }
    // Color takes blue first and alpha last.
    const Color c{param.Blue(), param.Green(), param.Red(), uint8_t(a)};
    device.DrawTextureQuad3D(picture.texture, ZelSDK::Rect{0, 0, picture.width, picture.height},
                             ZelSDK::Vector3{param.offsetX, param.offsetY, 0.0f}, c, c, c, c);
    return;
  }
  if (type == CEraseTransition::kRule) {
    // The threshold must carry a picture whenever the type is kRule. The draw is white, so neither
    // the layer's colour nor its alpha takes part.
    const MaskThreshold m = transition.GetMaskThreshold();
    const ZelSDK::CTextuerImage& rule = *m.picture;
    const LayerPicture mask{rule.GetTextuerBuffer().get(), rule.GetWidth(), rule.GetHeight()};
    DrawMaskedPicture(device, picture, mask, m.above, m.level, 255, 255, 255, param.offsetX, param.offsetY);
    return;
  }
  DrawWipeStrip(device, transition, picture, param.Red(), param.Green(), param.Blue(), param.Alpha(),
                param.offsetX, param.offsetY);
}

}  // namespace ZelGame
