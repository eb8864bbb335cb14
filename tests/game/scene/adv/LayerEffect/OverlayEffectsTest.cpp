// The screen overlays and event-picture effects 056, 060, 063, 069, 070, 072, 073 and 074, frame by frame
// on the recording driver: frame n is the draw after the n-th Update (frame 0 the draw before the first).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Auxiliary/ZelTween.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelSDK::RandomSeed;

class OverlayEffectsTest : public EffectTraceTest {
 protected:
  std::shared_ptr<ZelGame::ILayerDrawEffect> Make(int number, std::initializer_list<int> args) {
    auto effect = BuildEffect(number, EffectArgs(args));
    EXPECT_TRUE(effect) << number;
    return effect;
  }
};

// The one fill of a frame: its alpha, or -1 when the frame fills nothing.
int FillAlpha(const std::vector<DrawRecord>& records, uint32_t rgb) {
  if (records.empty()) return -1;
  EXPECT_EQ(records.size(), 1u);
  const DrawRecord& r = records[0];
  EXPECT_EQ(r.kind, DrawRecord::kFillRect2D);
  EXPECT_FLOAT_EQ(r.rect.left, 0.0f);
  EXPECT_FLOAT_EQ(r.rect.top, 0.0f);
  EXPECT_FLOAT_EQ(r.rect.right, 640.0f);
  EXPECT_FLOAT_EQ(r.rect.bottom, 480.0f);
  for (const ZelSDK::Color& c : r.colors) {
    EXPECT_EQ(c.Word(), r.colors[0].Word());
    EXPECT_EQ(c.Word() & 0xFFFFFFu, rgb);
  }
  return r.colors[0].a;
}

TEST_F(OverlayEffectsTest, RandomFlash070) {
  // chance 0 and 1 fill every frame; frame 0 (before any update) fills nothing
  for (int chance : {0, 1}) {
    auto flash = Make(70, {255, 0, 0, 200, chance});
    EXPECT_EQ(FillAlpha(DrawFrame(*flash), 0xFF0000), -1);
    for (int frame = 1; frame <= 30; ++frame) {
      flash->Update();
      EXPECT_EQ(FillAlpha(DrawFrame(*flash), 0xFF0000), 200) << "chance " << chance << " frame " << frame;
    }
  }
  // chance 4: about one frame in four
  RandomSeed(70);
  auto flash = Make(70, {0, 0, 255, 255, 4});
  int lit = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    flash->Update();
    lit += FillAlpha(DrawFrame(*flash), 0x0000FF) == 255;
  }
  EXPECT_GT(lit, 60);
  EXPECT_LT(lit, 140);
}

TEST_F(OverlayEffectsTest, Blink072) {
  struct Case {
    std::initializer_list<int> args;
    std::vector<std::pair<int, int>> frames;  // (frame, alpha)
  } cases[] = {
      // 100 and 0 percent over 10 frames: 255 down to 0, then back
      {{0, 255, 0, 100, 0, 10}, {{0, 255}, {5, 127}, {10, 0}, {11, 0}, {16, 127}, {21, 255}, {22, 255}, {32, 0}}},
      // 300 percent acts as 44 (the byte of 300): alpha 112
      {{0, 255, 0, 300, 300, 10}, {{0, 112}, {10, 112}, {11, 112}, {40, 112}}},
      // duration 0 alternates every frame
      {{0, 255, 0, 100, 0, 0}, {{0, 0}, {1, 255}, {2, 0}, {3, 255}, {4, 0}}},
      // equal percentages hold one alpha
      {{0, 255, 0, 50, 50, 3}, {{0, 127}, {1, 127}, {7, 127}}},
      // a fade of 300 frames stands halfway at frame 150, also on its way back
      {{0, 255, 0, 100, 0, 300}, {{0, 255}, {150, 127}, {300, 0}, {301, 0}, {451, 127}}},
  };
  for (const Case& c : cases) {
    auto blink = Make(72, c.args);
    int frame = 0;
    for (const auto& [at, alpha] : c.frames) {
      for (; frame < at; ++frame) blink->Update();
      EXPECT_EQ(FillAlpha(DrawFrame(*blink), 0x00FF00), alpha) << "frame " << at;
    }
  }
  // created without arguments: black, alpha 0
  auto none = Make(72, {});
  EXPECT_EQ(FillAlpha(DrawFrame(*none), 0x000000), 0);
}

TEST_F(OverlayEffectsTest, FogBand060) {
  WriteEffectPicture("adv\\effect\\060\\kiri001.png", 256, 256);
  WriteEffectPicture("adv\\effect\\060\\kiri002.png", 256, 256);
  struct Case {
    std::initializer_list<int> args;
    const char* picture;
    int alpha;
  } cases[] = {{{0}, "adv\\effect\\060\\kiri001.png", 255}, {{1, 50}, "adv\\effect\\060\\kiri002.png", 127}};
  for (const Case& c : cases) {
    auto fog = Make(60, c.args);
    // (frame, scroll x): the first frame shows elapsed 1920 of 3400; frame 1480 starts the next cycle
    const std::pair<int, float> frames[] = {{0, -1280.0f * 1920 / 3400},
                                            {1, -1280.0f * 1921 / 3400},
                                            {1479, -1280.0f * 3399 / 3400},
                                            {1480, 0.0f},
                                            {1481, -1280.0f / 3400}};
    int frame = 0;
    for (const auto& [at, x] : frames) {
      for (; frame < at; ++frame) fog->Update();
      const auto quads = Quads(*fog);
      ASSERT_EQ(quads.size(), 2u) << "frame " << at;
      for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(quads[k].picture, c.picture);
        EXPECT_EQ(quads[k].alpha, c.alpha);
        EXPECT_FLOAT_EQ(quads[k].texels.right, 256.0f);
        ExpectCorners(quads[k], ExpectedCorners({x + 1280.0f * float(k), 240.0f}, {0, 128}, 256, 256, {5.0f, 1.88f}),
                      "frame " + std::to_string(at));
      }
    }
  }
  // other kinds draw nothing
  auto other = Make(60, {2});
  EXPECT_TRUE(Quads(*other).empty());
}

// The edition whose 060 takes its argument only to be created: the first fog, fully opaque, for any value.
TEST_F(OverlayEffectsTest, FogBandOfTheFirstFogOnly060) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  WriteEffectPicture("adv\\effect\\060\\kiri001.png", 256, 256);
  WriteEffectPicture("adv\\effect\\060\\kiri002.png", 256, 256);
  EXPECT_FALSE(BuildEffect(60, EffectArgs({})));
  for (const int kind : {0, 1, 5}) {
    auto fog = Make(60, {kind, 50});
    const auto quads = Quads(*fog);
    ASSERT_EQ(quads.size(), 2u) << kind;
    for (size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(quads[k].picture, "adv\\effect\\060\\kiri001.png") << kind;
      EXPECT_EQ(quads[k].alpha, 255) << kind;
      ExpectCorners(quads[k], ExpectedCorners({-722.8235f + 1280.0f * float(k), 240.0f}, {0, 128}, 256, 256,
                                              {5.0f, 1.88f}),
                    "kind " + std::to_string(kind));
    }
  }
}

TEST_F(OverlayEffectsTest, FilmNoise063) {
  WriteEffectPicture("adv\\effect\\063\\Parts01.bmp", 1024, 1024);
  struct Case {
    std::initializer_list<int> args;
    std::vector<std::pair<int, int>> frames;  // (frame, alpha)
  } cases[] = {
      {{}, {{0, 255}, {1, 255}, {100, 255}}},
      {{90}, {{0, 90}, {1, 90}, {500, 90}}},  // one argument keeps its alpha for ever
      {{255, 0, 300}, {{0, 255}, {150, 127}, {300, 0}, {400, 0}}},  // 300 frames: 127 at frame 150
      {{0, 200, 10}, {{0, 0}, {5, 100}, {10, 200}, {11, 200}}},
  };
  RandomSeed(63);
  for (const Case& c : cases) {
    auto noise = Make(63, c.args);
    std::set<std::pair<float, float>> windows;
    int frame = 0;
    for (const auto& [at, alpha] : c.frames) {
      for (; frame < at; ++frame) noise->Update();
      const auto quads = Quads(*noise);
      ASSERT_EQ(quads.size(), 1u);
      const DecodedQuad& q = quads[0];
      EXPECT_EQ(q.alpha, alpha) << "frame " << at;
      // a 640x480 window of the noise inside the picture, over the whole screen
      EXPECT_FLOAT_EQ(q.texels.right - q.texels.left, 640.0f);
      EXPECT_FLOAT_EQ(q.texels.bottom - q.texels.top, 480.0f);
      EXPECT_GE(q.texels.left, 0.0f);
      EXPECT_LT(q.texels.left, 384.0f);
      EXPECT_GE(q.texels.top, 0.0f);
      EXPECT_LT(q.texels.top, 544.0f);
      ExpectCorners(q, ExpectedCorners({0, 480}, {0, 0}, 640, 480), "frame " + std::to_string(at));
      windows.insert({q.texels.left, q.texels.top});
    }
    EXPECT_GE(windows.size(), 2u);
  }
}

TEST_F(OverlayEffectsTest, LoopingFrames056) {
  for (int i = 0; i < 8; ++i) WriteEffectPicture("adv\\effect\\056\\0" + std::to_string(i) + ".png", 256, 256);
  auto frames = Make(56, {200, 100});
  int frame = 0;
  // eight frames per picture, 64 frames per loop, then again from the first
  for (int at : {0, 7, 8, 15, 16, 63, 64, 65, 72, 200}) {
    for (; frame < at; ++frame) frames->Update();
    const auto quads = Quads(*frames);
    ASSERT_EQ(quads.size(), 1u);
    const int picture = (at % 64) / 8;
    EXPECT_EQ(quads[0].picture, "adv\\effect\\056\\0" + std::to_string(picture) + ".png") << "frame " << at;
    EXPECT_EQ(quads[0].alpha, 255);
    ExpectCorners(quads[0], ExpectedCorners({200, 100}, {221, 26}, 256, 256, {2.56f, 2.56f}, -0.43633232f),
                  "frame " + std::to_string(at));
  }
}

TEST_F(OverlayEffectsTest, ShakingEventPicture069) {
  WriteEffectPicture("adv\\event\\07\\07_329_56.bmp", 512, 480);
  WriteEffectPicture("adv\\event\\07\\07_329_58.bmp", 512, 480);
  auto shake = Make(69, {});
  // (frame, picture position, ghost position): two frames per position, 46 frames per loop
  const struct {
    int frame;
    float x, y, gx, gy;
  } frames[] = {{0, 320, 240, 320, 242}, {1, 320, 240, 320, 242}, {2, 339, 229, 320, 240},
                {45, 320, 242, 334, 224}, {46, 320, 240, 320, 242}, {48, 339, 229, 320, 240}};
  int frame = 0;
  for (const auto& f : frames) {
    for (; frame < f.frame; ++frame) shake->Update();
    const auto quads = Quads(*shake);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].picture, "adv\\event\\07\\07_329_56.bmp");
    EXPECT_EQ(quads[0].alpha, 255);
    ExpectCorners(quads[0], ExpectedCorners({f.x, f.y}, {256, 240}, 512, 480, {1.375f, 1.1f}),
                  "frame " + std::to_string(f.frame));
    EXPECT_EQ(quads[1].picture, "adv\\event\\07\\07_329_58.bmp");
    EXPECT_EQ(quads[1].alpha, 204);
    ExpectCorners(quads[1], ExpectedCorners({f.gx, f.gy}, {256, 240}, 512, 480, {1.375f, 1.1f}),
                  "ghost frame " + std::to_string(f.frame));
  }
}

TEST_F(OverlayEffectsTest, EventSequence073) {
  const char* const names[4] = {"adv\\event\\06\\06_203_55.bmp", "adv\\event\\06\\06_203_56.bmp",
                                "adv\\event\\06\\06_203_57.bmp", "adv\\event\\06\\06_203_58.bmp"};
  for (const char* n : names) WriteEffectPicture(n, 512, 480);
  struct Case {
    std::initializer_list<int> args;
    std::vector<int> pictures;  // per frame from 0
  } cases[] = {
      {{0}, {0, 3, 3, 3, 3}},                    // hold frame 0: the fourth picture from the first update on
      {{}, {0, 3, 3}},                           // no argument reads as hold frame 0
      {{5}, {0, 0, 1, 1, 2, 2, 3, 3, 3, 3}},     // cycles while the counter has not passed 5
      {{-1}, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1}},  // a negative hold frame cycles for ever
  };
  for (const Case& c : cases) {
    auto sequence = Make(73, c.args);
    for (size_t frame = 0; frame < c.pictures.size(); ++frame) {
      if (frame > 0) sequence->Update();
      const auto quads = Quads(*sequence);
      ASSERT_EQ(quads.size(), 1u);
      EXPECT_EQ(quads[0].picture, names[c.pictures[frame]]) << "frame " << frame;
      ExpectCorners(quads[0], ExpectedCorners({320, 240}, {256, 240}, 512, 480, {1.375f, 1.1f}), "073");
    }
  }
}

TEST_F(OverlayEffectsTest, PulsingEventPicture074) {
  for (const char* n : {"adv\\event\\25\\25_063_85.bmp", "adv\\event\\25\\25_063_86.bmp", "adv\\event\\25\\25_063_87.bmp",
                        "adv\\event\\25\\25_063_88.bmp"})
    WriteEffectPicture(n, 512, 480);
  struct Case {
    std::initializer_list<int> args;
    const char* base;
    const char* pulse;
  } cases[] = {
      {{0}, "adv\\event\\25\\25_063_86.bmp", "adv\\event\\25\\25_063_85.bmp"},
      {{1}, "adv\\event\\25\\25_063_88.bmp", "adv\\event\\25\\25_063_87.bmp"},
      {{1, 1}, "adv\\event\\25\\25_063_86.bmp", "adv\\event\\25\\25_063_85.bmp"},  // two arguments: mode 0
  };
  const int pulse[] = {255, 191, 127, 63, 0, 0, 63, 127, 191, 255, 255, 191};
  for (const Case& c : cases) {
    auto pulsing = Make(74, c.args);
    for (int frame = 0; frame < 12; ++frame) {
      if (frame > 0) pulsing->Update();
      const auto quads = Quads(*pulsing);
      ASSERT_EQ(quads.size(), 2u);
      EXPECT_EQ(quads[0].picture, c.base);
      EXPECT_EQ(quads[0].alpha, 255);
      EXPECT_EQ(quads[1].picture, c.pulse);
      EXPECT_EQ(quads[1].alpha, pulse[frame]) << "frame " << frame;
      ExpectCorners(quads[1], ExpectedCorners({320, 240}, {256, 240}, 512, 480, {1.375f, 1.1f}), "074");
    }
  }
  EXPECT_TRUE(Quads(*Make(74, {2})).empty());  // other modes load nothing
}

}  // namespace
