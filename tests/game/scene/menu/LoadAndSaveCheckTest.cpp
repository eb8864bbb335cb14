#include <gtest/gtest.h>

#include <filesystem>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/SlotSceneSupport.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneLoad.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneSave.h"
#include "scene/menu/ZelSceneSaveCheck.h"
#include "shell/ZelSceneManager.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

// The main scene a save is made over: it has a state to save.
class StateScene : public CSceneBase {
 public:
  int Start(const std::shared_ptr<CSceneInputBase>&) override { return 0; }
  int Save(std::vector<unsigned char>& bytes) override {
    bytes.assign({'s', 't', 'a', 't', 'e'});
    return 0;
  }
};

class SlotFiles : public SlotSceneTest {
 protected:
  void SetUp() override {
    SlotSceneTest::SetUp();
    CSceneManager& manager = app.GetSceneManager();
    manager.SetFactory([](int) { return std::make_shared<StateScene>(); });
    manager.Start(&app);
    manager.ChangeScene(1, std::make_shared<CSceneAdvInput>(10), 0);
    app.GetStoryProgress().SetPosition(10);
  }
  bool Exists(const char* relative) { return std::filesystem::exists(dir.path() / relative); }
};

}  // namespace

TEST_F(SlotFiles, ASaveInTheSceneWritesItsFilesAndBothScenesShowItAfterTheIndexIsReadAgain) {
  SetLocalTimeSource([] {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 31, t.tm_hour = 9, t.tm_min = 5;
    return t;
  });
  app.GetSystemData().SetSaveListPage(25);
  Start<CSceneSave>(std::make_shared<CSceneSaveInput>("first", -1));
  auto& save = ImplOf<CSceneSaveImpl>();
  ClickSlot(5);  // page 1, item 5: slot 25, empty
  for (const char* file : {"data/thumb025.dat", "data/resume025.dat", "data/SaveData025.dat", "data/comm.dat"})
    EXPECT_TRUE(Exists(file)) << file;
  EXPECT_EQ(dir.Read("data/resume025.dat"), "state");
  ASSERT_TRUE(save.GetItemLook(5)->HasThumbnail());
  std::weak_ptr<ZelSDK::ITextuerBuffer> old = save.GetItemLook(5)->GetThumbnail().GetTextuerBuffer();
  ASSERT_FALSE(old.expired());
  // Saving over it asks, then shows the new thumbnail file: the old picture is let go of first, so the
  // texture cache reads the file again.
  ClickSlot(5);
  ClickButton(245, 230);
  EXPECT_TRUE(old.expired());
  EXPECT_NE(save.GetItemLook(5)->GetThumbnail().GetTextuerBuffer(), nullptr);
  // A typed comment, with a quote and a lone lead byte at its end.
  ClickButton(340, 430);
  ClearComment();
  for (unsigned char b : std::string("a \"b\"\x82")) input->chars->callback(b);
  Frame(-100, -100);
  Key(13);
  ClickButton(480, 400);
  Output();
  // Another slot beside it, written by the shell, and the index written out.
  app.GetSaveIndex().SetChapter(26, 4);
  app.GetSaveIndex().SetResume(26, 3);
  app.GetSaveIndex().SetComment(26, "neighbour");
  ASSERT_EQ(app.GetSaveIndex().Save(), 0);

  // A new program reads the index again: both scenes show the slot.
  ASSERT_EQ(app.GetSaveIndex().Load(), 0);
  EXPECT_EQ(app.GetSaveIndex().Get(25).comment, "a \x81\x68" "b\x81\x68");
  EXPECT_EQ(app.GetSaveIndex().Get(26).comment, "neighbour");
  EXPECT_EQ(app.GetSaveIndex().Get(26).resume, 3);
  EXPECT_EQ(app.GetSaveIndex().Get(25).date, "26/12/31 09:05");
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    if (which == 0)
      Start<CSceneSave>(std::make_shared<CSceneSaveInput>("", -1));
    else
      Start<CSceneLoad>(std::make_shared<CSceneLoadInput>(0));
    CSlotListScene& impl = which == 0 ? static_cast<CSlotListScene&>(ImplOf<CSceneSaveImpl>())
                                      : static_cast<CSlotListScene&>(ImplOf<CSceneLoadImpl>());
    EXPECT_EQ(impl.GetSelectedSlot(), 25);
    EXPECT_EQ(impl.GetCommentText(), "a \x81\x68" "b\x81\x68");
    EXPECT_EQ(impl.GetItemLook(5)->GetCell(), -1);
    EXPECT_TRUE(impl.GetItemLook(5)->HasThumbnail());
    EXPECT_EQ(impl.GetItemLook(6)->GetCell(), 3);
    const auto drawn = Draw();
    const auto* thumb = Texture("data/thumb025.dat");
    bool shown = false;
    for (const Drawn& d : drawn) shown |= d.texture == thumb && d.x == SlotX(5) && d.y == SlotY(5);
    EXPECT_TRUE(shown);
    // The chapter title and the date of the selected slot, and its comment in the box.
    std::string title;
    app.GetStoryProgress().GetChapterTitle(app.GetSaveIndex().Get(25).chapter, title);
    EXPECT_EQ(GlyphsIn(111, 383, 200, 398) > 0, !title.empty());
    EXPECT_GT(GlyphsIn(346, 383, 440, 398), 0);
    EXPECT_GT(GlyphsIn(115, 402, 200, 416), 0);
  }
  SetLocalTimeSource(nullptr);
}

TEST_F(SlotFiles, TheRememberedNumberFromTheRecordFileOpensPageZeroWhenOutsideTheSlots) {
  for (int remembered : {999, -5, 4000}) {
    SCOPED_TRACE(remembered);
    app.GetSystemData().SetSaveListPage(remembered);
    ASSERT_EQ(app.GetSystemData().Save(), 0);
    app.GetSystemData().SetSaveListPage(7);
    ASSERT_EQ(app.GetSystemData().Load(), 0);
    ASSERT_EQ(app.GetSystemData().GetSaveListPage(), remembered);
    Start<CSceneLoad>(std::make_shared<CSceneLoadInput>(1));
    EXPECT_EQ(ImplOf<CSceneLoadImpl>().GetPage(), 0);
    EXPECT_EQ(ImplOf<CSceneLoadImpl>().GetSelectedItem(), 0);
  }
}

TEST_F(SlotSceneTest, LoadSceneOffersTheQuickSaveOnEveryPageAndLoadsOnASecondClick) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    SCOPED_TRACE(static_cast<int>(edition));
    ZelSDK::ScopedEdition scoped(edition);
    app.GetSaveIndex().Clear();
    app.GetSaveIndex().SetResume(ZelGame::kQuickSaveSlot, -1);
    WritePicture(dir, MakeThumbnailPath(ZelGame::kQuickSaveSlot), 84, 63, 0xFF112233u);
    app.GetSaveIndex().SetResume(47, 2);
    app.GetSystemData().SetSaveListPage(41);
    Start<CSceneLoad>(std::make_shared<CSceneLoadInput>(0));
    auto& load = ImplOf<CSceneLoadImpl>();
    EXPECT_EQ(load.GetPage(), 2);
    ASSERT_NE(load.GetItemLook(20), nullptr);
    EXPECT_TRUE(load.GetItemLook(20)->HasThumbnail());
    ClickTab(5);
    EXPECT_TRUE(load.GetItemLook(20)->HasThumbnail());
    ClickTab(2);
    // The load button on an empty slot: the decide sound, nothing else.
    ClickButton(70, 430);
    EXPECT_FALSE(scene->IsFinished());
    EXPECT_TRUE(Playing(0));
    // The quick save: a click selects it, a second click loads it.
    ClickSlot(20);
    EXPECT_EQ(load.GetSelectedSlot(), ZelGame::kQuickSaveSlot);
    EXPECT_FALSE(scene->IsFinished());
    Frame(SlotX(20) + 41, SlotY(20) + 30);
    Click(SlotX(20) + 40, SlotY(20) + 30);
    ASSERT_TRUE(scene->IsFinished());
    auto out = std::dynamic_pointer_cast<CSceneLoadOutput>(Output());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->type, 1);
    EXPECT_EQ(out->slot, ZelGame::kQuickSaveSlot);
    // The remembered number stays unless the edition stores the quick save's too.
    EXPECT_EQ(app.GetSystemData().GetSaveListPage(), edition == EditionId::First ? 999 : 41);

    // Slot 47 by its item, then back: {0, 0}; over the adventure scene the screen is dimmed.
    app.GetSystemData().SetSaveListPage(41);
    Start<CSceneLoad>(std::make_shared<CSceneLoadInput>(1));
    EXPECT_EQ(Draw()[0].colour.Word(), 0x80000000u);
    ClickSlot(7);
    ClickButton(70, 430);
    out = std::dynamic_pointer_cast<CSceneLoadOutput>(Output());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->type, 1);
    EXPECT_EQ(out->slot, 47);
    Start<CSceneLoad>(std::make_shared<CSceneLoadInput>(0));
    EXPECT_EQ(Draw()[0].texture, Texture("system\\ExtraBG.bmp"));
    Frame(-100, -100, false, true);
    ASSERT_TRUE(scene->IsFinished());
    out = std::dynamic_pointer_cast<CSceneLoadOutput>(Output());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->type, 0);
    EXPECT_EQ(out->slot, 0);
  }
}

TEST_F(SlotFiles, SaveCheckSavesWithTheChapterPictureAndEndsWithItsNestedScene) {
  struct Case {
    EditionId edition;
    int position;  // a chapter's first position gives its cell; any other gives -1
  };
  for (const Case c : {Case{EditionId::Second, 20}, Case{EditionId::Second, 39}, Case{EditionId::First, 11}}) {
    SCOPED_TRACE(c.position);
    ZelSDK::ScopedEdition scoped(c.edition);
    app.GetSaveIndex().Clear();
    app.GetStoryProgress().SetPosition(c.position);
    const int index = app.GetStoryProgress().GetThumbnailIndex();
    const int cell = index >= 0 ? index : app.GetStoryProgress().GetChapterIndex();
    ASSERT_GE(cell, 0);
    // A kind pushed under the scene: the stack must be as it was when the check has ended.
    app.GetMouse().ClearCursorStack();
    app.GetMouse().SetCursorKind(2);
    app.GetMouse().PushCursorKind(4);
    app.GetSystemData().SetSaveListPage(0);
    Start<CSceneSaveCheck>();
    auto& check = ImplOf<CSceneSaveCheckImpl>();
    const bool pushes = c.edition == EditionId::Second;
    EXPECT_EQ(app.GetMouse().GetCursorKind(), pushes ? 0 : 4);
    // The question's caption.
    const auto* parts = Texture("system\\SaveCheck\\parts01.png");
    bool caption = false;
    for (const Drawn& d : Draw())
      caption |= d.texture == parts && d.x == (pushes ? 255 : 260) && d.y == 174 && SameRect(d.src, {270, 90, 420, 140});
    EXPECT_TRUE(caption);
    ClickButton(245, 230);
    ASSERT_EQ(check.GetState(), CSceneSaveCheckImpl::kSaving);
    ASSERT_NE(check.GetNested(), nullptr);
    // The nested save scene: its empty slot saved with one click (a second in the first edition).
    ClickSlot(3);
    if (!app.GetSaveIndex().Exists(3)) ClickSlot(3);
    ASSERT_TRUE(app.GetSaveIndex().Exists(3));
    EXPECT_EQ(app.GetSaveIndex().Get(3).resume, cell);
    EXPECT_FALSE(Exists("data/resume003.dat"));
    EXPECT_TRUE(Exists("data/SaveData003.dat"));
    EXPECT_FALSE(scene->IsFinished());
    // Back in the nested scene ends the save check with it.
    ClickButton(480, 400);
    Frame(-100, -100);
    EXPECT_TRUE(scene->IsFinished());
    // The first edition finishes without asking the nested scene for its output: the slot it would
    // have remembered is not written.
    EXPECT_EQ(app.GetSystemData().GetSaveListPage(), pushes ? 3 : 0);
    EXPECT_EQ(Output(), nullptr);
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 4);
    app.GetMouse().PopCursorKind();
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 2);
    std::filesystem::remove(dir.path() / "data/SaveData003.dat");
  }
  // No ends it at once; the kinds under it stay in both editions.
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    ZelSDK::ScopedEdition scoped(edition);
    app.GetMouse().ClearCursorStack();
    app.GetMouse().SetCursorKind(2);
    app.GetMouse().PushCursorKind(4);
    StopSounds();
    Start<CSceneSaveCheck>();
    ClickButton(345, 230);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Output(), nullptr);
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 4);
    app.GetMouse().PopCursorKind();
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 2);
  }
}
