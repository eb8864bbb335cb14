// The notice banner: which cell it shows, at which alpha, frame by frame after Show.
#include <gtest/gtest.h>

#include "engine/Graphic/RenderDeviceFixture.h"
#include <filesystem>

#include "shell/ZelNoticeBanner.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

class NoticeBannerTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    // Cells of 224x32 from row 192 on: red, green, blue, white.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    std::vector<uint32_t> px(224 * 320, 0xFF404040u);
    for (int y = 192; y < 320; ++y)
      for (int x = 0; x < 224; ++x) px[size_t(y * 224 + x)] = colours[(y - 192) / 32];
    std::filesystem::create_directories(dir_.path() / "system" / "GameEnd");
    ASSERT_TRUE(WritePng((dir_.path() / "system/GameEnd/parts01.png").string(), 224, 320, px));
  }
  // Draws one frame and answers the pixel at the banner's top-left corner and just outside it.
  std::pair<uint32_t, uint32_t> Frame(CNoticeBanner& banner) {
    device_.RenderBegin();
    Clear();
    banner.Draw(device_);
    device_.Flip();
    auto px = ReadBack();
    EXPECT_EQ(At(px, 224, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(At(px, 0, 32) & 0xFFFFFF, 0u);
    return {At(px, 0, 0), At(px, 223, 31)};
  }

  TempDir dir_;
};

TEST_F(NoticeBannerTest, ShownAtFullAlphaForSixtyFramesThenFadedOutOverSixty) {
  CNoticeBanner banner;
  ASSERT_EQ(banner.Load(), 0);
  EXPECT_EQ(CTextuerImage::GetCacheCount(), 1u);
  EXPECT_EQ(banner.GetType(), 0);
  EXPECT_EQ(Frame(banner).first & 0xFFFFFF, 0u) << "hidden at start";

  banner.Show(1);
  EXPECT_EQ(Frame(banner).first, 0xFFFF0000u);  // the frame of Show already shows it
  std::vector<int> alphas;  // alpha drawn after each Update
  for (int k = 1; k <= 121; ++k) {
    banner.Update();
    alphas.push_back(banner.GetTrack().IsFinished() || banner.GetType() == 0 ? -1 : banner.GetTrack().GetValue());
  }
  for (int k = 1; k <= 60; ++k) EXPECT_EQ(alphas[size_t(k - 1)], 255) << k;
  EXPECT_EQ(alphas[60], 250);  // 255 * 59 / 60 in bytes
  for (int k = 62; k < 120; ++k) EXPECT_LT(alphas[size_t(k - 1)], alphas[size_t(k - 2)]) << k;
  EXPECT_GT(alphas[118], 0);
  EXPECT_EQ(alphas[119], -1) << "finished after 120 updates";
  EXPECT_EQ(banner.GetType(), 0) << "the update after the end hides it";

  // Pixels: full at 30 updates, half way at 90, gone at 120.
  banner.Show(1);
  for (int k = 0; k < 30; ++k) banner.Update();
  EXPECT_EQ(Frame(banner).second, 0xFFFF0000u);
  for (int k = 0; k < 60; ++k) banner.Update();
  const int value = banner.GetTrack().GetValue();
  EXPECT_NEAR(value, 128, 3);
  EXPECT_NEAR(Red(Frame(banner).first), value, 1);
  for (int k = 0; k < 30; ++k) banner.Update();
  EXPECT_EQ(Frame(banner).first & 0xFFFFFF, 0u);
}

TEST_F(NoticeBannerTest, ANewShowReplacesTheCellAtOnceAndOtherValuesChangeNothing) {
  CNoticeBanner banner;
  ASSERT_EQ(banner.Load(), 0);
  banner.Show(1);
  for (int k = 0; k < 80; ++k) banner.Update();
  banner.Show(2);
  EXPECT_EQ(Frame(banner).first, 0xFF00FF00u);
  banner.Show(3);
  EXPECT_EQ(Frame(banner).first, 0xFF0000FFu);
  banner.Show(4);
  EXPECT_EQ(Frame(banner).second, 0xFFFFFFFFu);
  banner.Show(5);
  banner.Show(-1);
  EXPECT_EQ(banner.GetType(), 4);
  banner.Show(0);
  EXPECT_EQ(Frame(banner).first & 0xFFFFFF, 0u);

  // Without its picture the banner draws nothing.
  std::filesystem::remove(dir_.path() / "system/GameEnd/parts01.png");
  banner.Show(0);
  banner = CNoticeBanner();
  CNoticeBanner bare;
  EXPECT_NE(bare.Load(), 0);
  bare.Show(1);
  EXPECT_EQ(Frame(bare).first & 0xFFFFFF, 0u);
}

}  // namespace
