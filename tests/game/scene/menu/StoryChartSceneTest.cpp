/*
 * Checks a chart of 28 story nodes, from its lookup functions up to the running scene. Two plain
 * tests compare icon kinds, hit shapes and the piece table with fixed values and need no
 * application. The fixture tests set chapter flags, start the scene, drive the pointer frame by
 * frame, and read the effect from node states, the list of draws and the sounds. The scene's
 * output then names the picked node and tells a choice from going back.
 */
#include <gtest/gtest.h>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneStoryChart.h"
#include "scene/menu/ZelStoryChartPieces.h"

using namespace ZelGame;
using namespace menutest;
using Look = StoryChart_ButtonListener;

namespace {

class StoryChart : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/StoryChart/bg.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/StoryChart/parts01.png", 640, 500, 0xFF808080u);
    // Caption pictures count from 1 while nodes count from 0, so node 1 shows text02.png.
    WriteNumberedPictures(dir, "system/StoryChart/text%02d.png", 1, 28, 200, 40);
  }
  CSceneStoryChartImpl& Chart() { return ImplOf<CSceneStoryChartImpl>(); }
  // Returns a copy. The output must not be null, and the reference cast throws std::bad_cast if it
  // is of another type.
  CSceneStoryChartOutput Result() { return dynamic_cast<CSceneStoryChartOutput&>(*Output()); }
};

}  // namespace

TEST(StoryChartLooks, IconKindsAndHitShapesFollowTheNodeNumber) {
  // Indexed by node number. Kinds repeat, for example nodes 4, 10 and 14 share kind 5.
  const int kinds[28] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 3, 5, 8, 9, 11, 5, 6, 8, 9, 10, 11, 6, 7, 8, 9, 11, 12, 11, 12};
  for (int node = 0; node < 28; ++node) EXPECT_EQ(Look::IconKind(node), kinds[node]) << node;
  EXPECT_TRUE(SameRect(Look::IconRect(3, true), {0, 350, 50, 400}));
  EXPECT_TRUE(SameRect(Look::IconRect(10, false), {250, 450, 300, 500}));
  EXPECT_TRUE(SameRect(Look::IconRect(12, true), {400, 400, 450, 450}));
  EXPECT_EQ(Look::HitShape(0), Look::kSquare);
  EXPECT_EQ(Look::HitShape(7), Look::kSmallSquare);
  EXPECT_EQ(Look::HitShape(13), Look::kCircle);
  EXPECT_EQ(Look::HitShape(2), Look::kDiamond);
  struct Case {
    Look::Shape shape;
    int x, y;
    bool hit;
  };
  // Offsets are from the node's centre. The squares are half-open: -15 to 14, and -11 to 10 for
  // the small one. The circle takes (9, 9), about 12.7 away, but not (14, 0). The diamond takes
  // (18, 0) but not (9, 9), though both sum to 18, so that sum alone does not decide a hit.
  const Case cases[] = {
      {Look::kSquare, -15, -15, true},     {Look::kSquare, 14, 14, true},      {Look::kSquare, 15, 0, false},
      {Look::kSmallSquare, 10, 10, true},  {Look::kSmallSquare, -11, -11, true}, {Look::kSmallSquare, 11, 0, false},
      {Look::kCircle, 13, 0, true},        {Look::kCircle, 14, 0, false},      {Look::kCircle, 9, 9, true},
      {Look::kDiamond, 18, 0, true},       {Look::kDiamond, 0, -18, true},     {Look::kDiamond, 19, 0, false},
      {Look::kDiamond, 9, 8, true},        {Look::kDiamond, 9, 9, false},      {Look::kDiamond, -9, -8, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Look::InShape(c.shape, c.x, c.y), c.hit) << c.shape << " " << c.x << "," << c.y;
}

TEST(StoryChartLooks, PieceTableStartsWithNodeZerosPieceAndNamesChartNodes) {
  size_t count = 0;
  const StoryChartPiece* pieces = GetStoryChartPieces(count);
  // Stops the test on an empty table, since the next lines read entry 0.
  ASSERT_GT(count, 0u);
  EXPECT_EQ(pieces[0].node, 0);
  EXPECT_EQ(pieces[0].flag, 1);
  EXPECT_EQ(pieces[0].reachedX, 74);
  EXPECT_EQ(pieces[0].reachedY, 210);
  EXPECT_EQ(pieces[0].plainX, 67);
  EXPECT_EQ(pieces[0].plainY, 200);
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(pieces[i].flagTable == 1 || pieces[i].flagTable == 2);
    EXPECT_TRUE(pieces[i].flag >= 0 && pieces[i].flag < 28);
    EXPECT_TRUE(pieces[i].node >= 0 && pieces[i].node < 28);
    // The parts picture is 640 by 500, which sets these two limits.
    EXPECT_LE(pieces[i].reached.right, 640);
    EXPECT_LE(pieces[i].plain.bottom, 500);
  }
}

// Nodes by the second chapter flag table; a node's pieces in their reached or plain form; the caption
// while hovering.
TEST_F(StoryChart, NodesPiecesAndCaptions) {
  app.GetSystemData().SetChapterFlag2(0);
  app.GetSystemData().SetChapterFlag2(1);
  app.GetSystemData().SetChapterFlag(2);  // the first table does not show nodes here
  Start<CSceneStoryChart>();
  EXPECT_TRUE(Chart().GetNode(0).IsVisible());
  EXPECT_TRUE(Chart().GetNode(1).IsEnabled());
  EXPECT_FALSE(Chart().GetNode(2).IsVisible());
  EXPECT_FALSE(Chart().GetNode(2).IsEnabled());
  const auto* parts = Texture("system\\StoryChart\\parts01.png");
  auto drawn = Draw();
  // Background, node 0's piece (reached: node 1 is read) and icon, node 1's piece (plain) and icon, back.
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(drawn[1].texture, parts);
  // The reached position from the piece table; the plain form would stand at (67, 200).
  EXPECT_EQ(drawn[1].x, 74);
  EXPECT_EQ(drawn[1].y, 210);
  EXPECT_TRUE(SameRect(drawn[2].src, Look::IconRect(0, false)));
  EXPECT_EQ(drawn[2].x, 65);  // the node centre, with the icon's hot spot at its middle
  EXPECT_EQ(drawn[3].x, 145);  // node 1's piece toward node 2, plain
  EXPECT_EQ(drawn[3].y, 200);
  Frame(140, 218);
  Frame(143, 220);
  EXPECT_TRUE(Chart().GetCaption().GetTextuerBuffer() != nullptr);
  drawn = Draw();
  // Index 4 is still node 1's icon, because the caption is drawn last and shifts nothing before
  // it.
  EXPECT_TRUE(SameRect(drawn[4].src, Look::IconRect(1, true)));
  EXPECT_EQ(drawn.back().texture, Texture("system\\StoryChart\\text02.png"));
  EXPECT_EQ(drawn.back().x, 25);
  EXPECT_EQ(drawn.back().y, 292);
  Frame(300, 450);
  EXPECT_TRUE(Chart().GetCaption().GetTextuerBuffer() == nullptr);
}

// A node opens the question (sound 0 for ids 3 to 22, none from 23); no and a right click close it; yes
// finishes silently with the node; the music fades in GetOutput.
TEST_F(StoryChart, QuestionNoRightClickAndYes) {
  for (int node : {0, 11}) app.GetSystemData().SetChapterFlag2(node);
  Start<CSceneStoryChart>();
  // Silences anything still sounding from the opening, so that sound 0 below can only come from
  // the click.
  StopSounds();
  Frame(64, 219);
  Click(65, 220);
  EXPECT_EQ(Chart().GetState(), CSceneStoryChartImpl::kAsking);
  // This is an id, not a node number: node 0 gives 3 and node 11 gives 23, so no fixed offset
  // links them.
  EXPECT_EQ(Chart().GetChosen(), 3);
  EXPECT_TRUE(Playing(0));
  // Over the chart: the dimming, the question box and the two buttons.
  const auto drawn = Draw();
  // Guards the unsigned subtractions below: with three draws, size() - 4 would wrap to a huge
  // index.
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[drawn.size() - 4].texture, nullptr);
  EXPECT_EQ(drawn[drawn.size() - 4].alpha, 128);
  EXPECT_TRUE(SameRect(drawn[drawn.size() - 3].src, {200, 0, 424, 128}));
  Frame(350, 265);
  Click(350, 266);  // no
  EXPECT_EQ(Chart().GetState(), CSceneStoryChartImpl::kBrowsing);
  EXPECT_EQ(Chart().GetChosen(), -1);
  EXPECT_FALSE(scene->IsFinished());
  // Node 11 has id 23: no sound. A right click closes the question only.
  StopSounds();
  Frame(422, 53);
  Click(423, 54);
  EXPECT_EQ(Chart().GetChosen(), 23);
  EXPECT_FALSE(Playing(0));
  Frame(10, 10, false, true);
  EXPECT_EQ(Chart().GetState(), CSceneStoryChartImpl::kBrowsing);
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  // Lets the right button up before the node is clicked again.
  Frame(10, 10);
  // Sound 1 from the right click would otherwise still count when yes is checked for silence.
  StopSounds();
  Frame(422, 53);
  Click(423, 54);
  Frame(250, 265);
  Click(250, 266);  // yes
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_FALSE(Playing(0));
  EXPECT_FALSE(Playing(1));
  // The music starts only after the scene has finished, so the fade checked below must come from
  // fetching the output.
  app.GetBGMChannel().Play(9, 0, true);
  MusicTicks(1);
  const CSceneStoryChartOutput result = Result();
  // The output carries the node number again, not the id 23.
  EXPECT_EQ(result.entry, 11);
  EXPECT_TRUE(result.chosen);
  MusicTicks(31);
  EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav out 0.50"});
}

TEST_F(StoryChart, NothingReadShowsOnlyBackAndBackIsNotChosen) {
  Start<CSceneStoryChart>();
  for (int i = 0; i < 28; ++i) EXPECT_FALSE(Chart().GetNode(i).IsVisible()) << i;
  EXPECT_EQ(Draw().size(), 2u);  // background and back
  StopSounds();
  Frame(500, 410);
  Click(500, 412);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  const CSceneStoryChartOutput result = Result();
  // 0 is a valid node number too, so the chosen flag is what marks this as going back.
  EXPECT_EQ(result.entry, 0);
  EXPECT_FALSE(result.chosen);
}
