// Effect 024 frame by frame on the recording driver (frame n is the draw after the n-th Update): the
// swinging panels, the cloak pieces, the unfolding cloth with its shock ring, and the four spinning bands
// with their culling.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelLayerDrawEffect024.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect024;

constexpr float kTilt = 0.34906587f;
const char kFace[] = "adv\\effect\\024\\顔.png";
const char kCloth[] = "adv\\effect\\024\\ヒラヒラ.png";
const char kClothMask[] = "adv\\effect\\024\\ヒラヒラマスク.png";
const char kRing[] = "adv\\effect\\024\\ワッカ.png";
const char kCloak[] = "adv\\effect\\024\\マント.png";
const char kBandA[] = "adv\\effect\\024\\テ.png";
const char kBandB[] = "adv\\effect\\024\\テ２.png";

// The untextured quads of FillRect3D: position and colour, 16 bytes.
struct ColourVertex {
  float x, y, z;
  uint32_t color;
};

bool IsPanel(const DrawRecord& r) {
  return r.kind == DrawRecord::kPrimitive && r.textureName.empty() && r.vertexSize == int(sizeof(ColourVertex));
}
bool IsBand(const DrawRecord& r) { return r.kind == DrawRecord::kPrimitive && r.vertexSize == 24 && r.count != 2; }

Vector3 Transformed(const Matrix& m, float x, float y, float z) {
  return {x * m._11 + y * m._21 + z * m._31 + m._41, x * m._12 + y * m._22 + z * m._32 + m._42,
          x * m._13 + y * m._23 + z * m._33 + m._43};
}

class FaceCloakRingsTest : public EffectTraceTest {
 protected:
  // The loose files have the names in UTF-8; the effect asks for them in Shift-JIS. テ.png is no power of
  // two wide: the band's coordinates may end short of 1.
  void WritePictures() {
    const struct {
      const char8_t* path;
      int width, height;
    } pictures[] = {
        {u8"adv\\effect\\024\\顔.png", 128, 256},          {u8"adv\\effect\\024\\ヒラヒラ.png", 800, 800},
        {u8"adv\\effect\\024\\ヒラヒラマスク.png", 800, 800}, {u8"adv\\effect\\024\\ワッカ.png", 240, 240},
        {u8"adv\\effect\\024\\マント.png", 422, 360},        {u8"adv\\effect\\024\\テ.png", 300, 40},
        {u8"adv\\effect\\024\\テ２.png", 256, 32},
    };
    for (const auto& p : pictures) WriteNamedPicture(p.path, p.width, p.height);
  }
  CLayerDrawEffect024& Build() {
    effect_ = BuildEffect(24, EffectArgs({}));
    EXPECT_TRUE(effect_);
    return static_cast<CLayerDrawEffect024&>(*effect_);
  }
  void RunTo(int frame) {
    for (; frame_ < frame; ++frame_) effect_->Update();
  }
  std::shared_ptr<ZelGame::ILayerDrawEffect> effect_;
  int frame_ = 0;
};

TEST_F(FaceCloakRingsTest, PanelsSwingInFourStepsAndAreGoneInTheFourth) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  // each step runs from the angle reached by 10, 50, 10 and 40 degrees over 5 frames after a 4-frame hold;
  // hinge 1 (panel 1) adds, hinge 0 (panel 2) subtracts
  struct Case {
    int frame;
    int state;
    float degrees1, degrees2;  // the panels' angles
  } cases[] = {
      {0, 0, 30, 10}, {4, 0, 30, 10}, {5, 1, 30, 10}, {7, 1, 34, 6},  {10, 1, 40, 0},
      {11, 2, 40, 0}, {16, 2, 90, -50}, {17, 3, 90, -50}, {22, 3, 100, -60}, {23, 4, 0, 0}, {200, 4, 0, 0},
  };
  for (const Case& c : cases) {
    RunTo(c.frame);
    EXPECT_EQ(e.Panel(0).state, c.state) << c.frame;
    EXPECT_EQ(e.Panel(1).state, c.state) << c.frame;
    std::vector<DrawRecord> panels;
    for (const DrawRecord& r : DrawFrame(e))
      if (IsPanel(r)) panels.push_back(r);
    if (c.state == 4) {
      EXPECT_TRUE(panels.empty()) << c.frame;
      continue;
    }
    ASSERT_EQ(panels.size(), 2u) << c.frame;
    const float depth = e.Depth();
    for (size_t p = 0; p < 2; ++p) {
      const DrawRecord& r = panels[p];
      ASSERT_EQ(r.VertexCount(), 4u);
      const float angle = (p == 0 ? c.degrees1 : c.degrees2) * kPi / 180.0f;
      EXPECT_NEAR(e.Panel(int(p)).angle.GetValue(), angle, 1e-5f) << c.frame << " panel " << p;
      // a black 300 x 500 door hinged at the position by its top-left (panel 1) or top-right (panel 2) corner
      const Vector2 hot = p == 0 ? Vector2{0, 0} : Vector2{300, 0};
      const auto corners = ExpectedCorners({320, 300}, hot, 300, 500, {1, 1}, angle);
      for (size_t i = 0; i < 4; ++i) {
        const ColourVertex v = r.Vertex<ColourVertex>(i);
        const Vector3 at = Transformed(r.world, v.x, v.y, v.z);
        EXPECT_NEAR(at.x, corners[i].x, 0.02f) << c.frame << " panel " << p << " corner " << i;
        EXPECT_NEAR(at.y, corners[i].y, 0.02f) << c.frame << " panel " << p << " corner " << i;
        EXPECT_FLOAT_EQ(at.z, depth) << c.frame;
        EXPECT_EQ(v.color, 0xFF000000u);
      }
    }
  }
}

TEST_F(FaceCloakRingsTest, CloakPiecesAppearEveryFourFramesAndFade) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  // piece k joins at frame 4k, shows for 4 frames, then fades over 3 (170, 85, 0); the last is gone at 24
  struct Case {
    int frame;
    std::vector<int> alphas;  // of the pieces drawn, in order
  } cases[] = {
      {0, {255}},
      {4, {255, 255}},
      {6, {170, 255}},
      {8, {0, 255, 255}},
      {10, {0, 170, 255}},
      {16, {0, 0, 0, 255, 255}},
      {23, {0, 0, 0, 0, 85}},
      {24, {0, 0, 0, 0, 0}},
      {300, {0, 0, 0, 0, 0}},
  };
  const Rect rects[5] = {
      {40, 0, 100, 160}, {0, 200, 138, 360}, {138, 0, 422, 135}, {138, 160, 422, 230}, {138, 280, 422, 310}};
  for (const Case& c : cases) {
    RunTo(c.frame);
    std::vector<DecodedQuad> pieces;
    for (const DecodedQuad& q : Quads(e))
      if (q.picture == kCloak) pieces.push_back(q);
    ASSERT_EQ(pieces.size(), c.alphas.size()) << c.frame;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const DecodedQuad& q = pieces[i];
      const Rect& r = rects[i];
      EXPECT_EQ(q.alpha, c.alphas[i]) << c.frame << " piece " << i;
      EXPECT_FLOAT_EQ(q.texels.left, float(r.left));
      EXPECT_FLOAT_EQ(q.texels.top, float(r.top));
      EXPECT_FLOAT_EQ(q.texels.right, float(r.right));
      EXPECT_FLOAT_EQ(q.texels.bottom, float(r.bottom));
      // twice its size, tilted, hung from the middle of its top edge 10 texels down
      const float w = float(r.right - r.left), h = float(r.bottom - r.top);
      ExpectCorners(q, ExpectedCorners({320, 300}, {w / 2, 10}, w, h, {2, 2}, kTilt),
                    "frame " + std::to_string(c.frame) + " piece " + std::to_string(i));
    }
  }
}

TEST_F(FaceCloakRingsTest, ClothUnfoldsThenTheShockRingPulsesAsTheSquareOfItsSize) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  // scale (0.2, 0.5) for 6 frames, to (0.5, 0.6) over 10, to (1.16, 1.51) over 20; the ring from frame 39
  struct Case {
    int frame;
    float xScale, yScale;
    float ring;  // the ring's scale, < 0 for no ring
  } cases[] = {
      {0, 0.2f, 0.5f, -1},   {6, 0.2f, 0.5f, -1},   {12, 0.35f, 0.55f, -1}, {17, 0.5f, 0.6f, -1},
      {28, 0.83f, 1.055f, -1}, {38, 1.16f, 1.51f, -1}, {39, 1.16f, 1.51f, 0},  {40, 1.16f, 1.51f, 0.01f},
      {59, 1.16f, 1.51f, 4.0f}, {78, 1.16f, 1.51f, 15.21f}, {79, 1.16f, 1.51f, 0}, {80, 1.16f, 1.51f, 0.01f},
  };
  for (const Case& c : cases) {
    RunTo(c.frame);
    const auto records = DrawFrame(e);
    std::vector<std::string> order;
    for (const DrawRecord& r : records) {
      DecodedQuad q;
      if (!DecodeQuad(r, q)) continue;
      if (q.picture == kCloth || q.picture == kClothMask) {
        ExpectCorners(q, ExpectedCorners({320, 300}, {390, 240}, 800, 800, {c.xScale, c.yScale}, kTilt),
                      "cloth at " + std::to_string(c.frame));
        EXPECT_EQ(q.alpha, 255);
        EXPECT_EQ(r.state.destBlend, ZelSDK::CRenderDevice::kBlendInvSrcAlpha);
      }
      if (q.picture == kRing) {
        ExpectCorners(q, ExpectedCorners({320, 300}, {120, 120}, 240, 240, {c.ring, c.ring}, kTilt),
                      "ring at " + std::to_string(c.frame));
        EXPECT_EQ(r.state.destBlend, ZelSDK::CRenderDevice::kBlendOne);  // added
      }
      if (q.picture == kCloth || q.picture == kClothMask || q.picture == kRing) order.push_back(q.picture);
    }
    // the ring between the cloth and its mask, and the blend back at 0 after it
    const std::vector<std::string> want =
        c.ring < 0 ? std::vector<std::string>{kCloth, kClothMask} : std::vector<std::string>{kCloth, kRing, kClothMask};
    EXPECT_EQ(order, want) << c.frame;
    EXPECT_EQ(rig_.Driver().State().destBlend, ZelSDK::CRenderDevice::kBlendInvSrcAlpha) << c.frame;
  }
  EXPECT_EQ(e.Cloth().ringCycles, 1);
}

TEST_F(FaceCloakRingsTest, FaceRecedesWithTheDepthAndEveryPieceSharesIt) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  for (int frame : {0, 10, 25, 100}) {
    RunTo(frame);
    const float depth = frame >= 25 ? -100.0f : -200.0f + 4.0f * float(frame);
    const auto records = DrawFrame(e);
    bool face = false;
    for (const DrawRecord& r : records) {
      DecodedQuad q;
      if (!DecodeQuad(r, q)) continue;
      EXPECT_FLOAT_EQ(PlanePoint(r, 0).z, depth) << frame << " " << q.picture;
      if (q.picture != kFace) continue;
      face = true;
      EXPECT_FLOAT_EQ(q.texels.right, 128.0f);
      EXPECT_FLOAT_EQ(q.texels.bottom, 256.0f);
      ExpectCorners(q, ExpectedCorners({320, 300}, {65, 50}, 128, 256, {1, 1}, kTilt), "face");
    }
    EXPECT_TRUE(face) << frame;
  }
}

TEST_F(FaceCloakRingsTest, BandsStartInTurnSpinOppositeWaysAndAreCulledClockwise) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  const char* pictures[4] = {kBandB, kBandA, kBandA, kBandB};
  const int starts[4] = {10, 30, 40, 50};
  const float directions[4] = {-1, 1, 1, -1};  // band 1 turns towards -2 pi, band 2 the other way
  for (int frame : {0, 9, 10, 29, 30, 40, 50, 69, 70, 125}) {
    RunTo(frame);
    rig_.Driver().SetCullMode(0);
    std::vector<DrawRecord> bands;
    for (const DrawRecord& r : DrawFrame(e))
      if (IsBand(r)) bands.push_back(r);
    EXPECT_EQ(rig_.Driver().State().cullMode, 0) << frame;  // back at 0
    size_t drawn = 0;
    for (int b = 0; b < 4; ++b) {
      if (frame < starts[b]) continue;
      ASSERT_LT(drawn, bands.size()) << frame << " band " << b + 1;
      const DrawRecord& r = bands[drawn++];
      // one turn every 60 frames from its start frame on
      const int cycle = (frame - starts[b] + 1) % 60;
      const float spin = directions[b] * 2 * kPi * float(cycle) / 60.0f;
      EXPECT_NEAR(e.Band(b).spin.GetValue(), spin, 1e-5f) << frame << " band " << b + 1;
      EXPECT_EQ(e.Band(b).cycles, (frame - starts[b] + 1) / 60) << frame << " band " << b + 1;
      EXPECT_EQ(r.textureName, pictures[b]);
      EXPECT_EQ(r.state.cullMode, 1);
      EXPECT_EQ(r.state.vertexFormat, 4);
      EXPECT_EQ(r.type, 4);
      EXPECT_EQ(r.count, 62);  // the half band
      ASSERT_EQ(r.VertexCount(), 64u);
      const Matrix world = CLayerDrawEffect024::BandWorld(e.Band(b));
      for (int m = 0; m < 16; ++m) EXPECT_FLOAT_EQ(r.world.m[m / 4][m % 4], world.m[m / 4][m % 4]);
    }
    EXPECT_EQ(drawn, bands.size()) << frame;
  }
}

TEST_F(FaceCloakRingsTest, BandMeshAndItsPlacementRoundTheFace) {
  WritePictures();
  CLayerDrawEffect024& e = Build();
  RunTo(61);  // band 3 (from frame 40): cycle frame 22
  const auto records = DrawFrame(e);
  std::vector<DrawRecord> bands;
  for (const DrawRecord& r : records)
    if (IsBand(r)) bands.push_back(r);
  ASSERT_EQ(bands.size(), 4u);
  // band 3 at (320, 240, 0), radius 300, half-height 25, tilted by 0.61086524 about z, spun by +2 pi x 22/60
  const DrawRecord& r = bands[2];
  const float spin = 2 * kPi * 22.0f / 60.0f, tilt = 0.61086524f;
  ITextuerBuffer* texture = r.state.texture[0];
  ASSERT_TRUE(texture);
  struct V {
    float x, y, z;
    uint32_t color;
    float u, v;
  };
  for (size_t k = 0; k < r.VertexCount(); ++k) {
    const int i = int(k / 2);
    const bool upper = k % 2 == 0;
    const float a = float(i) / 64.0f * 2 * kPi;
    const V v = r.Vertex<V>(k);
    EXPECT_EQ(v.color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(v.u, float(i) / 64.0f * 300.0f / float(texture->GetWidth())) << k;
    EXPECT_FLOAT_EQ(v.v, upper ? 0.0f : 40.0f / float(texture->GetHeight())) << k;
    // turned about its own y axis (the angle moves back by the spin), then tilted in the screen's plane
    const float x = 300 * std::cos(a - spin), y = upper ? 25.0f : -25.0f, z = 300 * std::sin(a - spin);
    const Vector3 want{320 + x * std::cos(tilt) - y * std::sin(tilt), 240 + x * std::sin(tilt) + y * std::cos(tilt), z};
    const Vector3 got = PlanePoint(r, k);
    EXPECT_NEAR(got.x, want.x, 0.01f) << k;
    EXPECT_NEAR(got.y, want.y, 0.01f) << k;
    EXPECT_NEAR(got.z, want.z, 0.01f) << k;
  }
  // the last step of the full circle is at exactly 2 pi
  const auto& full = e.Band(2).full;
  ASSERT_EQ(full.size(), 130u);
  EXPECT_FLOAT_EQ(full[128].x, std::cos(2 * kPi));
  EXPECT_FLOAT_EQ(full[128].u, 300.0f / float(texture->GetWidth()));
}

TEST_F(FaceCloakRingsTest, WithoutItsPicturesOnlyTheBlackPanelsAreDrawn) {
  CLayerDrawEffect024& e = Build();
  EXPECT_TRUE(log_.HasPrefix(kFace));
  for (int frame : {0, 22, 60, 130}) {
    RunTo(frame);
    const auto records = DrawFrame(e);
    for (const DrawRecord& r : records) EXPECT_TRUE(IsPanel(r)) << frame;
    EXPECT_EQ(records.size(), frame < 23 ? 2u : 0u) << frame;
    std::string what;
    EXPECT_TRUE(rig_.StatesAreDefault(&what)) << frame << ": " << what;
  }
}

}  // namespace
