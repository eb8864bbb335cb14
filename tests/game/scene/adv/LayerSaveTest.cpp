// A layer's resume section for every kind: Save, Load into a new layer and Save again give the same
// values, the kinds that are not restored (snapshot, and any kind while it is being erased) come back
// empty, and a draw object that refuses its values leaves the layer empty.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Auxiliary/ZelDataFileParser.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "LayerKindTestSupport.h"
#include "scene/adv/ZelLayer.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

// Comparing the values as text also compares their number and order, and a failed comparison
// prints both sections.
std::vector<std::string> Texts(const ZelSDK::CDataTag& tag) {
  std::vector<std::string> out;
  for (int i = 0; i < tag.GetValueCount(); ++i) out.push_back(tag.GetValue(i).GetText());
  return out;
}

class LayerSaveTest : public LayerKindTest {
 protected:
  // The layer's section, and the section of a new layer loaded from it.
  void RoundTrip(const CLayer& layer, CLayer& loaded, ZelSDK::CDataTag& first, ZelSDK::CDataTag& second) {
    // The layer's own values start at index 1, with the kind first, so a value has to stand at
    // index 0 before Save appends and Load reads.
    first.AddNumber(1);
    layer.Save(first);
    loaded.Load(first);
    second.AddNumber(1);
    loaded.Save(second);
  }
};

TEST_F(LayerSaveTest, EveryRestoredKindComesBackWithItsValues) {
  Flat("adv/bg/a.png", 64, 48, 0xFF102030u);
  StandCharacter("std/a");
  Flat("adv/sprite/a.png", 8, 8, 0xFFFFFFFFu);
  Text("adv/sprite/a.txt", "#filename a.png\n#rect 0 0 0 4 4\n#sprite 0 0 0 0 0 0\n#animation 0 0 1 1 1 loop 0\n");
  // The frame animation has no pictures written for it: creating and restoring one must succeed
  // without them. The other files above are needed twice, by the first layer and by the loaded
  // one.
  const struct {
    const char* name;
    int kind;
    std::function<int(CLayer&)> make;
  } rows[] = {
      {"background", kLayerBG, [](CLayer& l) { return l.CreateBG("adv\\bg\\a.png"); }},
      {"standing character", kLayerStand, [](CLayer& l) { return l.CreateStand("std\\a\\stand.txt"); }},
      {"colour", kLayerColor, [](CLayer& l) { return l.CreateColor(50, 70, 1, 2, 3); }},
      {"sprite", kLayerSprite, [](CLayer& l) { return l.CreateSprite("adv\\sprite\\a.txt"); }},
      {"frame animation", kLayerAnimation, [](CLayer& l) { return l.CreateAnimation(1, 2); }},
      {"second background", kLayerBG2, [](CLayer& l) { return l.CreateBG2("adv\\bg\\a.png"); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CLayer layer;
    ASSERT_EQ(r.make(layer), 0);
    // Each duration is longer than the 7 updates below, so every one of these tracks is saved
    // halfway. A lost start value or elapsed count would then change the second section.
    layer.Param().MoveTo(100.5f, -20.25f, 60);
    layer.Param().ScaleTo(1.5f, 0.5f, 30);
    layer.Param().RotateTo(0.0f, 0.0f, 1.0f, 0.75f, 40);
    layer.Param().SetRed(50, 20);
    layer.Param().SetAlpha(80, 10);
    layer.Param().SetBlendMode(1);
    layer.BeginAfterimages(3, 4);
    for (int i = 0; i < 7; ++i) layer.Update();
    layer.SetVisible(false);
    CLayer loaded;
    ZelSDK::CDataTag first, second;
    RoundTrip(layer, loaded, first, second);
    EXPECT_EQ(loaded.GetKind(), r.kind);
    // Equal sections alone would not reveal a value that Save leaves out both times, so the checks
    // below look at the loaded layer itself.
    EXPECT_EQ(Texts(first), Texts(second));
    // The values common to all layers fill the indices below kFirstKindValue; anything beyond them
    // was written by the kind's draw object.
    EXPECT_GT(first.GetValueCount(), CLayer::kFirstKindValue);
    EXPECT_EQ(loaded.GetAge(), 7);
    EXPECT_FALSE(loaded.IsVisible());
    EXPECT_EQ(loaded.Param().x.elapsed, 7);
    EXPECT_FLOAT_EQ(loaded.Param().x.end, 100.5f);
    EXPECT_TRUE(loaded.GetAfterimages().empty());  // the afterimages already taken are not kept
    EXPECT_EQ(loaded.GetAfterimageCounter(), 7);
  }
}

TEST_F(LayerSaveTest, SnapshotsAndLayersBeingErasedComeBackEmpty) {
  auto texture = std::make_shared<ZelSDK::CTextuerTemporary>();
  ASSERT_EQ(texture->CreateRenderTarget(64, 64, 2), 0);
  CLayer shot;
  ASSERT_EQ(shot.CreateSnapShot(texture, false), 0);
  CLayer erased;
  ASSERT_EQ(erased.CreateColor(10, 10, 255, 0, 0), 0);
  // No update follows, so the fade of 60 is still running when the layer is saved.
  erased.Transition().Begin(CEraseTransition::kFade, 60);
  for (CLayer* layer : {&shot, &erased}) {
    CLayer loaded;
    ZelSDK::CDataTag first, second;
    RoundTrip(*layer, loaded, first, second);
    EXPECT_EQ(loaded.GetKind(), kLayerEmpty);
    EXPECT_EQ(loaded.GetDraw(), nullptr);
    // The section stops where a kind's own values would begin, so nothing of the snapshot or the
    // colour is written.
    EXPECT_EQ(first.GetValueCount(), CLayer::kFirstKindValue);
    // Index 1 holds the kind, and 0 is the empty one.
    EXPECT_EQ(second.GetValue(1).GetText(), "0");
  }
}

TEST_F(LayerSaveTest, AKindThatRefusesItsValuesLeavesTheLayerEmpty) {
  CapturedLog log;
  ZelSDK::CDataTag tag;
  tag.AddNumber(1);
  tag.AddNumber(kLayerAnimation);
  // Fills the common values with zeros, so that the next number added lands at kFirstKindValue,
  // where the draw object's values begin.
  for (int i = 2; i < CLayer::kFirstKindValue; ++i) tag.AddNumber(0);
  // First frame 0, end 1, rate 0.
  for (int v : {0, 1, 0}) tag.AddNumber(v);  // an animation of 0 frames per second
  CLayer layer;
  layer.Load(tag);
  // The section names an animation, yet the layer must not keep that kind without a draw object to
  // go with it.
  EXPECT_EQ(layer.GetKind(), kLayerEmpty);
  EXPECT_EQ(layer.GetDraw(), nullptr);
}

}  // namespace
