// What the layer kinds put on screen, read back from the back buffer under the adventure camera at rest.
#include <gtest/gtest.h>

#include <cmath>

#include "Graphic/ZelTextuerTemporary.h"
#include "LayerKindTestSupport.h"
#include "scene/adv/ZelAdvCamera.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelSnapShotCapture.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

// Within the linear filter's rounding at the picture's edges (the texels outside it are transparent).
bool Near(uint32_t got, uint32_t want, int tolerance = 8) {
  return std::abs(Red(got) - Red(want)) <= tolerance && std::abs(Green(got) - Green(want)) <= tolerance &&
         std::abs(Blue(got) - Blue(want)) <= tolerance;
}

class LayerDrawTest : public LayerKindTest {
 protected:
  void SetUp() override {
    LayerKindTest::SetUp();
    camera_.Reset();
  }
  // One frame of the layers (highest number first is the caller's order) under the camera; the pixels.
  std::vector<uint32_t> Frame(std::initializer_list<CLayer*> layers) {
    device_.RenderBegin();
    Clear();
    device_.SetCamera(camera_.GetCamera());
    for (CLayer* l : layers) l->Draw(device_, 0);
    device_.SetBlendMode(0);
    device_.RenderEnd();
    return ReadBack();
  }
  // A 640x480 gradient with a 40-pixel grid and a white 64x64 block at the top-left.
  static std::vector<uint32_t> Background() {
    std::vector<uint32_t> px(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        uint32_t c = 0xFF000000u | uint32_t(x * 255 / 639) << 16 | uint32_t(y * 255 / 479) << 8 | 0x40;
        if (x % 40 == 0 || y % 40 == 0) c = 0xFF202020u;
        if (x < 64 && y < 64) c = 0xFFFFFFFFu;
        px[size_t(y * 640 + x)] = c;
      }
    return px;
  }

  CAdvCamera camera_;
};

TEST_F(LayerDrawTest, ABackgroundLandsTexelForTexelAndFollowsTheCameraOneToOne) {
  const std::vector<uint32_t> bg = Background();
  Picture("adv/bg/bg.png", 640, 480, bg);
  CLayer layer;
  ASSERT_EQ(layer.CreateBG("adv\\bg\\bg.png"), 0);
  std::vector<uint32_t> px = Frame({&layer});
  int wrong = 0;
  for (int y = 0; y < 480; y += 7)
    for (int x = 0; x < 640; x += 7)
      if (!Near(At(px, x, y), bg[size_t(y * 640 + x)])) ++wrong;
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(Near(At(px, 63, 63), 0xFFFFFFu));
  EXPECT_TRUE(Near(At(px, 64, 63), bg[63 * 640 + 64]));
  EXPECT_TRUE(Near(At(px, 63, 64), bg[64 * 640 + 63]));

  camera_.MoveTo(360, 240, 0, 0);  // looking 40 to the right: the picture moves 40 to the left
  px = Frame({&layer});
  EXPECT_TRUE(Near(At(px, 23, 10), 0xFFFFFFu));
  EXPECT_TRUE(Near(At(px, 24, 10), bg[10 * 640 + 64]));
  EXPECT_TRUE(Near(At(px, 300, 300), bg[size_t(300 * 640 + 340)]));
  EXPECT_EQ(At(px, 620, 300) & 0xFFFFFF, 0u);  // beyond the picture's right edge
}

TEST_F(LayerDrawTest, AFadeAtProgress128DrawsAtAlpha128) {
  Flat("adv/bg/white.png", 640, 480, 0xFFFFFFFFu);
  CLayer layer;
  ASSERT_EQ(layer.CreateBG("adv\\bg\\white.png"), 0);
  layer.Transition().Begin(1, 255);
  for (int i = 0; i < 127; ++i) layer.Update();
  ASSERT_EQ(layer.Transition().GetProgress(), 128);
  const std::vector<uint32_t> px = Frame({&layer});
  EXPECT_NEAR(Red(At(px, 320, 240)), 128, 1);
  EXPECT_NEAR(Blue(At(px, 10, 470)), 128, 1);
}

TEST_F(LayerDrawTest, TheRulePictureShowsThePictureWhereItsAlphaPassesTheThreshold) {
  // A 256x64 rule picture: white, alpha = x. The picture: red, 256x64, at the bottom-left.
  std::vector<uint32_t> rule(256 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) rule[size_t(y * 256 + x)] = uint32_t(x) << 24 | 0xFFFFFFu;
  Picture("adv/demo/rule.png", 256, 64, rule);
  Flat("adv/bg/red.png", 256, 64, 0xFFFF0000u);
  CLayer layer;
  ASSERT_EQ(layer.CreateBG("adv\\bg\\red.png"), 0);
  layer.Transition().BeginMask("adv\\demo\\rule.png", 511);
  for (int i = 0; i < 383; ++i) layer.Update();  // threshold 128: below, level 127
  const MaskThreshold m = layer.Transition().GetMaskThreshold();
  ASSERT_FALSE(m.above);
  ASSERT_EQ(m.level, 127);
  std::vector<uint32_t> px = Frame({&layer});
  const int row = 480 - 32;
  EXPECT_EQ(Red(At(px, 20, row)), 0);
  EXPECT_EQ(Red(At(px, 126, row)), 0);
  EXPECT_NEAR(Red(At(px, 200, row)), 200 - 127, 3);
  EXPECT_NEAR(Red(At(px, 255, row)), 255 - 127, 3);

  // The background's own mask, driven by its alpha from 0 to 255, runs the same threshold range.
  CLayer masked;
  ASSERT_EQ(masked.CreateBG("adv\\bg\\red.png"), 0);
  ASSERT_EQ(masked.SetBGMask("adv\\demo\\rule.png"), 0);
  const struct {
    int alpha;
    int x;
    int red;  // expected red at that x (alpha times the rule's coverage)
  } rows[] = {{0, 255, 0}, {127, 1, 0}, {127, 100, 99}, {128, 0, 0}, {128, 100, 100}, {255, 0, 254},
              {255, 200, 255}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.alpha * 1000 + r.x);
    masked.Param().SetAlpha(r.alpha, 0);
    px = Frame({&masked});
    EXPECT_NEAR(Red(At(px, r.x, row)), r.red, 3);
  }
}

TEST_F(LayerDrawTest, ASoftWipeShowsALinearBandBetweenItsEdges) {
  Flat("adv/bg/white.png", 640, 480, 0xFFFFFFFFu);
  CLayer layer;
  ASSERT_EQ(layer.CreateBG("adv\\bg\\white.png"), 0);
  layer.Transition().Begin(2, 1040);
  for (int i = 0; i < 500; ++i) layer.Update();  // e0 = -400 + 500 = 100, e1 = 500
  float e0, e1;
  layer.Transition().GetEdges(e0, e1);
  ASSERT_FLOAT_EQ(e0, 100);
  std::vector<uint32_t> px = Frame({&layer});
  EXPECT_EQ(Red(At(px, 50, 240)), 0);
  EXPECT_NEAR(Red(At(px, 200, 240)), 64, 3);
  EXPECT_NEAR(Red(At(px, 300, 240)), 128, 3);
  EXPECT_NEAR(Red(At(px, 400, 240)), 191, 3);
  EXPECT_EQ(Red(At(px, 600, 240)), 255);

  // Downwards (type 4) along the picture's rows, and a colour rectangle the same way.
  CLayer down;
  ASSERT_EQ(down.CreateColor(640, 480, 0, 255, 0), 0);
  down.Transition().Begin(4, 880);
  for (int i = 0; i < 440; ++i) down.Update();  // e0 = 40, e1 = 440
  px = Frame({&down});
  EXPECT_EQ(Green(At(px, 320, 20)), 0);
  EXPECT_NEAR(Green(At(px, 320, 240)), 127, 3);
  EXPECT_EQ(Green(At(px, 320, 460)), 255);
  // A second background knows no wipe, a colour rectangle no rule picture.
  CLayer bg2;
  ASSERT_EQ(bg2.CreateBG2("adv\\bg\\white.png"), 0);
  bg2.Transition().Begin(2, 10);
  CLayer ruled;
  ASSERT_EQ(ruled.CreateColor(640, 480, 255, 255, 255), 0);
  ruled.Transition().BeginMask("adv\\bg\\white.png", 10);
  px = Frame({&bg2, &ruled});
  EXPECT_EQ(At(px, 320, 240) & 0xFFFFFF, 0u);
}

TEST_F(LayerDrawTest, ATurnedScaledColourRectangleAndAScreenSpaceBG2LandWhereTheTransformsPutThem) {
  CLayer rect;
  ASSERT_EQ(rect.CreateColor(100, 50, 255, 0, 0), 0);
  rect.Param().MoveTo(320, 240, 0);
  rect.Param().SetOffset(50, 25);  // about its centre
  rect.Param().ScaleTo(2, 2, 0);
  rect.Param().RotateTo(0, 0, 1, 3.14159265f / 2, 0);
  rect.Param().SetAlpha(127, 0);
  std::vector<uint32_t> px = Frame({&rect});
  // Now 100 wide and 200 high about the centre; at 50 % over black.
  EXPECT_NEAR(Red(At(px, 320, 150)), 127, 2);
  EXPECT_NEAR(Red(At(px, 320, 330)), 127, 2);
  EXPECT_NEAR(Red(At(px, 275, 240)), 127, 2);
  EXPECT_EQ(Red(At(px, 320, 130)), 0);
  EXPECT_EQ(Red(At(px, 260, 240)), 0);

  Flat("adv/bg/small.png", 32, 32, 0xFF00FF00u);
  CLayer bg2;
  ASSERT_EQ(bg2.CreateBG2("adv\\bg\\small.png"), 0);
  bg2.Param().MoveTo(100, 50, 0);
  bg2.Param().ScaleTo(2, 2, 0);
  px = Frame({&bg2});
  const Box b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 50);
  EXPECT_EQ(b.right, 164);
  EXPECT_EQ(b.bottom, 114);
}

TEST_F(LayerDrawTest, ASnapshotShowsTheCapturedLayersWithItsDepthSurfaceAtTheTexturesSize) {
  const std::vector<uint32_t> bg = Background();
  Picture("adv/bg/bg.png", 640, 480, bg);
  CLayer layer;
  ASSERT_EQ(layer.CreateBG("adv\\bg\\bg.png"), 0);
  auto texture = std::make_shared<ZelSDK::CTextuerTemporary>();
  ZelSDK::CSurfaceTemporary depth;
  ASSERT_EQ(CaptureSnapShot(
                device_,
                [&] {
                  device_.SetCamera(camera_.GetCamera());
                  layer.Draw(device_, 0);
                },
                *texture, depth),
            0);
  EXPECT_EQ(texture->GetWidth(), 1024);
  EXPECT_EQ(texture->GetHeight(), 512);
  EXPECT_EQ(depth.GetWidth(), texture->GetWidth());
  EXPECT_EQ(depth.GetHeight(), texture->GetHeight());

  CLayer shot;
  ASSERT_EQ(shot.CreateSnapShot(texture, false), 0);
  const std::vector<uint32_t> px = Frame({&shot});
  EXPECT_TRUE(Near(At(px, 63, 63), 0xFFFFFFu));
  EXPECT_TRUE(Near(At(px, 64, 64), bg[64 * 640 + 64]));
  EXPECT_TRUE(Near(At(px, 300, 300), bg[size_t(300 * 640 + 300)]));
  EXPECT_TRUE(Near(At(px, 600, 450), bg[size_t(450 * 640 + 600)]));
}

}  // namespace
