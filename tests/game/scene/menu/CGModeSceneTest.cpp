#include <gtest/gtest.h>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneCGMode.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace menutest;
using Scene = CSceneCGModeImpl;

namespace {

ZelSDK::GUIPoint CellPoint(int i) { return {220 + 97 * (i % 4) + 40, 89 + 77 * (i / 4) + 30}; }
constexpr ZelSDK::GUIPoint kPrevious{430, 450}, kClose{490, 450}, kNext{550, 450};

class CGMode : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/CGMode/bg.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/CGMode/parts01.png", 500, 510, 0xFF808080u);
    WritePicture(dir, "system/CGMode/face1.png", 160, 160, 0xFF800000u);
    WritePicture(dir, "system/CGMode/face3.png", 160, 160, 0xFF008000u);
    WritePicture(dir, "system/CGMode/thumbsayo_01.png", 400, 400, 0xFF202080u);
    WritePicture(dir, "cg/wide.png", 100, 60, 0xFF400000u);
    WritePicture(dir, "cg/back.png", 640, 480, 0xFF004000u);
    WritePicture(dir, "cg/face.png", 50, 40, 0xFF000040u);
    WritePicture(dir, "cg/v0.png", 640, 480, 0xFF111111u);
    WritePicture(dir, "cg/v3.png", 640, 480, 0xFF333333u);
    WritePicture(dir, "cg/v9.png", 640, 480, 0xFF999999u);
    // Picture 0: a background and a face over it; 1: 960x720 from a 100x60 picture; 2: variations 0, 3
    // and 9 (3 locked below).
    dir.Write("system/CGMode/thumb.txt",
              "#thumb 0 0\n#image 0 0 0 0 \"cg\\back.png\"\n#image 300 200 100 80 \"cg\\face.png\"\n"
              "#thumb 1 0\n#image 0 0 960 720 \"cg\\wide.png\"\n"
              "#thumb 2 0\n#image 0 0 0 0 \"cg\\v0.png\"\n#thumb 2 3\n#image 0 0 0 0 \"cg\\v3.png\"\n"
              "#thumb 2 9\n#image 0 0 0 0 \"cg\\v9.png\"\n");
  }
  Scene& Cg() { return ImplOf<Scene>(); }
  void Unlock(int tab, int picture, int variation) {
    app.GetSystemData().SetCGUnlocked(Scene::UnlockBit(tab, picture, variation));
  }
};

}  // namespace

TEST(CGModeNumbering, PagesAndThumbnailsPerTab) {
  const int counts[6] = {56, 46, 39, 44, 159, 157};
  for (int t = 0; t < 6; ++t) EXPECT_EQ(kCGModeTabs[t].count, counts[t]);
  EXPECT_EQ(Scene::PageCount(2), 3);
  EXPECT_EQ(Scene::ThumbnailsOnPage(2, 2), 7);
  EXPECT_EQ(Scene::ThumbnailsOnPage(2, 1), 16);
  EXPECT_EQ(Scene::PageCount(4), 10);
  EXPECT_EQ(Scene::ThumbnailsOnPage(4, 9), 15);
  EXPECT_EQ(Scene::ThumbnailsOnPage(0, 4), 0);
  EXPECT_EQ(Scene::UnlockBit(1, 2, 3), 2560 + 32 + 3);
}

// Tabs give their pages; a thumbnail is enabled by any of its variation bits; the last page of a
// 39-picture tab holds 7.
TEST_F(CGMode, TabsPagesAndThumbnails) {
  Unlock(0, 0, 5);
  Unlock(2, 33, 0);
  Start<CSceneCGMode>();
  EXPECT_EQ(Cg().GetPageGroup().GetCount(), 4);
  EXPECT_TRUE(Cg().GetThumbnail(0).IsEnabled());
  EXPECT_FALSE(Cg().GetThumbnail(1).IsEnabled());
  EXPECT_TRUE(Cg().GetThumbnail(1).IsVisible());
  auto drawn = Draw();
  EXPECT_EQ(drawn[1].texture, Texture("system\\CGMode\\face1.png"));
  EXPECT_EQ(drawn[1].x, 40);
  StopSounds();
  ClickAt({100, 150});  // tab 3
  EXPECT_EQ(Cg().GetTab(), 2);
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(Cg().GetPageGroup().GetCount(), 3);
  ClickAt({330, 70});  // page 3
  EXPECT_EQ(Cg().GetPage(), 2);
  EXPECT_TRUE(Cg().GetThumbnail(1).IsEnabled());  // picture 33
  // Seven cells: thumbnails 3 to 9 are in the manager and 10 to 18 are not.
  StopSounds();
  ClickAt(CellPoint(8));
  EXPECT_EQ(Cg().GetMode(), Scene::kThumbnails);
  EXPECT_FALSE(Playing(0));
  drawn = Draw();
  int frames = 0;
  for (const Drawn& d : drawn)
    if (SameRect(d.src, {400, 0, 500, 75})) ++frames;
  EXPECT_EQ(frames, 6);  // the six locked cells of seven
}

// The viewer composes the table's layers; the variation buttons show only toward unlocked variations;
// right click goes back to the thumbnails.
TEST_F(CGMode, ViewerLayersAndVariations) {
  Unlock(0, 0, 0);
  Unlock(0, 2, 0);
  Unlock(0, 2, 9);
  Start<CSceneCGMode>();
  ClickAt(CellPoint(0));
  ASSERT_EQ(Cg().GetMode(), Scene::kViewing);
  EXPECT_EQ(Cg().GetComposed().GetLayers().size(), 2u);
  EXPECT_EQ(Cg().GetComposed().GetWidth(), 640);
  EXPECT_FALSE(Cg().GetButton(1).IsVisible());
  EXPECT_FALSE(Cg().GetButton(3).IsVisible());
  EXPECT_TRUE(Cg().GetButton(2).IsVisible());
  auto drawn = Draw();
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].texture, Texture("cg\\back.png"));
  EXPECT_EQ(drawn[1].texture, Texture("cg\\face.png"));
  EXPECT_EQ(drawn[1].x, 300);
  EXPECT_FLOAT_EQ(drawn[1].scale.x, 2.0f);  // 50x40 drawn at 100x80
  EXPECT_FLOAT_EQ(drawn[1].scale.y, 2.0f);
  EXPECT_FLOAT_EQ(drawn[0].scale.x, 1.0f);
  EXPECT_TRUE(SameRect(drawn[2].src, {0, 480, 200, 510}));  // the control bar
  StopSounds();
  Frame(10, 10, false, true);
  EXPECT_EQ(Cg().GetMode(), Scene::kThumbnails);
  EXPECT_TRUE(Playing(1));
  EXPECT_FALSE(scene->IsFinished());

  ClickAt(CellPoint(2));
  EXPECT_EQ(Cg().GetVariation(), 0);
  EXPECT_TRUE(Cg().GetButton(3).IsVisible());
  EXPECT_FALSE(Cg().GetButton(1).IsVisible());
  ClickAt(kNext);
  EXPECT_EQ(Cg().GetVariation(), 9);  // 3 is locked
  EXPECT_EQ(Draw()[0].texture, Texture("cg\\v9.png"));
  EXPECT_FALSE(Cg().GetButton(3).IsVisible());
  EXPECT_TRUE(Cg().GetButton(1).IsVisible());
  ClickAt(kPrevious);
  EXPECT_EQ(Cg().GetVariation(), 0);
  ClickAt(kClose);
  EXPECT_EQ(Cg().GetMode(), Scene::kThumbnails);
  EXPECT_TRUE(Cg().GetComposed().GetLayers().empty());
}

// A click outside the bar hides the controls and the cursor; a larger picture follows the pointer while
// one of 640x480 stays put; Space shows the controls again.
TEST_F(CGMode, HiddenControlsAndScrolling) {
  Unlock(0, 0, 0);
  Unlock(0, 1, 0);
  Start<CSceneCGMode>();
  for (int picture : {1, 0}) {
    SCOPED_TRACE(picture);
    ClickAt(CellPoint(picture));
    ASSERT_EQ(Cg().GetMode(), Scene::kViewing);
    StopSounds();
    Click(100, 100);
    EXPECT_FALSE(Cg().AreControlsShown());
    EXPECT_TRUE(Playing(0));
    EXPECT_FALSE(Cg().GetButton(2).IsVisible());
    Frame(640, 480);
    const int64_t expectX = picture == 1 ? -320 : 0, expectY = picture == 1 ? -240 : 0;
    EXPECT_EQ(Cg().GetOffsetX(), expectX);
    EXPECT_EQ(Cg().GetOffsetY(), expectY);
    Frame(320, 0);
    EXPECT_EQ(Cg().GetOffsetX(), picture == 1 ? -160 : 0);
    EXPECT_EQ(Cg().GetOffsetY(), 0);
    Frame(2000, -50);  // clamped to the screen
    EXPECT_EQ(Cg().GetOffsetX(), expectX);
    Hold(32, true);
    Frame(2000, -50);
    Hold(32, false);
    EXPECT_TRUE(Cg().AreControlsShown());
    EXPECT_TRUE(Cg().GetButton(2).IsVisible());
    Frame(10, 10, false, true);
    Frame(10, 10);
    ASSERT_EQ(Cg().GetMode(), Scene::kThumbnails);
  }
  StopSounds();
  Frame(10, 10, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
}

// The table's checks: a variation outside 0 to 15 and an image before any thumb are skipped and logged;
// a layer whose picture did not load is not drawn; sizes beyond 32 bits are kept in 64.
TEST_F(CGMode, GalleryTableChecks) {
  dir.Write("cg.txt",
            "#image 0 0 10 10 \"cg\\face.png\"\n"
            "#thumb 5 16\n#image 0 0 10 10 \"cg\\face.png\"\n"
            "#thumb 5 -1\n"
            "#thumb 7 1\n#image 0 0 0 0 \"cg\\missing.png\"\n#image 2147483647 2147483647 2147483647 2147483647 "
            "\"cg\\face.png\"\n");
  zeltest::CapturedLog log;
  CCGGalleryTable table;
  ASSERT_EQ(table.Load("cg.txt"), 0);
  EXPECT_EQ(table.GetKeyCount(), 1u);
  EXPECT_EQ(table.Find(5, 16), nullptr);
  EXPECT_EQ(table.Find(7, 0)->size(), 0u);  // the list grew to variation 1 with an empty entry
  ASSERT_EQ(table.Find(7, 1)->size(), 2u);
  int skipped = 0;
  for (const auto& line : log.lines)
    if (line.path.find("ZelCGGalleryTable") != std::string::npos) ++skipped;
  EXPECT_EQ(skipped, 4);  // the early image, the two bad variations, the image after one of them
  CCGComposedPicture picture;
  picture.Load(table.Find(7, 1));
  EXPECT_EQ(picture.GetWidth(), int64_t{2147483647} * 2);
  EXPECT_EQ(picture.GetHeight(), int64_t{2147483647} * 2);
  driver->drawn.clear();
  picture.Draw(&app.GetRenderDevice(), 0, 0);
  ASSERT_EQ(driver->drawn.size(), 1u);  // the missing picture's layer is not drawn
  EXPECT_EQ(driver->drawn[0].texture, Texture("cg\\face.png"));
  EXPECT_EQ(table.Load("no-such-file.txt"), 1);
  EXPECT_EQ(table.GetKeyCount(), 0u);
}
