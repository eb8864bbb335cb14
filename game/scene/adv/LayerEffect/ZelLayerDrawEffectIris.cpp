/*
 * Plays two zoom effects from key tracks: Init loads two pictures and sets the keys, Update steps
 * every track once, and Draw only reads the current values. One scale track enlarges the picture
 * pieces about the screen's centre while a second enlarges the frame mesh. The byte tracks act as
 * alphas, and a piece at alpha 0 is not drawn at all. Within Draw the order of the calls and the
 * blend mode set before them decide what covers and what brightens what is already there. 027
 * reads its own tracks, while 028 takes its tracks from one static object, so Init has to run
 * before Draw has keys to read.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectIris.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"
#include "scene/adv/LayerEffect/ZelEffectFrameMesh.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;
using Key = ZelSDK::CKeyframeTrack::Key;
using FloatKey = ZelSDK::CKeyframeTrackFloat::Key;

namespace {

constexpr Vector3 kCentre{320.0f, 240.0f, 0.0f};


// The zoom and frame-scale keys both effects share.
void ZoomKeys(ZelSDK::CKeyframeTrackFloat& s, ZelSDK::CKeyframeTrackFloat& g) {
  // A key is a value and a number of frames, and the numbers add up along a track: s ends after 0
  // + 20 + 2 + 4 = 26 frames, g after 44. The first key has length 0, so it sets the starting
  // value at once. Both hold for the same 20 frames, so pieces and frame begin to grow together.
  SetTrackKeys(s, {{0.17f, 0}, {0.17f, 20}, {0.291f, 2}, {1.0f, 4}});
  SetTrackKeys(g, {{1.0f, 0}, {1.0f, 20}, {27.48f, 24}});
}

void Piece(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerImage& picture, const Rect& r, const Vector2& scale,
           const Vector3& hot, uint8_t alpha, const Vector3& at = kCentre) {
  // The hot spot, counted from the piece's own corner, is the point laid on `at`; with the middle
  // of the piece as hot spot it grows evenly to all sides.
  if (alpha) device.DrawTexture3DScale(at, picture, r, scale, hot, alpha);
}

// The frame mesh of the effect with its alpha, at the screen's centre, scaled by g in the plane z = 0.
void DrawIris(ZelSDK::CRenderDevice& device, int effect, const ZelSDK::CTextuerImage& picture, float g,
              uint8_t alpha) {
  if (!alpha) return;
  EffectFrameMesh mesh = EffectFrameMeshOf(effect);
  // Replaces the top byte, the alpha, and keeps the red, green and blue of the mesh: alpha 198
  // turns 0xFFrrggbb into 0xC6rrggbb.
  for (EffectVertex& v : mesh) v.color = (v.color & 0x00FFFFFFu) | uint32_t(alpha) << 24;
  ZelSDK::Matrix scale, world;
  plat::D3DXMatrixScaling(&scale, g, g, 0.0f);
  const ZelSDK::Matrix translation = EffectTranslation(319.5f, 240.5f, 0.0f);
  // Scaling comes first in the product, so the mesh grows about its own origin and is then moved;
  // the other way round the offset would be multiplied by g as well.
  plat::D3DXMatrixMultiply(&world, &scale, &translation);
  // Ten triangles of a list read 30 vertices, so the mesh must hold at least that many.
  DrawEffectPrimitives(device, picture.GetTextuerBuffer().get(), world, mesh.data(), kEffectTriangleList, 10);
}

// An 80 by 80 square about (320, 240). Its tracks hold 255 for 4 frames and fade over 4 more, so
// it is gone before the zoom starts at frame 20.
void BlackBox(ZelSDK::CRenderDevice& device, uint8_t alpha) {
  if (!alpha) return;
  const Color c{0, 0, 0, alpha};
  device.FillRectBounds(280.0f, 200.0f, 360.0f, 280.0f, c, c, c, c);
}

// 028's tracks, in the order of the effect's design: every instance steps and restarts these.
struct Tracks028 {
  ZelSDK::CKeyframeTrackFloat s, g;
  ZelSDK::CKeyframeTrack back, left, firstFull, secondFull, right, frame, box, lowerLeft, lowerMiddle;
};
// Created at the first call and kept until the program ends. With two instances updating, the
// tracks move two steps per frame, and an Init of either sets both back to the start.
Tracks028& Shared028() {
  static Tracks028 tracks;
  return tracks;
}

}  // namespace

// --- 027

int CLayerDrawEffect027::Init(const EffectInit&) {
  p1_.Load("adv\\effect\\027\\parts01.png");
  p2_.Load("adv\\effect\\027\\parts02.png");
  ZoomKeys(s_, g_);
  SetTrackKeys(corner_, {{0, 24}, {255, 6}, {0, 12}});
  SetTrackKeys(secondFull_, {{0, 26}, {255, 4}, {0, 12}});
  SetTrackKeys(box_, {{255, 0}, {255, 4}, {0, 4}});
  SetTrackKeys(frameAlpha_, {{255, 0}, {255, 20}, {198, 8}, {178, 2}, {0, 12}});
  SetTrackKeys(middle_, {{0, 24}, {76, 6}, {0, 22}});
  SetTrackKeys(firstFull_, {{0, 4}, {255, 26}, {255, 8}, {0, 22}});
  SetTrackKeys(top_, {{0, 20}, {255, 10}, {0, 45}});
  // The longest track of 027: 54 frames held and 45 of fading make 99, well after the zoom has
  // ended at 26.
  SetTrackKeys(band_, {{255, 0}, {255, 54}, {0, 45}});
  frame_ = 0;
  return 0;
}

int CLayerDrawEffect027::Update() {
  s_.Step();
  g_.Step();
  for (ZelSDK::CKeyframeTrack* t : {&corner_, &secondFull_, &box_, &frameAlpha_, &middle_, &firstFull_, &top_, &band_})
    t->Step();
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect027::Draw(ZelSDK::CRenderDevice& device) {
  const float s = s_.GetValue();
  // A 256 by 192 cell times 2.5 is 640 by 480, the size of the second picture, so both kinds of
  // piece match at every s: 108.8 by 81.6 at s = 0.17, the full screen at s = 1.
  const Vector2 a{2.5f * s, 2.5f * s}, b{s, s};
  constexpr Vector3 hot{128.0f, 96.0f, 0.0f}, fullHot{320.0f, 240.0f, 0.0f};
  // Drawn first, beneath everything else and at a fixed size: 320 x 2 by 128 x 3.75 is 640 by 480.
  // It takes the blend mode the caller has set.
  Piece(device, p1_, {192, 384, 512, 512}, {2.0f, 3.75f}, {0.0f, 0.0f, 0.0f}, band_.GetValue(), {0.0f, 480.0f, 0.0f});
  device.SetBlendMode(1);
  Piece(device, p1_, {0, 0, 256, 192}, a, hot, top_.GetValue());
  Piece(device, p2_, {0, 0, 640, 480}, b, fullHot, firstFull_.GetValue());
  Piece(device, p1_, {0, 192, 256, 384}, a, hot, middle_.GetValue());
  device.SetBlendMode(0);
  DrawIris(device, 27, p1_, g_.GetValue(), frameAlpha_.GetValue());
  BlackBox(device, box_.GetValue());
  // These two come after the frame and the box, so that they brighten those too instead of being
  // covered by them.
  device.SetBlendMode(1);
  Piece(device, p2_, {0, 0, 640, 480}, b, fullHot, secondFull_.GetValue());
  Piece(device, p1_, {256, 192, 512, 384}, a, hot, corner_.GetValue());
}

// --- 028

int CLayerDrawEffect028::Init(const EffectInit&) {
  p1_.Load("adv\\effect\\028\\parts01.png");
  p2_.Load("adv\\effect\\028\\parts02.png");
  Tracks028& t = Shared028();
  ZoomKeys(t.s, t.g);
  SetTrackKeys(t.back, {{255, 0}, {255, 90}, {0, 14}});
  SetTrackKeys(t.left, {{0, 8}, {255, 14}, {0, 66}});
  SetTrackKeys(t.firstFull, {{0, 4}, {255, 26}, {255, 10}, {0, 18}});
  SetTrackKeys(t.secondFull, {{0, 22}, {255, 8}, {191, 22}, {0, 14}});
  SetTrackKeys(t.right, {{0, 24}, {255, 6}, {0, 22}});
  // The frame's alpha is used up after 30 frames, although its scale track runs to 44; the last
  // part of the growth is therefore not seen.
  SetTrackKeys(t.frame, {{255, 0}, {255, 20}, {198, 8}, {0, 2}});
  SetTrackKeys(t.box, {{255, 0}, {255, 4}, {0, 4}});
  SetTrackKeys(t.lowerLeft, {{0, 24}, {255, 6}, {0, 14}});
  SetTrackKeys(t.lowerMiddle, {{0, 12}, {255, 24}, {0, 58}});
  frame_ = 0;
  return 0;
}

int CLayerDrawEffect028::Update() {
  Tracks028& t = Shared028();
  t.s.Step();
  t.g.Step();
  for (ZelSDK::CKeyframeTrack* k : {&t.back, &t.left, &t.firstFull, &t.secondFull, &t.right, &t.frame, &t.box,
                                    &t.lowerLeft, &t.lowerMiddle})
    k->Step();
  AdvanceFrame(frame_);
  return 0;
}

// Needs no instance, and reports the state left by whichever instance last called Init or Update.
uint8_t CLayerDrawEffect028::SharedFrameAlpha() { return Shared028().frame.GetValue(); }

void CLayerDrawEffect028::Draw(ZelSDK::CRenderDevice& device) {
  const Tracks028& t = Shared028();
  const float s = t.s.GetValue();
  // At s = 1 a cell of 160 by 120 becomes 641 by 481, one unit more than the screen each way. The
  // first and last pieces use a plain 4 and do not zoom.
  const Vector2 a{4.00625f * s, 4.008333f * s}, b{s, s};
  constexpr Vector3 hot{80.0f, 60.0f, 0.0f}, fullHot{320.0f, 240.0f, 0.0f};
  Piece(device, p1_, {0, 0, 160, 120}, {4.0f, 4.0f}, hot, t.back.GetValue());
  device.SetBlendMode(1);
  Piece(device, p1_, {170, 0, 330, 120}, a, hot, t.left.GetValue());
  device.SetBlendMode(0);
  Piece(device, p2_, {0, 0, 640, 480}, b, fullHot, t.firstFull.GetValue());
  device.SetBlendMode(1);
  Piece(device, p2_, {0, 0, 640, 480}, b, fullHot, t.secondFull.GetValue());
  Piece(device, p1_, {340, 0, 500, 120}, a, hot, t.right.GetValue());
  device.SetBlendMode(0);
  DrawIris(device, 28, p1_, t.g.GetValue(), t.frame.GetValue());
  BlackBox(device, t.box.GetValue());
  device.SetBlendMode(1);
  Piece(device, p1_, {0, 130, 160, 250}, a, hot, t.lowerLeft.GetValue());
  Piece(device, p1_, {170, 130, 330, 250}, {4.0f, 4.0f}, hot, t.lowerMiddle.GetValue());
}

}  // namespace ZelGame
