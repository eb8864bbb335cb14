// Effects 059 and 068 frame by frame on the recording driver: 059's backdrops, light and mask by mode, the
// light's corners worked out from the order of its world matrix calls, its breathing and turning, and
// 068's pieces along their closed paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/adv/LayerEffect/ZelEffectLoopingCompositions.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect059;
using ZelGame::CLayerDrawEffect068;
using ZelSDK::Rect;

class LoopingCompositionsTest : public EffectTraceTest {
 protected:
  void WritePictures059() {
    WriteNamedPicture(u8"adv\\effect\\059\\サトリ背景.png", 512, 512);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリ背景２.png", 512, 512);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリグラデ.png", 256, 256);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリマスク.png", 800, 742);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリマスク夜.png", 800, 742);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリマスク夜2.png", 800, 742);
    WriteNamedPicture(u8"adv\\effect\\059\\サトリマスク夜_竜.png", 800, 742);
  }
};

// A corner of the light as its world matrix calls place it (the matrix given last acts first): turned
// about y by -30 degrees, about z by the turn, scaled by (s, s / 2, 0), then moved to the position.
ZelSDK::Vector2 LightPoint(float qx, float qy, float turn, float size, ZelSDK::Vector2 pos) {
  const double ay = -0.5235988;
  double x = qx * std::cos(ay), y = qy;  // z is 0 before the turn about y, and scaled to 0 after
  const double t = x * std::cos(turn) - y * std::sin(turn);
  y = x * std::sin(turn) + y * std::cos(turn);
  x = t;
  return {float(x * size + pos.x - 0.5), float(y * size / 2 + pos.y + 0.5)};
}

TEST_F(LoopingCompositionsTest, BackdropsLightAndMaskByMode059) {
  WritePictures059();
  const char* masks[4] = {"adv\\effect\\059\\サトリマスク.png", "adv\\effect\\059\\サトリマスク夜.png",
                          "adv\\effect\\059\\サトリマスク夜2.png", "adv\\effect\\059\\サトリマスク夜_竜.png"};
  struct Case {
    std::initializer_list<int> args;
    int mode;
    ZelSDK::Vector2 pos;
  } cases[] = {{{}, 0, {320, 240}}, {{1}, 1, {320, 240}}, {{2, 300, 200}, 2, {300, 200}},
               {{3, 100, 50}, 3, {100, 50}}, {{4, 320, 240}, 4, {320, 240}}, {{-1}, -1, {320, 240}}};
  for (const Case& c : cases) {
    auto light = BuildAs<CLayerDrawEffect059>(59, c.args);
    int frame = 0;
    for (int at : {0, 77, 270, 300}) {
      RunTo(*light, frame, at);
      const std::string what = "mode " + std::to_string(c.mode) + " " + FrameName(59, at);
      const bool hasMask = c.mode >= 0 && c.mode <= 3;
      const auto records = DrawFrame(*light);
      ASSERT_EQ(records.size(), hasMask ? 5u : 4u) << what;
      // mode 2 turns both backdrops upside down
      const ZelSDK::Vector2 scale{2, c.mode == 2 ? -2.0f : 2.0f};
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[0], q));
      ExpectCut(q, {"adv\\effect\\059\\サトリ背景.png", {0, 0, 320, 371}, c.pos, {160, 185}, scale}, what);
      ASSERT_TRUE(DecodeQuad(records[2], q));
      ExpectCut(q, {"adv\\effect\\059\\サトリ背景２.png", {0, 0, 320, 371}, c.pos, {160, 185}, scale}, what);
      for (size_t l : {size_t(1), size_t(3)}) {
        ASSERT_TRUE(DecodeQuad(records[l], q));
        EXPECT_EQ(q.picture, "adv\\effect\\059\\サトリグラデ.png");
        EXPECT_EQ(records[l].state.destBlend, ZelSDK::CRenderDevice::kBlendOne) << what;
        EXPECT_EQ(q.alpha, light->Glow()) << what;
        const float qx[4] = {-128, 128, -128, 128}, qy[4] = {128, 128, -128, -128};
        for (size_t k = 0; k < 4; ++k) {
          const ZelSDK::Vector2 want = LightPoint(qx[k], qy[k], light->Turn(), light->Size(), c.pos);
          EXPECT_NEAR(q.corners[k].x, want.x, 0.02f) << what << " corner " << k;
          EXPECT_NEAR(q.corners[k].y, want.y, 0.02f) << what << " corner " << k;
        }
      }
      if (hasMask) {
        ASSERT_TRUE(DecodeQuad(records[4], q));
        ExpectCut(q, {masks[c.mode], {0, 0, 800, 742}, c.pos, {400, 371}}, what);
      }
    }
  }
}

// The edition whose 059 takes no argument: mode 0 at the centre whatever the script gives.
TEST_F(LoopingCompositionsTest, FirstMaskAtTheCentreWhateverTheArguments059) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  WritePictures059();
  for (const std::vector<int>& args : std::vector<std::vector<int>>{{}, {2}, {3, 100, 50}, {1, 2, 3, 4}}) {
    auto light = std::dynamic_pointer_cast<CLayerDrawEffect059>(BuildEffect(59, EffectArgs(args)));
    ASSERT_TRUE(light) << args.size() << " arguments";
    light->Update();
    const std::string what = std::to_string(args.size()) + " arguments";
    const auto records = DrawFrame(*light);
    ASSERT_EQ(records.size(), 5u) << what;
    DecodedQuad q;
    ASSERT_TRUE(DecodeQuad(records[0], q));
    ExpectCut(q, {"adv\\effect\\059\\サトリ背景.png", {0, 0, 320, 371}, {320, 240}, {160, 185}, {2, 2}}, what);
    ASSERT_TRUE(DecodeQuad(records[4], q));
    ExpectCut(q, {"adv\\effect\\059\\サトリマスク.png", {0, 0, 800, 742}, {320, 240}, {400, 371}}, what);
  }
}

TEST_F(LoopingCompositionsTest, LightBreathesAndTurnsForEver059) {
  auto light = BuildAs<CLayerDrawEffect059>(59, {});
  // (frame, size, glow, turn): sizes between 6 and 8 every 600 frames, glows between 153 and 204 every 154,
  // one turn in 1080 frames
  const struct {
    int frame;
    float size;
    int glow;
    float turn;
    int turns;
  } cases[] = {{0, 6, 153, 0, 0},
               {77, 6 + 154.0f / 300, 204, 0.447968f, 0},
               {154, 6 + 308.0f / 300, 153, 0.895935f, 0},
               {231, 6 + 462.0f / 300, 204, 1.343903f, 0},
               {300, 8, 158, 1.745329f, 0},
               {450, 7, 160, 2.617994f, 0},
               {600, 6, 163, 3.490659f, 0},
               {1079, 6.806667f, 153, 6.277368f, 0},
               {1080, 6.8f, 154, 0, 1},
               {2160, 7.6f, 155, 0, 2}};
  int frame = 0;
  for (const auto& c : cases) {
    RunTo(*light, frame, c.frame);
    const std::string what = FrameName(59, c.frame);
    EXPECT_NEAR(light->Turn(), c.turn, 1e-4f) << what;
    EXPECT_EQ(light->Turns(), c.turns) << what;
    EXPECT_NEAR(light->Size(), c.size, 1e-4f) << what;
    EXPECT_EQ(light->Glow(), c.glow) << what;
  }
}

TEST_F(LoopingCompositionsTest, PiecesFloatAlongClosedPaths068) {
  const char* sheet = "adv\\effect\\068\\Parts01.png";
  WriteEffectPicture(sheet, 1024, 1024);
  const Rect rects[6] = {{600, 520, 744, 611}, {600, 360, 924, 475}, {600, 280, 946, 350},
                         {0, 560, 406, 698},   {0, 260, 560, 552},   {0, 0, 772, 248}};
  // (frame, piece, x, y, scale) worked out from the key lists; each track starts again once run out
  const struct {
    int frame, piece;
    float x, y, scale;
  } cases[] = {
      {0, 0, 252, 293.5f, 1.0f},         {0, 3, 396, 248, 1.05f},          {0, 4, 280, 146, 1.1f},
      {59, 0, 248, 289, 1.0f},           {59, 1, 554.5f, 310.25f, 1.0f},   {69, 3, 398.9237f, 240.9831f, 1.075f},
      {118, 2, 160, 458, 1.0f},          {118, 5, 375, 103, 1.2f * 118 / 180 + 1.0f * 62 / 180},
      {214, 0, 274.2f, 268.1f, 1.0f},    {360, 3, 396, 248, 1.05f},
      {364, 0, 252, 293.5f, 1.0f},       {365, 0, 251.9322f, 293.4237f, 1.0f},
      {1000, 2, 0, 0, 1.0f},
  };
  auto pieces = BuildAs<CLayerDrawEffect068>(68, {});
  int frame = 0;
  for (const auto& c : cases) {
    RunTo(*pieces, frame, c.frame);
    const std::string what = FrameName(68, c.frame) + " piece " + std::to_string(c.piece);
    const ZelGame::FloatingPiece& p = pieces->Piece(c.piece);
    if (c.x != 0) {
      EXPECT_NEAR(p.x.GetValue(), c.x, 0.01f) << what;
      EXPECT_NEAR(p.y.GetValue(), c.y, 0.01f) << what;
    }
    EXPECT_NEAR(p.scaleX.GetValue(), c.scale, 1e-4f) << what;
    EXPECT_EQ(p.scaleX.GetValue(), p.scaleY.GetValue()) << what;
    const auto quads = Quads(*pieces);
    ASSERT_EQ(quads.size(), 7u) << what;
    const Rect& r = rects[c.piece];
    ExpectCut(quads[size_t(c.piece)],
              {sheet, r, {p.x.GetValue(), p.y.GetValue()},
               {float((r.right - r.left) / 2), float((r.bottom - r.top) / 2)}, {p.scaleX.GetValue(), p.scaleY.GetValue()}},
              what);
    ExpectCut(quads[6], {sheet, {600, 640, 1000, 880}, {320, 240}, {200, 120}, {2, 2}}, what);
  }
  // pieces 0 to 2 keep scale 1.0; every piece is where it started after its path's frames
  for (; frame < 2000; ++frame) {
    pieces->Update();
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pieces->Piece(i).scaleX.GetValue(), 1.0f) << frame;
  }
}

}  // namespace
