// The layer slot without pixels: parameter retargeting, finishing tweens, erase transitions and the
// values the kinds read from them, afterimages, and the play flag.
#include <gtest/gtest.h>

#include <memory>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelLayer.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

// A draw object that counts its updates and remembers the colours it was asked to draw with.
class CountingDraw : public CLayerDraw {
 public:
  // Counting here lets a test tell whether the layer's own Update reached its draw object: the
  // count stays at 0 while the layer is paused.
  void Update() override { ++updates; }
  bool Draw(const CEraseTransition&, const LayerDrawParam& param, ZelSDK::CRenderDevice&, int) override {
    colours.push_back(param.colour);
    return false;
  }
  int updates = 0;
  std::vector<uint32_t> colours;
};

// A second MoveTo starts from the value shown at that moment, not from the first move's target.
// Five of ten steps towards 100 give 50; the new move then runs from 50 to 0, so five more steps
// give 25.
TEST(LayerParamTest, ANewMoveTurnsBackFromWhereTheOldOneHadGot) {
  CLayerParam p;
  p.MoveTo(100, 0, 10);
  for (int i = 0; i < 5; ++i) p.Step();
  EXPECT_FLOAT_EQ(p.GetDrawParam().x, 50.0f);
  p.MoveTo(0, 0, 10);
  EXPECT_FLOAT_EQ(p.GetDrawParam().x, 50.0f);
  for (int i = 0; i < 5; ++i) p.Step();
  EXPECT_FLOAT_EQ(p.GetDrawParam().x, 25.0f);
  for (int i = 0; i < 5; ++i) p.Step();
  EXPECT_FLOAT_EQ(p.GetDrawParam().x, 0.0f);
}

TEST(LayerParamTest, FinishTweensShowsEveryTargetAndPacksTheColourAlphaFirst) {
  CLayerParam p;
  p.MoveTo(10, 20, 100);
  p.ScaleTo(2, 3, 100);
  p.RotateTo(1, 0, 0, 1.5f, 100);
  p.SetRed(10, 50);
  p.SetGreen(20, 50);
  p.SetBlue(30, 50);
  p.SetAlpha(40, 50);
  // One step leaves every tween far from its end (1 of 100 or 1 of 50 frames), so the targets read
  // below can only come from FinishTweens.
  p.Step();
  p.FinishTweens();
  const LayerDrawParam d = p.GetDrawParam();
  EXPECT_FLOAT_EQ(d.x, 10);
  EXPECT_FLOAT_EQ(d.y, 20);
  EXPECT_FLOAT_EQ(d.scaleX, 2);
  EXPECT_FLOAT_EQ(d.scaleY, 3);
  EXPECT_FLOAT_EQ(d.rotateAngle, 1.5f);
  EXPECT_FLOAT_EQ(d.rotateAxisX, 1);
  // One byte per channel: alpha 40 is 0x28, red 10 is 0x0A, green 20 is 0x14 and blue 30 is 0x1E.
  EXPECT_EQ(d.colour, 0x280A141Eu);
}

TEST(EraseTransitionTest, EachTypeRunsItsTweenAndFinishesOnTime) {
  struct Case {
    int type, frames;
    int e0AtStart, e0AtEnd;  // wipe position (types 2-5)
    float width;             // e1 - e0
  };
  // The two edges stay 400 apart. Types 2 and 4 rise from -400, where e1 is 0, until e0 reaches
  // 640 or 480. Types 3 and 5 fall from 1040 or 880, where e1 is 640 or 480, until e0 is 0 and e1
  // is -400.
  const Case cases[] = {{2, 10, -400, 640, 400}, {3, 10, 1040, 0, -400}, {4, 10, -400, 480, 400},
                        {5, 10, 880, 0, -400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CEraseTransition t;
    t.Begin(c.type, c.frames);
    float e0, e1;
    t.GetEdges(e0, e1);
    EXPECT_FLOAT_EQ(e0, float(c.e0AtStart));
    EXPECT_FLOAT_EQ(e1 - e0, c.width);
    // Stopping one step short pins the exact length: the wipe must still be running after 9 of 10
    // steps and finished after the tenth.
    for (int i = 0; i < c.frames - 1; ++i) t.Step();
    EXPECT_FALSE(t.IsFinished());
    t.Step();
    EXPECT_TRUE(t.IsFinished());
    t.GetEdges(e0, e1);
    EXPECT_FLOAT_EQ(e0, float(c.e0AtEnd));
  }
  CEraseTransition fade;
  EXPECT_FALSE(fade.IsFinished());  // type 0 never finishes
  fade.Begin(1, 2);
  EXPECT_EQ(fade.GetProgress(), 255);
  fade.Step();
  EXPECT_EQ(fade.GetProgress(), 127);  // 0 + 255 x 1 / 2, rounded down
  fade.Step();
  EXPECT_TRUE(fade.IsFinished());
  EXPECT_EQ(fade.GetProgress(), 0);

  CEraseTransition none;
  // A type that Begin does not know falls back to type 0.
  none.Begin(7, 10);
  EXPECT_EQ(none.GetType(), 0);
  none.Begin(1, 0);
  EXPECT_TRUE(none.IsFinished());  // 0 frames: finished at once
}

TEST(EraseTransitionTest, TheRuleThresholdSwitchesToAboveAt256) {
  CEraseTransition t;
  // With 511 frames each step moves the threshold by one level. Up to step 255 the level is 255 -
  // steps with above set; from step 256 it is steps - 256 with above clear. Steps 255 and 256 both
  // give level 0, so only the flag tells them apart.
  t.BeginMask("adv\\none.png", 511);
  EXPECT_EQ(t.GetType(), 6);
  const struct {
    int steps;
    bool above;
    int level;
  } rows[] = {{0, true, 255}, {255, true, 0}, {256, false, 0}, {510, false, 254}, {511, false, 255}};
  // The step count carries over from row to row, so the rows must stay in ascending order of
  // steps.
  int done = 0;
  for (const auto& r : rows) {
    while (done < r.steps) {
      t.Step();
      ++done;
    }
    const MaskThreshold m = t.GetMaskThreshold();
    SCOPED_TRACE(r.steps);
    EXPECT_EQ(m.above, r.above);
    EXPECT_EQ(m.level, r.level);
  }
  EXPECT_TRUE(t.IsFinished());
}

TEST(LayerTest, AfterimagesEveryThirdFrameFadeOverNineAndAtMostThreeLive) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    ScopedEdition scoped(edition);
    CLayer layer;
    auto draw = std::make_shared<CountingDraw>();
    layer.Attach(kLayerColor, draw);
    // Zero frames set the red at once, giving the fade check at the end a known starting value of
    // 200.
    layer.Param().SetRed(200, 0);
    layer.BeginAfterimages(3, 4);
    size_t most = 0;
    std::vector<int> takenAt;
    for (int frame = 0; frame < 30; ++frame) {
      layer.Update();
      const auto& list = layer.GetAfterimages();
      most = std::max(most, list.size());
      if (list.empty()) continue;
      if (list.back().alpha.elapsed == 0) takenAt.push_back(frame);  // taken in this update
      EXPECT_EQ(list.back().alpha.duration, 9);
    }
    // An image lasts 9 frames and a new one comes every 3, so 9 / 3 = 3 can be alive together; the
    // oldest must be gone when the next is added.
    EXPECT_EQ(most, 3u);
    // This has to be an ASSERT, because the lines below index the first three entries.
    ASSERT_GE(takenAt.size(), 3u);
    EXPECT_EQ(takenAt[1] - takenAt[0], 3);
    EXPECT_EQ(takenAt[2] - takenAt[1], 3);

    // The oldest image is drawn first, faded; the layer itself last, whole.
    const CLayerAfterimage& oldest = layer.GetAfterimages().front();
    // A true argument keeps the colour and fades the alpha alone, hence the negated edition flag.
    const LayerDrawParam now = oldest.Current(!ZelSDK::Edition().afterimageFadesColour);
    EXPECT_LT(now.Alpha(), 255);
    if (edition == EditionId::First) {
      EXPECT_EQ(now.Red(), 200);  // only the alpha fades
    } else {
      EXPECT_LT(now.Red(), 200);
    }
  }
}

TEST(LayerTest, APausedLayerNeitherStepsNorErases) {
  CLayer layer;
  auto draw = std::make_shared<CountingDraw>();
  layer.Attach(kLayerBG, draw);
  layer.Param().MoveTo(100, 0, 10);
  layer.Transition().Begin(1, 4);
  layer.SetPlaying(false);
  // Ten updates would be enough to complete both the 4-frame erase and the 10-frame move if the
  // pause let any through.
  for (int i = 0; i < 10; ++i) layer.Update();
  EXPECT_EQ(draw->updates, 0);
  EXPECT_EQ(layer.Transition().GetProgress(), 255);
  EXPECT_FALSE(layer.IsEraseFinished());
  EXPECT_FLOAT_EQ(layer.Param().GetDrawParam().x, 0.0f);
  layer.SetPlaying(true);
  // Four updates are exactly the length of the erase, so it resumes from its untouched start. The
  // age is also 4 afterwards: paused updates do not count towards it.
  for (int i = 0; i < 4; ++i) layer.Update();
  EXPECT_TRUE(layer.IsEraseFinished());
  EXPECT_EQ(draw->updates, 4);
  EXPECT_EQ(layer.GetAge(), 4);
}

TEST(LayerTest, ANewLayerStandsAtOffset480AndAnEffectMakesItKindFive) {
  CLayer layer;
  EXPECT_EQ(layer.GetKind(), kLayerEmpty);
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 480.0f);
  EXPECT_TRUE(layer.IsPlaying());
  EXPECT_TRUE(layer.IsVisible());
  // Filling the slot with a background first means CreateEffect has to change the kind of an
  // occupied layer.
  layer.Attach(kLayerBG, std::make_shared<CountingDraw>());
  ZelSDK::CDataTag args;
  args.AddNumber(3);
  EXPECT_EQ(layer.CreateEffect(7, args), 0);  // the effect host, also for a number that has no class yet
  EXPECT_EQ(layer.GetKind(), kLayerEffect);
  EXPECT_NE(layer.GetDraw(), nullptr);
}

}  // namespace
