// The sparkles of effect 033 frame by frame on the recording driver (frame n is the draw after the n-th
// Update): 64 frames of twinkling, 15 of squashing, then flight; the flagged three straight at the eye.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/adv/LayerEffect/ZelLayerDrawEffect033.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect033;

class SparkleEffectsTest : public EffectTraceTest {};

TEST_F(SparkleEffectsTest, Sparkles033Timeline) {
  WriteEffectPicture("adv\\effect\\033\\Parts01.png", 256, 512);
  auto effect = BuildEffect(33, EffectArgs({}));
  ASSERT_TRUE(effect);
  auto* sparkles = static_cast<CLayerDrawEffect033*>(effect.get());
  struct Case {
    int frame;
    int state;    // of every sparkle
    size_t draws;  // the figure and the sparkles' quads
    int flicker;  // alpha of the second quad of the first sparkle in state 0
  } cases[] = {
      {0, 0, 1 + 52, 255}, {1, 0, 1 + 52, 191}, {4, 0, 1 + 52, 0}, {64, 0, 1 + 52, 255},
      {65, 1, 1 + 26, -1}, {79, 1, 1 + 26, -1}, {80, 2, 1 + 26, -1}, {200, 2, 1 + 26, -1},
  };
  const ZelSDK::Vector3 start = sparkles->Sparkles()[0].position;
  int frame = 0;
  for (const Case& c : cases) {
    for (; frame < c.frame; ++frame) effect->Update();
    for (const auto& s : sparkles->Sparkles()) ASSERT_EQ(s.state, c.state) << c.frame;
    const auto records = DrawFrame(*effect);
    ASSERT_EQ(records.size(), c.draws) << c.frame;
    if (c.flicker >= 0) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(records[2], q));
      EXPECT_EQ(q.alpha, c.flicker) << c.frame;
      // no motion while twinkling
      EXPECT_FLOAT_EQ(sparkles->Sparkles()[0].position.z, start.z);
    }
  }
  // the flagged sparkles fly along the line to the eye, the others straight into the depth
  const ZelSDK::Vector3 eye{320.5f, 239.0f, -415.69217f};
  for (size_t i = 0; i < CLayerDrawEffect033::kSparkles; ++i) {
    const auto& s = sparkles->Sparkles()[i];
    if (i == 11 || i == 12 || i == 15) {
      const ZelSDK::Vector3 d{eye.x - s.position.x, eye.y - s.position.y, eye.z - s.position.z};
      const float cx = d.y * s.velocity.z - d.z * s.velocity.y, cy = d.z * s.velocity.x - d.x * s.velocity.z,
                  cz = d.x * s.velocity.y - d.y * s.velocity.x;
      EXPECT_LT(std::sqrt(cx * cx + cy * cy + cz * cz), 0.05f) << i;
      EXPECT_NEAR(std::sqrt(s.velocity.x * s.velocity.x + s.velocity.y * s.velocity.y + s.velocity.z * s.velocity.z),
                  1.0f, 1e-5f);
    } else {
      EXPECT_FLOAT_EQ(s.velocity.x, 0.0f) << i;
      EXPECT_FLOAT_EQ(s.velocity.z, -1.0f) << i;
    }
  }
}

}  // namespace
