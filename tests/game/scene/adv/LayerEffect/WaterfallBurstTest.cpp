// Effect 041, the waterfall burst, frame by frame on the recording driver (frame n is the draw after the
// n-th Update). A draw's size along its own x axis is the length of the first row of its world matrix:
// the streams' rows carry the column's world scale times their own x-scale, the splash only its own.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "scene/adv/LayerEffect/ZelLayerDrawEffect041.h"
#include "tests/game/scene/adv/LayerEffect/TimelineTestSupport.h"

namespace {

using namespace zeltest;
using ZelSDK::EditionId;

class WaterfallBurstTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\041\\parts01.png", 512, 514);
    for (int i = 0; i < 5; ++i)
      WriteEffectPicture("adv\\effect\\bakuhu\\0" + std::to_string(i) + ".png", 256, 256);
  }

  struct Frame {
    float rightPieceWidth = -1.0f;       // the close-up's right piece, 248 texels wide at scale 1
    bool ring = false;
    std::vector<float> streamSizes;      // world x-axis lengths of the stream draws, in draw order
    std::vector<std::string> streamPictures;
    std::vector<int> streamAlphas;
    std::vector<float> splashSizes;
    int dark = -1, white = -1;           // the fills' alphas, -1 without
    size_t records = 0;
  };

  static float RowLength(const DrawRecord& r) {
    return std::sqrt(r.world._11 * r.world._11 + r.world._12 * r.world._12 + r.world._13 * r.world._13);
  }

  Frame Look(ZelGame::ILayerDrawEffect& effect) {
    Frame f;
    for (const DrawRecord& r : DrawFrame(effect)) {
      ++f.records;
      if (r.kind == DrawRecord::kFillRect2D) {
        const ZelSDK::Color c = r.colors[0];
        if (c.r == 0 && c.g == 0 && c.b == 85) f.dark = c.a;
        if (c.r == 255 && c.g == 255 && c.b == 255) f.white = c.a;
        continue;
      }
      DecodedQuad q;
      if (!DecodeQuad(r, q)) continue;
      const std::string name = Folded(q.picture);
      if (name.find("bakuhu") != std::string::npos) {
        f.streamSizes.push_back(RowLength(r));
        f.streamPictures.push_back(name);
        f.streamAlphas.push_back(q.alpha);
      } else if (q.texels.left == 264.0f && q.texels.top == 0.0f) {
        f.rightPieceWidth = q.corners[1].x - q.corners[0].x;
      } else if (q.texels.left == 192.0f && q.texels.top == 256.0f) {
        f.ring = true;
      } else if (q.texels.left == 0.0f && q.texels.top == 384.0f) {
        f.splashSizes.push_back(RowLength(r));
      }
    }
    return f;
  }

  // Frames 0 to 140 of one run.
  std::vector<Frame> Run() {
    ZelSDK::RandomSeed(41);
    auto effect = BuildAs<ZelGame::CLayerDrawEffect041>(41, {});
    std::vector<Frame> frames;
    if (!effect) return frames;
    for (int frame = 0; frame <= 140; ++frame) {
      if (frame > 0) effect->Update();
      frames.push_back(Look(*effect));
      std::string what;
      EXPECT_TRUE(rig_.StatesAreDefault(&what)) << "frame " << frame << ": " << what;
    }
    return frames;
  }
};

TEST_F(WaterfallBurstTest, CloseUpRingAndScreenFills) {
  const std::vector<Frame> frames = Run();
  ASSERT_EQ(frames.size(), 141u);
  // the close-up shrinks from 8 over 7 frames and jumps to scale 1 when its tween has run out
  EXPECT_NEAR(frames[0].rightPieceWidth, 248.0f * 8.0f, 0.05f);
  EXPECT_NEAR(frames[6].rightPieceWidth, 248.0f * (8.0f - 4.0f * 6.0f / 7.0f), 0.05f);
  EXPECT_NEAR(frames[7].rightPieceWidth, 248.0f, 0.02f);
  EXPECT_NEAR(frames[99].rightPieceWidth, 248.0f, 0.02f);
  // the ring from frame 10 until its size track has run out at 18
  for (int f = 0; f <= 30; ++f) EXPECT_EQ(frames[f].ring, f >= 10 && f < 18) << "frame " << f;
  struct Fill {
    int frame, dark, white;
  } fills[] = {
      {0, -1, 255},  {4, -1, 127},  {8, -1, -1},   {24, -1, -1},  {25, -1, 255}, {26, -1, 229},
      {65, -1, -1},  {66, 63, -1},  {69, 255, -1}, {100, 255, -1}, {101, 255, -1}, {118, 134, -1},
      {136, 7, -1},  {137, -1, -1},
  };
  for (const Fill& c : fills) {
    EXPECT_EQ(frames[c.frame].dark, c.dark) << "frame " << c.frame;
    EXPECT_EQ(frames[c.frame].white, c.white) << "frame " << c.frame;
  }
  // phase 1 draws the fading blue alone, and from 137 nothing at all
  EXPECT_GT(frames[100].records, 1u);
  EXPECT_EQ(frames[101].records, 1u);
  EXPECT_EQ(frames[137].records, 0u);
  EXPECT_EQ(frames[140].records, 0u);
}

TEST_F(WaterfallBurstTest, ColumnsAndStreamsUnderTheColumnScale) {
  const std::vector<Frame> frames = Run();
  ASSERT_EQ(frames.size(), 141u);
  // no column before frame 26; column 0 starts with stream 0 at world scale 3, its splash unscaled
  EXPECT_TRUE(frames[25].streamSizes.empty());
  EXPECT_TRUE(frames[25].splashSizes.empty());
  ASSERT_EQ(frames[26].streamSizes.size(), 1u);
  EXPECT_NEAR(frames[26].streamSizes[0], 3.0f * 0.45f, 1e-4f);
  EXPECT_EQ(frames[26].streamPictures[0], "adv\\effect\\bakuhu\\00.png");
  EXPECT_EQ(frames[26].streamAlphas[0], 255);
  ASSERT_EQ(frames[26].splashSizes.size(), 1u);
  EXPECT_NEAR(frames[26].splashSizes[0], 3.0f, 1e-4f);
  // four frames per stream picture
  EXPECT_EQ(frames[29].streamPictures[0], "adv\\effect\\bakuhu\\00.png");
  EXPECT_EQ(frames[30].streamPictures[0], "adv\\effect\\bakuhu\\01.png");
  // column 1 from frame 35; column 0's stream 1 (alpha 0 in its first frame) is drawn from its second, opaque
  ASSERT_EQ(frames[36].streamSizes.size(), 2u);
  ASSERT_EQ(frames[37].streamSizes.size(), 3u);
  EXPECT_NEAR(frames[37].streamSizes[0], 3.0f * 0.45f, 1e-4f);
  EXPECT_NEAR(frames[37].streamSizes[1], 3.0f * (0.58f + 0.245f / 2.0f), 1e-4f);
  EXPECT_NEAR(frames[37].streamSizes[2], 3.0f * 0.45f, 1e-4f);
  EXPECT_EQ(frames[37].streamAlphas, (std::vector<int>{255, 255, 255}));
  // column 0's stream 0 has played its 20 frames at 46; its scale grows to 7.84 from its 14th frame
  EXPECT_NEAR(frames[45].streamSizes[0], (3.0f + 4.84f * 5.0f / 12.0f) * 0.45f, 1e-3f);
  ASSERT_FALSE(frames[46].streamSizes.empty());
  EXPECT_NEAR(frames[46].streamSizes[0], (3.0f + 4.84f * 6.0f / 12.0f) * 1.07f, 1e-3f);  // stream 1 first
  // three columns, three splashes at their own sizes (8 frames from 3 to 40, then held)
  ASSERT_EQ(frames[50].splashSizes.size(), 3u);
  EXPECT_NEAR(frames[50].splashSizes[0], 40.0f, 1e-3f);
  EXPECT_NEAR(frames[50].splashSizes[2], 3.0f, 1e-3f);
  EXPECT_TRUE(frames[101].splashSizes.empty());
}

TEST_F(WaterfallBurstTest, SameInBothEditionsWhateverTheArguments) {
  for (EditionId edition : {EditionId::First, EditionId::Second}) {
    ZelSDK::ScopedEdition scoped(edition);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZelGame::CLayerDrawEffect041>(BuildEffect(41, EffectArgs({}))));
    EXPECT_TRUE(std::dynamic_pointer_cast<ZelGame::CLayerDrawEffect041>(BuildEffect(41, EffectArgs({3, 4}))));
  }
  // without its pictures it still runs to its end: only the fills are drawn
  std::filesystem::remove_all("adv");
  ZelSDK::RandomSeed(41);
  auto effect = BuildAs<ZelGame::CLayerDrawEffect041>(41, {});
  ASSERT_TRUE(effect);
  for (int frame = 1; frame <= 140; ++frame) {
    effect->Update();
    for (const DrawRecord& r : DrawFrame(*effect)) EXPECT_EQ(r.kind, DrawRecord::kFillRect2D) << frame;
  }
}

}  // namespace
