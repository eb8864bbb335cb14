#include <gtest/gtest.h>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneCharaData.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelSystemData.h"

using namespace ZelGame;
using namespace menutest;

namespace {

class CharaData : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/CharaData/bg.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/CharaData/parts01.png", 500, 500, 0xFF808080u);
    WritePicture(dir, "system/CharaData/parts02.png", 1000, 700, 0xFF8080C0u);
    for (const char* page : {"001", "041", "042", "201", "202", "203", "204"})
      WritePicture(dir, std::string("system/CharaData/") + page + ".bmp", 640, 480, 0xFF204020u);
  }
  CSceneCharaDataImpl& List() { return ImplOf<CSceneCharaDataImpl>(); }
  CSceneCharaData2Impl& Pages() { return ImplOf<CSceneCharaData2Impl>(); }
  CSceneCharaDataOutput ListResult() { return dynamic_cast<CSceneCharaDataOutput&>(*Output()); }
};

}  // namespace

// The 39 rows at their places on two tabs; a locked entry is drawn locked and cannot be clicked; the
// tab switch plays sound 0; an unlocked entry gives its character.
TEST_F(CharaData, ListTabsLockedEntriesAndChoice) {
  EXPECT_EQ(CSceneCharaDataImpl::EntryPosition(0).x, 33);
  EXPECT_EQ(CSceneCharaDataImpl::EntryPosition(8).x, 243);
  EXPECT_EQ(CSceneCharaDataImpl::EntryPosition(8).y, 89 + 49);
  EXPECT_EQ(CSceneCharaDataImpl::EntryPosition(38).x, 453);
  EXPECT_EQ(CSceneCharaDataImpl::EntryPosition(38).y, 89 + 49 * 4);
  app.GetSystemData().SetCharaPageUnlocked(4, 0);
  app.GetSystemData().SetCharaPageUnlocked(21, 0);
  Start<CSceneCharaData>(std::make_shared<CSceneCharaDataInput>(0));
  EXPECT_EQ(List().GetTab(), 0);
  EXPECT_TRUE(List().GetEntry(4).IsEnabled());
  EXPECT_FALSE(List().GetEntry(3).IsEnabled());
  EXPECT_TRUE(List().GetEntry(3).IsVisible());
  EXPECT_FALSE(List().GetEntry(21).IsVisible());
  auto drawn = Draw();
  const Drawn* locked = At(drawn, 33, 89 + 49 * 3);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(SameRect(locked->src, {0, 400, 42, 442}));
  ASSERT_NE(At(drawn, 83, 89 + 49 * 3 + 8), nullptr);  // the locked mark beside it
  const Drawn* name = At(drawn, 33, 89 + 49 * 4);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->texture, Texture("system\\CharaData\\parts02.png"));
  EXPECT_TRUE(SameRect(name->src, {0, 150, 145, 192}));
  StopSounds();
  ClickAt({60, 89 + 49 * 3 + 10});  // locked
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_FALSE(Playing(0));
  ClickAt({480, 60});  // tab 2
  EXPECT_EQ(List().GetTab(), 1);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(List().GetEntry(21).IsEnabled());
  EXPECT_FALSE(List().GetEntry(4).IsVisible());
  StopSounds();
  ClickAt({60, 89 + 49 + 10});  // character 21
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(ListResult().page, 21);
  EXPECT_FALSE(ListResult().back);
}

// Character 20's label pair by chapter flags 3 and 2; a list opened for a character of the second tab
// shows that tab; back gives the selected character.
TEST_F(CharaData, CharacterTwentyVariantsAndTheSecondTab) {
  app.GetSystemData().SetCharaPageUnlocked(20, 0);
  struct Case {
    std::vector<int> flags;
    ZelSDK::Rect label;
  };
  const Case cases[] = {{{}, {0, 350, 180, 392}}, {{2}, {350, 600, 475, 642}}, {{2, 3}, {350, 650, 475, 692}}};
  for (const Case& c : cases) {
    for (int f : c.flags) app.GetSystemData().SetChapterFlag(f);
    Start<CSceneCharaData>(std::make_shared<CSceneCharaDataInput>(20));
    EXPECT_EQ(List().GetTab(), 1);
    const auto drawn = Draw();
    const Drawn* label = At(drawn, 33, 89);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(SameRect(label->src, c.label));
  }
  StopSounds();
  Frame(10, 10, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(ListResult().page, 20);
  EXPECT_TRUE(ListResult().back);
}

// The arrows lead to the nearest unlocked page and hide at the ends; the indicator shows page and count.
TEST_F(CharaData, PagesArrowsAndIndicator) {
  ASSERT_EQ(GetCharaPageCount(20), 4);
  for (int page : {0, 2, 3}) app.GetSystemData().SetCharaPageUnlocked(20, page);
  Start<CSceneCharaData2>(std::make_shared<CSceneCharaData2Input>(20));
  EXPECT_EQ(Pages().GetPage(), 0);
  EXPECT_FALSE(Pages().GetArrow(1).IsVisible());
  EXPECT_TRUE(Pages().GetArrow(2).IsEnabled());
  auto drawn = Draw();
  EXPECT_EQ(drawn[0].texture, Texture("system\\CharaData\\201.bmp"));
  const Drawn* page = At(drawn, 512, 136);
  const Drawn* count = At(drawn, 534, 136);
  ASSERT_TRUE(page && count && At(drawn, 523, 136));
  EXPECT_TRUE(SameRect(page->src, {125, 150, 150, 175}));
  EXPECT_TRUE(SameRect(count->src, {200, 150, 225, 175}));
  StopSounds();
  ClickAt({565, 148});
  EXPECT_EQ(Pages().GetPage(), 2);  // page 1 is locked
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(Draw()[0].texture, Texture("system\\CharaData\\203.bmp"));
  EXPECT_TRUE(Pages().GetArrow(1).IsEnabled());
  ClickAt({565, 148});
  EXPECT_EQ(Pages().GetPage(), 3);
  EXPECT_FALSE(Pages().GetArrow(2).IsVisible());  // the last page
  ClickAt({505, 148});
  EXPECT_EQ(Pages().GetPage(), 2);
  Frame(10, 10, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(dynamic_cast<CSceneCharaData2Output&>(*Output()).page, 20);
}

// A later page that is locked leaves the arrow shown but disabled; one page shows no arrows, no
// indicator; a character outside the table has no pages.
TEST_F(CharaData, SinglePagesAndLockedLaterPages) {
  app.GetSystemData().SetCharaPageUnlocked(4, 0);
  Start<CSceneCharaData2>(std::make_shared<CSceneCharaData2Input>(4));
  EXPECT_TRUE(Pages().GetArrow(2).IsVisible());
  EXPECT_FALSE(Pages().GetArrow(2).IsEnabled());
  for (int character : {0, 77, -1}) {
    SCOPED_TRACE(character);
    Start<CSceneCharaData2>(std::make_shared<CSceneCharaData2Input>(character));
    EXPECT_FALSE(Pages().GetArrow(1).IsVisible());
    EXPECT_FALSE(Pages().GetArrow(2).IsVisible());
    const auto drawn = Draw();
    EXPECT_EQ(At(drawn, 523, 136), nullptr);
  }
}
