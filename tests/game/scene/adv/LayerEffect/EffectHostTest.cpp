// The effect host in a layer: creation by number, the snapshot rule of both editions, the camera report,
// the layer's parameters left out of the effect's drawing, and saving and restoring number and arguments.
#include <gtest/gtest.h>

#include "Graphic/ZelCamera.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayer;
using ZelGame::CLayerDrawEffect;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

class EffectHostTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    for (const char* n : {"adv\\event\\06\\06_203_55.bmp", "adv\\event\\06\\06_203_56.bmp",
                          "adv\\event\\06\\06_203_57.bmp", "adv\\event\\06\\06_203_58.bmp"})
      WriteEffectPicture(n, 512, 480);
    WriteEffectPicture("adv\\effect\\060\\kiri001.png", 256, 256);
  }
  // The records of one layer draw.
  std::vector<DrawRecord> DrawLayer(CLayer& layer, int pass) {
    rig_.Driver().TakeRecords();
    layer.Draw(rig_.Device(), pass);
    return rig_.Driver().TakeRecords();
  }
};

TEST_F(EffectHostTest, SnapshotOfPassOneLeavesTheParticleEffectsOut) {
  // Which numbers a snapshot of pass 1 leaves out, per edition.
  struct Case {
    EditionId edition;
    std::vector<int> omitted;
  } cases[] = {{EditionId::Second, {6, 15, 34, 60, 61}}, {EditionId::First, {6, 15, 34}}};
  for (const Case& c : cases) {
    ScopedEdition edition(c.edition);
    for (int number = 1; number <= 74; ++number) {
      const bool omitted = std::find(c.omitted.begin(), c.omitted.end(), number) != c.omitted.end();
      EXPECT_EQ(CLayerDrawEffect::IsLeftOutOfSnapshot(number), omitted) << number;
    }
  }
  // 060 in a layer of the second edition: drawn in the scene's pass 0, not in a snapshot of pass 1
  CLayer layer;
  ASSERT_EQ(layer.CreateEffect(60, EffectArgs({0})), 0);
  EXPECT_EQ(DrawLayer(layer, 0).size(), 2u);
  EXPECT_TRUE(DrawLayer(layer, 1).empty());
  EXPECT_EQ(DrawLayer(layer, 2).size(), 2u);
  // 073 is drawn in every pass
  ASSERT_EQ(layer.CreateEffect(73, EffectArgs({0})), 0);
  EXPECT_EQ(DrawLayer(layer, 1).size(), 1u);
}

TEST_F(EffectHostTest, OnlyTheEffectsWithACameraOfTheirOwnAskForTheSceneCamera) {
  for (int number = -1; number <= 80; ++number)
    EXPECT_EQ(CLayerDrawEffect::SetsOwnCamera(number), number == 12 || number == 13 || number == 58) << number;
  CLayer layer;
  layer.CreateEffect(73, EffectArgs({}));
  EXPECT_FALSE(layer.Draw(rig_.Device(), 0));
}

// Stands in for 012, 013 and 058 in a layer: sets a camera of its own on the device, and answers what the
// host answers for those numbers.
class OwnCameraDraw : public ZelGame::CLayerDraw {
 public:
  explicit OwnCameraDraw(bool report) : report_(report) {
    camera_.Init(640, 480, 1.0f, 1000.0f);
    camera_.SetEye({100.0f, 50.0f, -300.0f});
  }
  bool Draw(const ZelGame::CEraseTransition&, const ZelGame::LayerDrawParam&, ZelSDK::CRenderDevice& device,
            int) override {
    device.SetCamera(camera_);
    return report_;
  }
  ZelSDK::CCamera camera_;

 private:
  bool report_;
};

TEST_F(EffectHostTest, AfterAnEffectWithItsOwnCameraTheSceneDrawsTheNextLayerUnderItsCamera) {
  // Layer 20 is drawn first (highest number first), then 073 in layer 10.
  for (const bool report : {true, false}) {
    ZelGame::CSceneAdvImpl scene;
    scene.m_camera.Reset();
    auto own = std::make_shared<OwnCameraDraw>(report);
    scene.LayerAt(20).Attach(ZelGame::kLayerEffect, own);
    ASSERT_EQ(scene.LayerAt(10).CreateEffect(73, EffectArgs({-1})), 0);
    rig_.Driver().TakeRecords();
    scene.DrawLayers(&rig_.Device(), 0);
    const auto records = rig_.Driver().TakeRecords();
    ASSERT_EQ(records.size(), 1u);
    const ZelSDK::Matrix scenes = scene.m_camera.GetCamera().GetViewMatrix();
    const ZelSDK::Matrix owns = own->camera_.GetViewMatrix();
    const ZelSDK::Matrix& expected = report ? scenes : owns;
    EXPECT_EQ(std::memcmp(&records[0].view, &expected, sizeof expected), 0) << "report " << report;
  }
}

TEST_F(EffectHostTest, TheLayersParametersDoNotReachTheEffect) {
  CLayer plain, moved;
  plain.CreateEffect(73, EffectArgs({-1}));
  moved.CreateEffect(73, EffectArgs({-1}));
  moved.Param().MoveTo(100.0f, -50.0f, 0);
  moved.Param().ScaleTo(2.0f, 0.5f, 0);
  moved.Param().RotateTo(0.0f, 0.0f, 1.0f, 1.0f, 0);
  moved.Param().SetAlpha(10, 0);
  moved.Param().SetRed(20, 0);
  moved.Transition().Begin(1, 30);
  for (int frame = 0; frame < 5; ++frame) {
    const auto a = DrawLayer(plain, 0), b = DrawLayer(moved, 0);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_TRUE(SameRecord(a[0], b[0])) << "frame " << frame;
    plain.Update();
    moved.Update();
  }
}

TEST_F(EffectHostTest, CreateKeepsNumberAndArgumentsAlsoWhenNothingIsCreated) {
  struct Case {
    int number;
    std::vector<int> args;
    bool created;
  } cases[] = {{73, {5}, true}, {12, {}, false}, {36, {1}, false}, {99, {1, 2}, false}, {0, {}, false},
               {-5, {3}, false}, {61, {1, 2, 3, 4, 5}, false}};
  for (const Case& c : cases) {
    CLayerDrawEffect host;
    EXPECT_EQ(host.Create(c.number, EffectArgs(c.args)), 0);
    EXPECT_EQ(host.GetEffect() != nullptr, c.created) << c.number;
    EXPECT_EQ(host.GetNumber(), c.number);
    ASSERT_EQ(host.GetArguments().GetValueCount(), int(c.args.size()));
    for (size_t i = 0; i < c.args.size(); ++i) EXPECT_EQ(host.GetArguments().GetNumber(int(i), -1), c.args[i]);
    if (!c.created) {
      rig_.Driver().TakeRecords();
      EXPECT_FALSE(host.Draw(ZelGame::CEraseTransition(), ZelGame::LayerDrawParam(), rig_.Device(), 0));
      EXPECT_TRUE(rig_.Driver().TakeRecords().empty());
    }
  }
}

TEST_F(EffectHostTest, AnEffectWithoutItsClassIsLoggedWithItsNumber) {
  // a lookup that finds no class, as for a number whose class is not built
  const auto noClass = [](ZelSDK::EditionId, int) -> ZelGame::EffectMaker { return nullptr; };
  CLayerDrawEffect host;
  host.Create(24, EffectArgs({}), noClass);
  EXPECT_EQ(host.GetEffect(), nullptr);
  EXPECT_EQ(host.GetNumber(), 24);
  EXPECT_TRUE(log_.HasPrefix("エフェクト 024 "));
  log_.lines.clear();
  host.Create(99, EffectArgs({}), noClass);  // no effect at all: nothing to say
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(EffectHostTest, SaveWritesNumberThenArgumentsAndLoadRebuildsThem) {
  // 015 with 17 arguments behind two values of the layer's own
  std::vector<int> args;
  for (int i = 0; i < 17; ++i) args.push_back(100 + i);
  CLayerDrawEffect host;
  host.Create(15, EffectArgs(args));
  ZelSDK::CDataTag record;
  record.SetName("layer");
  record.AddNumber(5);
  record.AddNumber(7);
  EXPECT_EQ(host.Save(record), 0);
  ASSERT_EQ(record.GetValueCount(), 2 + 18);
  EXPECT_EQ(record.GetNumber(2, 0), 15);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(record.GetNumber(3 + i, 0), 100 + i);

  CLayerDrawEffect restored;
  EXPECT_EQ(restored.Load(record, 2), 0);
  EXPECT_EQ(restored.GetNumber(), 15);
  ASSERT_EQ(restored.GetArguments().GetValueCount(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(restored.GetArguments().GetNumber(i, 0), 100 + i);

  // a number that names no effect is kept and saved again
  CLayerDrawEffect unknown;
  unknown.Create(250, EffectArgs({1, -2}));
  ZelSDK::CDataTag again;
  unknown.Save(again);
  CLayerDrawEffect back;
  back.Load(again, 0);
  EXPECT_EQ(back.GetNumber(), 250);
  EXPECT_EQ(back.GetArguments().GetNumber(1, 0), -2);

  // a record without the effect's values restores number 0; an index outside the record too
  CLayerDrawEffect empty;
  EXPECT_EQ(empty.Load(ZelSDK::CDataTag(), 50), 0);
  EXPECT_EQ(empty.GetNumber(), 0);
  EXPECT_EQ(empty.Load(record, INT32_MAX), 0);
  EXPECT_EQ(empty.Load(record, -3), 0);
  EXPECT_EQ(empty.GetNumber(), 0);
}

TEST_F(EffectHostTest, StringValuesOfARecordReadAsZero) {
  ZelSDK::CDataTag record;
  record.AddString("73");
  record.AddString("x");
  CLayerDrawEffect host;
  host.Load(record, 0);
  EXPECT_EQ(host.GetNumber(), 0);
  record = ZelSDK::CDataTag();
  record.AddNumber(73);
  record.AddString("x");
  host.Load(record, 0);
  ASSERT_NE(host.GetEffect(), nullptr);  // hold frame 0
  EXPECT_FALSE(log_.lines.empty());
  ZelSDK::CDataTag saved;
  host.Save(saved);  // the string is saved as it came
  std::string text;
  saved.GetString(text, 1, "");
  EXPECT_EQ(text, "x");
}

}  // namespace
