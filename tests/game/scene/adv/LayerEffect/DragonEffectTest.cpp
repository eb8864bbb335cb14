// Effect 038, the dragon with motes rising from the points of an index map, on the recording driver with
// small maps written for the test: the points of each map value, the motes of the pre-run and of later
// frames, the pulsing line, the draws and their placement in both editions, and maps that give no points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect038.h"
#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace {

using namespace zeltest;
using ZelGame::CLayerDrawEffect038;
using ZelSDK::EditionId;
using Points = std::vector<CLayerDrawEffect038::Point>;

// An 8-bit picture of the rows (top row first), one palette index per pixel.
ZelSDK::CImageFileBMP IndexMap(const std::vector<std::vector<uint8_t>>& rows) {
  ZelSDK::CImageFileBMP map;
  map.Create(int(rows[0].size()), int(rows.size()), ZelSDK::P8_X8R8G8B8);
  std::shared_ptr<ZelSDK::ISurfaceBufferInfo> info;
  ZelSDK::CScopedImageLock lock(&map, info);
  for (size_t i = 0; i < rows.size(); ++i) std::copy(rows[i].begin(), rows[i].end(), info->GetRow(int(i)));
  return map;
}

struct Pixel {
  int column, row, value;
};
// A map of `height` rows of zeros, 8 pixels wide, with the given pixels set.
std::vector<std::vector<uint8_t>> Blank(int height, const std::vector<Pixel>& pixels) {
  std::vector<std::vector<uint8_t>> rows(size_t(height), std::vector<uint8_t>(8, 0));
  for (const Pixel& p : pixels) rows[size_t(p.row)][size_t(p.column)] = uint8_t(p.value);
  return rows;
}

const std::vector<std::vector<uint8_t>> kSmallMap = {{1, 0, 2}, {0, 1, 1}};

class DragonEffectTest : public EffectTraceTest {
 protected:
  void SetUp() override {
    WriteEffectPicture("adv\\effect\\038\\parts01.png", 256, 256);
    WriteEffectPicture("adv\\effect\\038\\Ryu.png", 160, 960);
    WriteEffectPicture("adv\\effect\\038\\ryu_type2.png", 160, 980);
    WriteEffectPicture("adv\\effect\\038\\ryu_line.png", 64, 98);
  }
  static void WriteMap(const char* file, const std::vector<std::vector<uint8_t>>& rows) {
    std::filesystem::create_directories("adv/effect/038");
    IndexMap(rows).Save(std::string("adv/effect/038/") + file);
  }
  static CLayerDrawEffect038* Dragon(const std::shared_ptr<ZelGame::ILayerDrawEffect>& e) {
    return static_cast<CLayerDrawEffect038*>(e.get());
  }
};

TEST_F(DragonEffectTest, MapPixelsBecomePointsOnAFourPixelGridUpToALimit) {
  // value 1 to the first set in both editions; the second set takes value 2, or in the first edition 0
  auto map = IndexMap(kSmallMap);
  struct Case {
    int secondValue;
    Points first, second;
  } cases[] = {
      {2, {{2, 958}, {6, 954}, {10, 954}}, {{10, 958}}},
      {0, {{2, 958}, {6, 954}, {10, 954}}, {{6, 958}, {2, 954}}},
  };
  for (const Case& c : cases) {
    Points first, second;
    CLayerDrawEffect038::ReadIndexMap(map, c.secondValue, "map", first, second);
    EXPECT_EQ(first, c.first) << c.secondValue;
    EXPECT_EQ(second, c.second) << c.secondValue;
  }
  EXPECT_TRUE(log_.lines.empty());
  // a map of zeros larger than a set may hold: the set stops at its limit, logged, and the other is empty
  const size_t wide = 16384, rows = CLayerDrawEffect038::kMaxPoints / wide + 1;
  auto zeros = IndexMap(std::vector<std::vector<uint8_t>>(rows, std::vector<uint8_t>(wide, 0)));
  Points first, second;
  CLayerDrawEffect038::ReadIndexMap(zeros, 0, "zeros", first, second);
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), CLayerDrawEffect038::kMaxPoints);
  EXPECT_EQ(second.back(), (CLayerDrawEffect038::Point{2 + 4 * int(wide - 1), 958 - 4 * int(rows - 2)}));
  EXPECT_EQ(log_.lines.size(), 1u);
}

TEST_F(DragonEffectTest, PreRunMotesOfBothEditions) {
  WriteMap("ball_mat.bmp", kSmallMap);
  // a mote every 3 frames in the first list, every 21 in the second, none gone yet: 80 updates in the
  // second edition, 40 in the first (whose second set is the map's zeros)
  struct Case {
    EditionId edition;
    size_t points1, points2, motes1, motes2;
  } cases[] = {
      {EditionId::Second, 3, 1, 27, 4},
      {EditionId::First, 3, 2, 14, 2},
  };
  for (const Case& c : cases) {
    ZelSDK::ScopedEdition edition(c.edition);
    ZelSDK::RandomSeed(38);
    auto effect = BuildEffect(38, EffectArgs({0}));
    ASSERT_TRUE(effect);
    const auto* dragon = Dragon(effect);
    EXPECT_EQ(dragon->FirstPoints().size(), c.points1);
    EXPECT_EQ(dragon->SecondPoints().size(), c.points2);
    EXPECT_EQ(dragon->FirstMotes().size(), c.motes1);
    EXPECT_EQ(dragon->SecondMotes().size(), c.motes2);
    const Points& points = dragon->FirstPoints();
    for (const ZelGame::DragonMote& m : dragon->FirstMotes()) {
      EXPECT_GE(m.position.z, 0.0f);
      EXPECT_LT(m.position.z, 100.0f);
      EXPECT_LE(std::abs(m.velocity.x), 0.02f);
      EXPECT_FLOAT_EQ(m.velocity.y, 0.3f);
      EXPECT_GE(m.alpha.duration, 120);
      EXPECT_LT(m.alpha.duration, 140);
      // it rose 0.3 a frame from one of the points
      const float age = float(m.alpha.elapsed);
      EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const CLayerDrawEffect038::Point& p) {
        return std::abs(m.position.y - 0.3f * age - float(p.y)) < 0.02f;
      }));
    }
  }
}

TEST_F(DragonEffectTest, VariantZeroMotesFadeInAndOutThenGo) {
  WriteMap("ball_mat.bmp", Blank(4, {{0, 0, 1}, {3, 2, 2}}));
  ZelSDK::RandomSeed(5);
  auto effect = BuildEffect(38, EffectArgs({0}));
  ASSERT_TRUE(effect);
  const auto* dragon = Dragon(effect);
  size_t fewest = SIZE_MAX, most = 0;
  for (int frame = 80; frame < 1200; ++frame) {
    effect->Update();
    for (const ZelGame::DragonMote& m : dragon->FirstMotes()) {
      // fade-ins from 0 to 255, fade-outs from 255 to 0, each 120 to 139 frames: 240 to 279 frames of life
      ASSERT_TRUE((m.alpha.start == 0 && m.alpha.end == 255) || (m.alpha.start == 255 && m.alpha.end == 0));
      ASSERT_LE(m.alpha.elapsed, m.alpha.duration);
      ASSERT_LT(m.position.y, 958.0f + 0.3f * 281.0f);
    }
    if (frame >= 400) {
      fewest = std::min(fewest, dragon->FirstMotes().size());
      most = std::max(most, dragon->FirstMotes().size());
    }
  }
  EXPECT_GE(fewest, 75u);
  EXPECT_LE(most, 96u);
}

TEST_F(DragonEffectTest, VariantOnePremadeMotesRiseUntilTheyPassTheTop) {
  // one point of the second set low on the map (row 99: y = 562) and one of the first near the top
  WriteMap("ball_mat2.bmp", Blank(100, {{1, 99, 2}, {0, 0, 1}}));
  ZelSDK::RandomSeed(7);
  auto effect = BuildEffect(38, EffectArgs({1}));
  ASSERT_TRUE(effect);
  const auto* dragon = Dragon(effect);
  // the 100 pre-made motes come first in the second list, 9 to 240 pixels above their point, then 24 more
  // from the 80 updates of the pre-run
  ASSERT_GE(dragon->SecondMotes().size(), 100u);
  float low = 1e9f, high = -1e9f;
  auto it = dragon->SecondMotes().begin();
  for (int i = 0; i < 100; ++i, ++it) {
    const float above = it->position.y - 562.0f - 24.0f;
    low = std::min(low, above);
    high = std::max(high, above);
    EXPECT_LE(std::abs(it->velocity.x), 0.06f);
  }
  EXPECT_GE(low, 9.0f - 0.05f);
  EXPECT_LE(high, 240.0f);
  EXPECT_LT(low, 40.0f);   // scattered up the body
  EXPECT_GT(high, 200.0f);
  // spawns: every 3 frames and every 6; no line picture in this variant
  EXPECT_EQ(dragon->SecondMotes().size(), 100u + 14u);
  for (int frame = 0; frame < 1500; ++frame) {
    effect->Update();
    for (const auto* list : {&dragon->FirstMotes(), &dragon->SecondMotes()})
      for (const ZelGame::DragonMote& m : *list) ASSERT_LE(m.position.y, 1000.0f + 0.31f);
  }
  // the first list's motes start at 958 and leave at 1000: 140 frames, one every 3
  EXPECT_NEAR(double(dragon->FirstMotes().size()), 140.0 / 3, 2.0);
  for (const auto& r : DrawFrame(*effect)) EXPECT_NE(r.textureName, "adv\\effect\\038\\ryu_line.png");
}

TEST_F(DragonEffectTest, DrawsInOrderAndPlacesThemByEdition) {
  WriteMap("ball_mat.bmp", kSmallMap);
  struct Case {
    EditionId edition;
    int arg;
    float y, scaleY, lineX, lineScaleX, lineScaleY;
  } cases[] = {
      {EditionId::Second, 0, 490.0f, 3.8664062f, 319.0f, 10.0f, 10.0f},
      // the first edition has variant 0 only and takes no value: any argument shows it
      {EditionId::First, 0, 480.0f, 3.7875f, 320.0f, 10.1f, 960.0f / 98.0f * 1.01f},
      {EditionId::First, 1, 480.0f, 3.7875f, 320.0f, 10.1f, 960.0f / 98.0f * 1.01f},
  };
  for (const Case& c : cases) {
    ZelSDK::ScopedEdition edition(c.edition);
    const std::string what = std::string(c.edition == EditionId::First ? "first" : "second") + " edition";
    ZelSDK::RandomSeed(38);
    auto effect = BuildEffect(38, EffectArgs({c.arg}));
    ASSERT_TRUE(effect) << what;
    const auto* dragon = Dragon(effect);
    const auto records = DrawFrame(*effect);
    std::vector<DecodedQuad> quads;
    for (const DrawRecord& r : records) {
      DecodedQuad q;
      ASSERT_TRUE(DecodeQuad(r, q)) << what;
      quads.push_back(q);
    }
    const size_t n1 = dragon->FirstMotes().size(), n2 = dragon->SecondMotes().size();
    ASSERT_EQ(quads.size(), 1 + n1 + 1 + 1 + n2) << what;
    ExpectCorners(quads[0], ExpectedCorners({320, c.y}, {85, 128}, 170, 256, {3.8023529f, c.scaleY}), what + " backdrop");
    EXPECT_EQ(quads[0].alpha, 255);
    auto mote = dragon->FirstMotes().begin();
    for (size_t i = 1; i <= n1; ++i, ++mote) {
      EXPECT_EQ(quads[i].texels.left, 200.0f);
      ExpectCorners(quads[i], ExpectedCorners({mote->position.x, mote->position.y}, {8, 8}, 16, 16, {0.4f, 0.4f}),
                    what + " mote");
      EXPECT_EQ(quads[i].alpha, mote->alpha.GetValue());
      EXPECT_NE(records[i].state.destBlend, records[0].state.destBlend) << what << ": motes are additive";
    }
    const DecodedQuad& line = quads[1 + n1];
    EXPECT_EQ(line.picture, "adv\\effect\\038\\ryu_line.png");
    ExpectCorners(line, ExpectedCorners({c.lineX, c.y}, {32, 49}, 64, 98, {c.lineScaleX, c.lineScaleY}), what + " line");
    EXPECT_EQ(line.alpha, dragon->Pulse().GetValue());
    EXPECT_NE(records[1 + n1].state.destBlend, records[0].state.destBlend) << what;
    const DecodedQuad& body = quads[2 + n1];
    EXPECT_EQ(body.picture, "adv\\effect\\038\\ryu.png");  // cached under its lower-case name
    ExpectCorners(body, ExpectedCorners({80, 480}, {80, 480}, 160, 960), what + " dragon");
    EXPECT_EQ(records[2 + n1].state.destBlend, records[0].state.destBlend) << what;
    std::string states;
    EXPECT_TRUE(rig_.StatesAreDefault(&states)) << what << states;
  }
}

TEST_F(DragonEffectTest, LinePulsesBetween255And76EveryHundredAndTwentyFrames) {
  WriteMap("ball_mat.bmp", kSmallMap);
  auto effect = BuildEffect(38, EffectArgs({0}));
  ASSERT_TRUE(effect);
  const auto* dragon = Dragon(effect);
  // after the 80 updates of the pre-run: 60 down to 76, then 20 of the way back up
  EXPECT_EQ(dragon->Pulse().start, 76);
  EXPECT_EQ(dragon->Pulse().elapsed, 20);
  std::vector<int> values;
  for (int i = 0; i < 240; ++i) {
    values.push_back(dragon->Pulse().GetValue());
    effect->Update();
  }
  EXPECT_EQ(*std::min_element(values.begin(), values.end()), 76);
  EXPECT_EQ(*std::max_element(values.begin(), values.end()), 255);
  for (size_t i = 0; i < 120; ++i) EXPECT_EQ(values[i], values[i + 120]) << i;
  EXPECT_EQ(values[40], 255);   // the top at 120 frames into its life
  EXPECT_EQ(values[100], 76);
}

TEST_F(DragonEffectTest, MapsThatGiveNoPointsSpawnNothing) {
  struct Case {
    const char* what;
    int kind;  // 0 no value 2, 1 a 24-bit map, 2 no map file, 3 bytes no reader takes
    bool logged;
  } cases[] = {
      {"a map without value 2", 0, false},
      {"a 24-bit map", 1, true},
      {"no map", 2, true},
      {"not a picture", 3, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("adv/effect/038/ball_mat.bmp");
    if (c.kind == 0) WriteMap("ball_mat.bmp", Blank(3, {{1, 1, 1}}));
    if (c.kind == 1) {
      ZelSDK::CImageFileBMP colour;
      colour.Create(8, 4, ZelSDK::R8G8B8);
      std::fill(colour.Data(), colour.Data() + colour.Size(), uint8_t(1));
      std::filesystem::create_directories("adv/effect/038");
      colour.Save("adv/effect/038/ball_mat.bmp");
    }
    if (c.kind == 3) WriteEffectPicture("adv\\effect\\038\\ball_mat.bmp", 4, 4);  // a PNG under the name
    log_.lines.clear();
    auto effect = BuildEffect(38, EffectArgs({0}));
    ASSERT_TRUE(effect) << c.what;
    const auto* dragon = Dragon(effect);
    for (int i = 0; i < 100; ++i) effect->Update();
    EXPECT_TRUE(dragon->SecondPoints().empty()) << c.what;
    EXPECT_TRUE(dragon->SecondMotes().empty()) << c.what;
    EXPECT_EQ(dragon->FirstMotes().empty(), c.kind != 0) << c.what;
    EXPECT_EQ(!log_.lines.empty(), c.logged) << c.what;
    // backdrop, line and dragon are drawn whatever the map
    EXPECT_EQ(Quads(*effect).size(), 3 + dragon->FirstMotes().size()) << c.what;
  }
}

TEST_F(DragonEffectTest, OtherVariantsLoadAndShowNothing) {
  WriteMap("ball_mat.bmp", kSmallMap);
  for (int variant : {-1, 2, 1000}) {
    auto effect = BuildEffect(38, EffectArgs({variant}));
    ASSERT_TRUE(effect) << variant;
    for (int i = 0; i < 50; ++i) effect->Update();
    EXPECT_TRUE(DrawFrame(*effect).empty()) << variant;
    EXPECT_TRUE(Dragon(effect)->FirstMotes().empty()) << variant;
  }
}

}  // namespace
