// The layer kinds' own values: the offsets each one sets, frame animations frame by frame, and the Save
// and Load of every kind that is carried in save data.
#include <gtest/gtest.h>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "LayerKindTestSupport.h"
#include "scene/adv/ZelAnimationPresets.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelLayerDrawAnimation.h"
#include "scene/adv/ZelLayerDrawBG.h"
#include "scene/adv/ZelLayerDrawBG2.h"
#include "scene/adv/ZelLayerDrawColor.h"
#include "scene/adv/ZelLayerDrawSnapShot.h"
#include "scene/adv/ZelLayerDrawSprite.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

class LayerKindsTest : public LayerKindTest {
 protected:
  // Has to run before a test creates or loads adv\sprite\a.txt. Animation 1 is there so that a
  // saved index of 1 can be told from the index 0 a new sprite starts with.
  void SpriteFile() {
    Flat("adv/sprite/a.png", 8, 8, 0xFFFFFFFFu);
    Text("adv/sprite/a.txt",
         "#filename a.png\n#rect 0 0 0 4 4\n"
         "#sprite 0 0 0 0 0 0\n#sprite 1 0 0 0 0 0\n#sprite 2 0 0 0 0 0\n"
         "#animation 0 0 2 1 1 loop 0\n#animation 1 1 2 2 1\n");
  }
};

TEST_F(LayerKindsTest, EachKindSetsItsOwnOffsetAndKeepsTheParameters) {
  Flat("adv/bg/tall.png", 64, 200, 0xFF102030u);
  SpriteFile();
  // One layer goes through all the kinds in turn, so each check also shows what the kind before it
  // left behind. The order of the Create calls therefore matters.
  CLayer layer;
  // Position and alpha are set before the first kind exists and are read back only after the
  // sprite, so they must outlive five Create calls.
  layer.Param().MoveTo(10, 20, 0);
  layer.Param().SetAlpha(100, 0);
  ASSERT_EQ(layer.CreateBG("adv\\bg\\tall.png"), 0);
  EXPECT_EQ(layer.GetKind(), kLayerBG);
  // The background's offset is the height of its picture, 200 here; the colour layer below does
  // the same with its own height, 70.
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 200);
  ASSERT_EQ(layer.CreateColor(50, 70, 1, 2, 3), 0);
  EXPECT_EQ(layer.GetKind(), kLayerColor);
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 70);
  ASSERT_EQ(layer.CreateBG2("adv\\bg\\tall.png"), 0);
  // The second background sets its offset to zero itself; without that the colour's 70 would still
  // stand in offsetY.
  EXPECT_FLOAT_EQ(layer.Param().offsetX, 0);
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 0);
  // Values other than zero, so that an animation that reset the offset would show. The sprite
  // after it does reset it, from 6 to 0.
  layer.Param().SetOffset(5, 6);
  ASSERT_EQ(layer.CreateAnimation(1, 2), 0);  // keeps the offset
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 6);
  ASSERT_EQ(layer.CreateSprite("adv\\sprite\\a.txt"), 0);
  EXPECT_EQ(layer.GetKind(), kLayerSprite);
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 0);
  EXPECT_FLOAT_EQ(layer.Param().GetDrawParam().x, 10);
  EXPECT_EQ(layer.Param().GetDrawParam().Alpha(), 100);

  // A failed load leaves the layer empty but present; its parameters still take commands.
  CapturedLog log;
  // The layer held a working sprite until here; a failed load does not fall back to it.
  EXPECT_EQ(layer.CreateBG("adv\\bg\\missing.png"), 1);
  EXPECT_EQ(layer.GetKind(), kLayerEmpty);
  EXPECT_FALSE(layer.Draw(device_, 0));
  EXPECT_EQ(layer.CreateAnimation(16, 0), 1);  // past the table
  EXPECT_EQ(layer.CreateAnimation(0, 3), 1);   // no such play mode
  EXPECT_EQ(layer.CreateAnimation(-1, 0), 1);
  EXPECT_EQ(layer.GetKind(), kLayerEmpty);
}

TEST_F(LayerKindsTest, PresetOneRunsTwentyFourFramesTwoPerPictureInEachMode) {
  // Indexed by the number of updates done: 24 updates at two per picture give pictures 0 to 11,
  // for example update 7 shows 7 / 2 = 3.
  const int expectedFrames[24] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
  const struct {
    // Mode 0 ends without a frame (-1), mode 1 holds the last picture and mode 2 starts over at
    // picture 0.
    int mode;
    int after;  // the frame once the 24 frames are over
  } modes[] = {{0, -1}, {1, 11}, {2, 0}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    CLayerDrawAnimation a;
    ASSERT_EQ(a.StartPreset(1, m.mode), 0);
    EXPECT_EQ(a.GetFrameTween().duration, 24);
    for (int t = 0; t < 24; ++t) {
      // The frame is read before the update, so picture 0 is seen at t = 0 and the loop ends with
      // exactly 24 updates done.
      EXPECT_EQ(a.GetFrame(), expectedFrames[t]) << t;
      a.Update();
    }
    EXPECT_EQ(a.GetFrame(), m.after);
    for (int t = 0; t < 3; ++t) a.Update();
    // In mode 2 the 27 updates are 3 into the second round, and 3 / 2 gives picture 1. The other
    // two modes must stay where they ended.
    EXPECT_EQ(a.GetFrame(), m.mode == 2 ? 1 : m.after);
  }
}

TEST_F(LayerKindsTest, AFrameAnimationLoadsEachPictureOnceAndResumesWhereItWasSaved) {
  const AnimationPreset& preset = kAnimationPresets[1];
  for (int f = 0; f <= preset.last; ++f) {
    char name[64];
    std::snprintf(name, sizeof name, preset.nameFormat, f);
    // The preset's names use backslashes, while Flat wants a path with '/' to create the folders.
    std::string path = name;
    for (char& c : path)
      if (c == '\\') c = '/';
    // A different grey for each picture: f = 3 gives 60, which is 0x3C, hence 0xFF3C3C3C. The
    // product has to stay below 256, or it would carry into the next channel.
    Flat(path, 16, 16, 0xFF000000u | uint32_t(f * 20) * 0x010101u);
  }
  CLayerDrawAnimation a;
  ASSERT_EQ(a.StartPreset(1, 2), 0);
  CEraseTransition none;
  LayerDrawParam p;
  // Seven is odd on purpose of the check: the saved count must be the 7 updates, since picture 3
  // alone would also fit 6.
  for (int t = 0; t < 7; ++t) a.Update();  // frame 3
  device_.RenderBegin();
  a.Draw(none, p, device_, 0);
  device_.RenderEnd();
  EXPECT_EQ(a.GetCurrentName(), "sec\\anm01\\00003.bmp");

  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);
    ZelSDK::CDataTag tag;
    a.Save(tag);
    // The order is first frame, end (one past the last picture), pictures per second, name format,
    // play mode and updates done. Both editions write the same six.
    ASSERT_EQ(tag.GetValueCount(), 6);
    EXPECT_EQ(tag.GetNumber(0, -1), 0);
    EXPECT_EQ(tag.GetNumber(1, -1), 12);
    EXPECT_EQ(tag.GetNumber(2, -1), 30);
    EXPECT_EQ(tag.GetNumber(4, -1), 2);
    EXPECT_EQ(tag.GetNumber(5, -1), 7);
    CLayerDrawAnimation back;
    ASSERT_EQ(back.Load(tag, 0), 0);
    EXPECT_EQ(back.GetFrame(), 3);
    // The duration of 24 is not among the saved values, so Load has to work it out again from the
    // 12 pictures and the rate of 30.
    EXPECT_EQ(back.GetFrameTween().duration, 24);
    EXPECT_EQ(back.GetFrameTween().end, 12);
    EXPECT_EQ(back.GetNameFormat(), preset.nameFormat);
  }
}

TEST_F(LayerKindsTest, ARestoredAnimationTakesOnlyASafeFormatAndARate) {
  // A format passes with a single %d, with or without a short width. Other conversions, a second
  // number, no number, a literal %% and a three-digit width are refused, as is a rate below 1.
  const struct {
    const char* format;
    int fps;
    bool ok;
  } rows[] = {{"sec\\x\\%05d.bmp", 30, true}, {"a%d.png", 1, true},   {"a%s.png", 30, false},
              {"a%d%d.png", 30, false},       {"%n%d", 30, false},    {"a.png", 30, false},
              {"a%05d.png", 0, false},        {"a%05d.png", -5, false}, {"a%%%d", 30, false},
              {"a%0123d", 30, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.format);
    // Built by hand in the order Save writes; only the rate and the format change from row to row.
    ZelSDK::CDataTag tag;
    tag.AddNumber(0);
    tag.AddNumber(10);
    tag.AddNumber(r.fps);
    tag.AddString(r.format);
    tag.AddNumber(1);
    tag.AddNumber(99999);  // beyond the duration: limited to it
    CapturedLog log;
    CLayerDrawAnimation a;
    EXPECT_EQ(a.Load(tag, 0), r.ok ? 0 : 1);
    // A refusal must leave a message in the log, and an accepted row must leave none.
    EXPECT_EQ(log.lines.empty(), r.ok);
    if (r.ok) {
      EXPECT_EQ(a.GetFrameTween().elapsed, a.GetFrameTween().duration);
    }
  }
}

TEST_F(LayerKindsTest, BackgroundColourAndSpriteValuesRoundTrip) {
  Flat("adv/bg/a.png", 32, 32, 0xFF112233u);
  SpriteFile();
  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);  // the same values in both editions
    {
      CLayerDrawBG bg;
      ASSERT_EQ(bg.LoadPicture("adv\\bg\\a.png"), 0);
      ZelSDK::CDataTag tag;
      bg.Save(tag);
      CLayerDrawBG back;
      back.Load(tag, 0);
      EXPECT_EQ(back.GetPicture().GetName(), "adv\\bg\\a.png");
      // The tag gives the name, but the width of 32 can only come from the picture, so Load has
      // read the file again.
      EXPECT_EQ(back.GetWidth(), 32);
    }
    {
      CLayerDrawBG2 bg2;
      ASSERT_EQ(bg2.LoadPicture("adv\\bg\\a.png"), 0);
      ZelSDK::CDataTag tag;
      bg2.Save(tag);
      CLayerDrawBG2 back;
      back.Load(tag, 0);
      EXPECT_TRUE(back.GetPicture().IsLoaded());
    }
    {
      // The constructor takes the size first and then the colour, whereas the saved values have
      // the colour first and then the size.
      CLayerDrawColor colour(100, 50, 10, 20, 30);
      ZelSDK::CDataTag tag;
      colour.Save(tag);
      ASSERT_EQ(tag.GetValueCount(), 5);
      EXPECT_EQ(tag.GetNumber(0, -1), 10);  // red first, though the colour is held blue first
      EXPECT_EQ(tag.GetNumber(1, -1), 20);
      EXPECT_EQ(tag.GetNumber(2, -1), 30);
      EXPECT_EQ(tag.GetNumber(3, -1), 100);
      EXPECT_EQ(tag.GetNumber(4, -1), 50);
      CLayerDrawColor back;
      back.Load(tag, 0);
      EXPECT_EQ(back.GetRed(), 10);
      EXPECT_EQ(back.GetBlue(), 30);
      EXPECT_EQ(back.GetHeight(), 50);
    }
  }
  // Sprites have a loop of their own because what comes back depends on the edition, unlike the
  // kinds above.
  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);
    CLayerDrawSprite sprite;
    ASSERT_EQ(sprite.LoadSprite("adv\\sprite\\a.txt"), 0);
    sprite.SetAnimation(1);
    ZelSDK::CDataTag tag;
    sprite.Save(tag);
    // Both editions write the animation index. They differ in Load: the second takes the 1 back,
    // the first comes back at animation 0.
    EXPECT_EQ(tag.GetNumber(1, -1), 1);
    CLayerDrawSprite back;
    back.Load(tag, 0);
    EXPECT_EQ(back.GetPath(), "adv\\sprite\\a.txt");
    EXPECT_EQ(back.GetSprite().GetAnimationIndex(), e == ZelSDK::EditionId::Second ? 1 : 0);
  }
}

TEST(LayerDrawSnapShotTest, OnlyTheSecondEditionWidensItsXScale) {
  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);
    CLayerDrawSnapShot shot;
    shot.SetPicture(nullptr, true);
    EXPECT_EQ(shot.IsWidened(), e == ZelSDK::EditionId::Second);
    // The same object is set again, so in the second edition this also shows that false clears the
    // widening set before.
    shot.SetPicture(nullptr, false);
    EXPECT_FALSE(shot.IsWidened());
  }
}

}  // namespace

namespace {

TEST_F(LayerKindsTest, TheFirstEditionNotesABackgroundBeyond1024PixelsAndDrawsIt) {
  // Only the width is beyond the limit here, and that alone must bring the message; the square
  // picture lies exactly on the limit in both directions.
  Flat("adv/bg/wide.png", 2048, 512, 0xFF2040C0u);
  Flat("adv/bg/square.png", 1024, 1024, 0xFF2040C0u);
  const std::string warning = "画像のおおきさが1024を超えてます adv\\bg\\wide.png";
  for (ZelSDK::EditionId edition : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition scoped(edition);
    const bool first = edition == ZelSDK::EditionId::First;
    // A new log for each edition, so the count after the wide picture holds that edition's
    // messages alone.
    CapturedLog log;
    CLayer square;
    ASSERT_EQ(square.CreateBG("adv\\bg\\square.png"), 0);
    EXPECT_TRUE(log.lines.empty());  // 1024 is no size beyond 1024
    CLayer layer;
    ASSERT_EQ(layer.CreateBG("adv\\bg\\wide.png"), 0);
    ASSERT_EQ(log.lines.size(), first ? 1u : 0u);
    if (first) {
      EXPECT_TRUE(log.Has("scene/adv/CLayerDrawBG", 48, warning));
    }
    // It draws all the same: the middle of the screen has its colour.
    device_.RenderBegin();
    // Wipes the frame of the edition before, whose blue would otherwise let the check pass without
    // a draw.
    Clear();
    layer.Draw(device_, 0);
    device_.RenderEnd();
    const std::vector<uint32_t> px = ReadBack();
    EXPECT_EQ(Blue(At(px, 320, 240)), 0xC0) << first;
  }
}

}  // namespace
