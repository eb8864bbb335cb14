// Standing characters: the definition file, the mesh, blinking, the mouth following a voice level, the
// draw modes and the files that define too little.
#include <gtest/gtest.h>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelRandom.h"
#include "LayerKindTestSupport.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayer.h"
#include "scene/adv/ZelLayerDrawStand.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

class StandDataTest : public LayerKindTest {};

TEST_F(StandDataTest, TheMeshCutsEyesAndMouthOutOfTheBodyInTheLayoutsOrder) {
  StandCharacter("std/s01");
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s01\\stand.txt"), 0);
  const CStandData& d = stand.Data();
  EXPECT_FLOAT_EQ(d.GetOffsetX(), 32);
  EXPECT_FLOAT_EQ(d.GetOffsetY(), 128);
  // Picture points of the 28 vertices: body (0,0)-(64,128), eye (24,20)-(40,28), mouth (24,60)-(40,68).
  const int points[28][2] = {{0, 0},   {64, 0},  {0, 20},  {24, 20}, {40, 20}, {64, 20}, {0, 28},
                             {24, 28}, {40, 28}, {64, 28}, {0, 60},  {24, 60}, {40, 60}, {64, 60},
                             {0, 68},  {24, 68}, {40, 68}, {64, 68}, {0, 128}, {64, 128}, {24, 20},
                             {40, 20}, {24, 28}, {40, 28}, {24, 60}, {40, 60}, {24, 68}, {40, 68}};
  const CStandData::StandVertex* v = d.GetVertices();
  for (int i = 0; i < 28; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(v[i].x, float(points[i][0]) - 32.0f);
    EXPECT_FLOAT_EQ(v[i].y, 128.0f - float(points[i][1]));
    EXPECT_FLOAT_EQ(v[i].u, float(points[i][0]) / 128.0f);
    EXPECT_FLOAT_EQ(v[i].v, float(points[i][1]) / 128.0f);
  }
  const uint16_t expected[54] = {0,  2,  1,  2,  1,  5,  2,  6,  3,  6,  3,  7,  4,  8,  5,  8,  5,  9,
                                 6,  10, 9,  10, 9,  13, 10, 14, 11, 14, 11, 15, 12, 16, 13, 16, 13, 17,
                                 14, 18, 17, 18, 17, 19, 20, 22, 21, 22, 21, 23, 24, 26, 25, 26, 25, 27};
  for (int i = 0; i < 54; ++i) EXPECT_EQ(CStandData::GetIndices()[i], expected[i]) << i;
  ASSERT_EQ(d.GetEyeCells().size(), 3u);
  EXPECT_FLOAT_EQ(d.GetEyeCells()[1].top, 8.0f / 128.0f);
  EXPECT_FLOAT_EQ(d.GetMouthCells()[2].right, 80.0f / 128.0f);

  // The layer stands the character on its pivot.
  CLayer layer;
  ASSERT_EQ(layer.CreateStand("std\\s01\\stand.txt"), 0);
  EXPECT_EQ(layer.GetKind(), kLayerStand);
  EXPECT_FLOAT_EQ(layer.Param().offsetX, 32);
  EXPECT_FLOAT_EQ(layer.Param().offsetY, 128);
}

TEST_F(StandDataTest, ABlinkShowsCellsOneTwoZeroForFourUpdatesEachAndTheNextComesLater) {
  StandCharacter("std/s01");
  ZelSDK::RandomSeed(1234);
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s01\\stand.txt"), 0);
  // Eyes open at first; the first blink comes 180 to 359 updates on.
  int first = -1;
  for (int t = 1; t <= 400 && first < 0; ++t) {
    stand.Update();
    if (stand.Data().GetEyeCell() != 0) first = t;
  }
  EXPECT_GE(first, 180);
  EXPECT_LE(first, 359);

  stand.StartBlink();
  std::vector<int> cells{stand.Data().GetEyeCell()};
  for (int t = 1; t < 12; ++t) {
    stand.Update();
    cells.push_back(stand.Data().GetEyeCell());
  }
  EXPECT_EQ(cells, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0}));
  int gap = 0;
  do {
    stand.Update();
    ++gap;
  } while (stand.Data().GetEyeCell() == 0 && gap < 1000);
  EXPECT_GE(gap, 180);
  EXPECT_LE(gap, 359);

  // Off: the eyes stay open whatever the wait; <EyeBlink> then does blink.
  stand.SetEyeAnimation(false);
  for (int t = 0; t < 1000; ++t) {
    stand.Update();
    ASSERT_EQ(stand.Data().GetEyeCell(), 0) << t;
  }
  stand.StartBlink();
  EXPECT_EQ(stand.Data().GetEyeCell(), 1);
}

TEST_F(StandDataTest, AFileThatTurnsBlinkingOffKeepsTheEyesOpenUntilEyeAnimOff) {
  StandCharacter("std/s02", "#eyepattern 1\n#drawmode 1\n");
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s02\\stand.txt"), 0);
  EXPECT_EQ(stand.Data().GetDrawMode(), 1);
  stand.StartBlink();  // the file said no
  for (int t = 0; t < 800; ++t) stand.Update();
  EXPECT_EQ(stand.Data().GetEyeCell(), 0);
  stand.SetEyeAnimation(false);  // clears the file's setting
  stand.StartBlink();
  EXPECT_EQ(stand.Data().GetEyeCell(), 1);
}

TEST_F(StandDataTest, TheMouthMovesWhileTheVoiceIsLoudAndRestsWhenItDrops) {
  StandCharacter("std/s01");
  ZelSDK::RandomSeed(7);
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s01\\stand.txt"), 0);
  float level = 80.0f;
  stand.Data().SetLevelSource([&level] { return level; });
  std::vector<int> seen(3, 0);
  int restRun = 0, longestRest = 0;
  for (int t = 0; t < 600; ++t) {
    stand.Update();
    const int cell = stand.Data().GetMouthCell();
    ++seen[size_t(cell)];
    restRun = cell == 0 ? restRun + 1 : 0;
    longestRest = std::max(longestRest, restRun);
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_LE(longestRest, 5);  // one closed item of at most 4 + 1 updates between patterns
  level = 60.0f;  // not above 60
  for (int t = 0; t < 30; ++t) stand.Update();
  for (int t = 0; t < 300; ++t) {
    stand.Update();
    ASSERT_EQ(stand.Data().GetMouthCell(), 0) << t;
  }
}

TEST_F(StandDataTest, DrawModeOneBelowFullAlphaShowsOnlyTheBodyQuad) {
  StandCharacter("std/s02", "#drawmode 1\n");
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s02\\stand.txt"), 0);
  stand.StartBlink();  // eye cell 1
  CEraseTransition none;
  LayerDrawParam p;
  p.x = 320;
  p.y = 0;
  p.offsetX = 32;
  p.offsetY = 128;
  const struct {
    uint8_t alpha;
    size_t draws;
  } rows[] = {{255, 2}, {128, 1}};
  for (const auto& r : rows) {
    p.colour = LayerDrawParam::PackColour(r.alpha, 255, 255, 255);
    driver_->draws.clear();
    device_.RenderBegin();
    Clear();
    stand.Draw(none, p, device_, 0);
    device_.RenderEnd();
    EXPECT_EQ(driver_->draws.size(), r.draws) << int(r.alpha);
    for (const auto& d : driver_->draws) EXPECT_EQ(d.VertexCount(), 4u);
  }
  // Full alpha: the eye part's quad carries cell 1's coordinates (green, rows 8 to 16).
  EXPECT_FLOAT_EQ(stand.Data().GetVertices()[20].v, 8.0f / 128.0f);
}

TEST_F(StandDataTest, TheFirstEditionDrawsTheEyesAndMouthOfEveryCellInOneCall) {
  StandCharacter("std/s02", "#drawmode 1\n");
  CEraseTransition none;
  LayerDrawParam p;
  p.x = 320;
  p.y = 0;
  p.offsetX = 32;
  p.offsetY = 128;
  // Pixels of a kind on the screen after drawing the character (eye and mouth cells 0: red, yellow).
  enum Kind { kRed, kYellow, kWhite };
  const auto count = [&](uint8_t alpha, Kind kind) {
    CLayerDrawStand stand;
    EXPECT_EQ(stand.LoadDefinition("std\\s02\\stand.txt"), 0);
    p.colour = LayerDrawParam::PackColour(alpha, 255, 255, 255);
    driver_->draws.clear();
    device_.RenderBegin();
    Clear();
    stand.Draw(none, p, device_, 0);
    device_.RenderEnd();
    if (ZelSDK::Edition().standDrawsIndexed) {
      EXPECT_TRUE(driver_->draws.empty());  // no immediate quads
    }
    int n = 0;
    for (uint32_t px : ReadBack()) {
      const int r = Red(px), g = Green(px), b = Blue(px);
      if ((kind == kRed && r > 40 && g < 10 && b < 10) || (kind == kYellow && r > 40 && g > 40 && b < 10) ||
          (kind == kWhite && r > 240 && g > 240 && b > 240))
        ++n;
    }
    return n;
  };
  EXPECT_EQ(count(255, kRed), 0);  // cell 0 is not drawn: the body's own eyes show
  EXPECT_GT(count(255, kWhite), 0);
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  EXPECT_GT(count(255, kRed), 0);
  EXPECT_GT(count(255, kYellow), 0);
  EXPECT_EQ(count(255, kWhite), 0);
  // Below full alpha the body alone: no cell colours.
  EXPECT_EQ(count(128, kRed) + count(128, kYellow), 0);
}

TEST_F(StandDataTest, ShortOrMisorderedFilesAreReadSafely) {
  // Cells before the picture, a cell index beyond 15, and a mouth with only its resting cell.
  std::vector<uint32_t> px(64 * 64, 0xFF808080u);
  Picture("std/s03/b.png", 64, 64, px);
  Text("std/s03/bad.txt",
       "#eye 0 0 0 8 8\n#filename b.png\n#std 0 0 32 64\n#eye 16 0 0 8 8\n#eye 0 32 0 40 8\n"
       "#voice 0 32 8 40 16\n#eyepos 4 4\n#voicepos 4 40\n#offset 16 64\n");
  CapturedLog log;
  CLayerDrawStand stand;
  ASSERT_EQ(stand.LoadDefinition("std\\s03\\bad.txt"), 0);
  EXPECT_EQ(stand.Data().GetEyeCells().size(), 1u);
  EXPECT_EQ(log.lines.size(), 2u);  // once for the order, once for the index
  // A blink shows cell 1, which the file did not define: the part shows the body's own pixels there.
  stand.StartBlink();
  CEraseTransition none;
  LayerDrawParam p;
  device_.RenderBegin();
  stand.Draw(none, p, device_, 0);
  device_.RenderEnd();
  const CStandData::StandVertex* v = stand.Data().GetVertices();
  EXPECT_FLOAT_EQ(v[20].u, 4.0f / 64.0f);
  EXPECT_FLOAT_EQ(v[20].v, 4.0f / 64.0f);
  EXPECT_FLOAT_EQ(v[23].u, 12.0f / 64.0f);

  // Corners at the ends of the int range: the part's size and the mesh's rows do not wrap.
  Text("std/s03/far.txt",
       "#filename b.png\n#std -2147483648 -2147483648 2147483647 2147483647\n"
       "#eye 0 -2147483648 -2147483648 2147483647 2147483647\n#eyepos 2147483647 2147483647\n");
  CLayerDrawStand far;
  ASSERT_EQ(far.LoadDefinition("std\\s03\\far.txt"), 0);
  EXPECT_FLOAT_EQ(far.Data().GetVertices()[23].x, float(4294967294.0));

  // A definition without readable picture leaves the layer empty.
  Text("std/s03/none.txt", "#filename missing.png\n#std 0 0 1 1\n");
  CLayer layer;
  EXPECT_EQ(layer.CreateStand("std\\s03\\none.txt"), 1);
  EXPECT_EQ(layer.GetKind(), kLayerEmpty);
}

TEST_F(StandDataTest, SaveAndLoadPerEdition) {
  StandCharacter("std/s01");
  for (ZelSDK::EditionId e : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(e);
    CLayerDrawStand stand;
    ASSERT_EQ(stand.LoadDefinition("std\\s01\\stand.txt"), 0);
    stand.SetEyeAnimation(false);
    ZelSDK::CDataTag tag;
    tag.AddNumber(99);  // what the layer record writes before the kind's values
    stand.Save(tag);
    CLayerDrawStand back;
    back.Load(tag, 1);
    EXPECT_EQ(back.GetDefinitionPath(), "std\\s01\\stand.txt");
    if (e == ZelSDK::EditionId::Second) {
      ASSERT_EQ(tag.GetValueCount(), 3);
      EXPECT_EQ(tag.GetNumber(2, -1), 0);
      EXPECT_FALSE(back.IsBlinkEnabled());
      EXPECT_FALSE(back.Data().IsBlinkEnabled());
    } else {
      EXPECT_EQ(tag.GetValueCount(), 2);
      EXPECT_TRUE(back.Data().IsBlinkEnabled());  // as the file sets it
    }
  }
}

}  // namespace
