#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/SlotSceneSupport.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneSave.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

class SaveScene : public SlotSceneTest {
 protected:
  CSceneSaveImpl& Impl() { return ImplOf<CSceneSaveImpl>(); }
  void StartSave(int cell = 3, const std::string& comment = "proposed") {
    Start<CSceneSave>(std::make_shared<CSceneSaveInput>(comment, cell));
  }
  ZelSDK::CGUIControl* Control(int id) { return Impl().GetControls().GetControl(id); }
  bool Enabled(int id) { return Control(id)->IsEnabled(); }
};

}  // namespace

TEST_F(SaveScene, OpensOnTheRememberedSlotAndAnyNumberOutsideTheSlotsOpensPageZero) {
  struct Case {
    int remembered, page, item;
  };
  const Case cases[] = {{45, 2, 5}, {199, 9, 19}, {0, 0, 0}, {999, 0, 0}, {-5, 0, 0}, {4000, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remembered);
    app.GetSystemData().SetSaveListPage(c.remembered);
    StartSave();
    EXPECT_EQ(Impl().GetPage(), c.page);
    EXPECT_EQ(Impl().GetSelectedItem(), c.item);
    EXPECT_EQ(Impl().GetSelectedSlot(), c.page * 20 + c.item);
    Output();
    EXPECT_EQ(app.GetSystemData().GetSaveListPage(), c.page * 20 + c.item);
  }
}

TEST_F(SaveScene, TabsAreCirclesAndSlotsAreThumbnailSizedAndTheyShowTheirSlots) {
  Seed(21, 2, -1, "thumb");      // page 1 item 1: a screen thumbnail
  Seed(22, 3, 5, "cell", 1);     // page 1 item 2: chapter cell 5, protected
  Seed(23, 3, 77, "bad cell");   // a cell outside the chapter pictures: the empty-slot look
  StartSave();
  // The corner of tab 1's cell lies outside its circle; its centre inside.
  Click(TabX(1) + 1, 73);
  EXPECT_EQ(Impl().GetPage(), 0);
  ClickTab(1);
  EXPECT_EQ(Impl().GetPage(), 1);
  EXPECT_TRUE(Playing(0));
  // Item 1's look: the thumbnail file; item 2's: the cell of the chapter pictures with the protect mark.
  ASSERT_NE(Impl().GetItemLook(1), nullptr);
  EXPECT_EQ(Impl().GetItemLook(1)->GetCell(), -1);
  EXPECT_TRUE(Impl().GetItemLook(1)->HasThumbnail());
  EXPECT_EQ(Impl().GetItemLook(2)->GetCell(), 5);
  EXPECT_EQ(Impl().GetItemLook(2)->GetProtect(), 1);
  EXPECT_FALSE(Impl().GetItemLook(3)->HasThumbnail());
  EXPECT_FALSE(Impl().GetItemLook(4)->HasThumbnail());

  const auto drawn = Draw();
  const auto* parts = Texture("system\\save\\parts01.png");
  const auto* chapters = Texture("system\\ScenarioThumb.png");
  const auto* thumb = Texture("data/thumb021.dat");
  auto find = [&](const ZelSDK::ITextuerBuffer* t, int x, int y) -> const Drawn* {
    for (const Drawn& d : drawn)
      if (d.texture == t && d.x == x && d.y == y) return &d;
    return nullptr;
  };
  ASSERT_NE(drawn.size(), 0u);
  EXPECT_EQ(drawn[0].texture, nullptr);  // the dimmed screen first
  EXPECT_EQ(drawn[0].colour.Word(), 0x80000000u);
  const Drawn* d = find(thumb, SlotX(1), SlotY(1));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {0, 0, 84, 63}));
  d = find(chapters, SlotX(2), SlotY(2));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {0, 350, 85, 414}));  // cell 5: column 0, row 5
  d = find(parts, SlotX(2) - 3, SlotY(2) - 3);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {240, 240, 328, 309}));  // the protect mark
  d = find(parts, SlotX(3), SlotY(3));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {0, 240, 84, 303}));  // the empty-slot look
  d = find(parts, SlotX(0) - 3, SlotY(0) - 3);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {120, 240, 208, 309}));  // item 0 selected
  d = find(parts, TabX(1), 72);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(SameRect(d->src, {35, 70, 67, 102}));  // tab 1 selected
  // Delete, protect and comment on the empty item 0: disabled, drawn at half alpha.
  d = find(parts, 160, 430);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->alpha, 128);
  EXPECT_EQ(find(parts, 70, 430)->alpha, 255);

  // A slot item is hit inside its 84x63 cell only.
  Arrive(SlotX(2) + 84, SlotY(2) + 10);
  EXPECT_EQ(Impl().GetSelectedItem(), 0);
  Arrive(SlotX(2) + 83, SlotY(2) + 62);
  EXPECT_EQ(Impl().GetSelectedItem(), 2);
  EXPECT_EQ(Impl().GetCommentText(), "cell");
  EXPECT_TRUE(Enabled(CSlotListScene::kButtonDelete));
}

TEST_F(SaveScene, EmptySlotSavesWithOneClickAndAnOccupiedOneAsksFirst) {
  StartSave(4, "proposed");
  ClickSlot(6);
  EXPECT_TRUE(app.GetSaveIndex().Exists(6));
  EXPECT_EQ(app.GetSaveIndex().Get(6).resume, 4);
  EXPECT_EQ(app.GetSaveIndex().Get(6).comment, "proposed");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/SaveData006.dat"));
  EXPECT_TRUE(Playing(3));
  EXPECT_EQ(Impl().GetItemLook(6)->GetCell(), 4);
  EXPECT_TRUE(Enabled(CSlotListScene::kButtonComment));
  EXPECT_EQ(Impl().GetState(), 0);

  // A click on another, occupied slot selects it; a second click on it asks to overwrite.
  Seed(7, 1, 2, "old");
  ClickSlot(7);
  EXPECT_EQ(Impl().GetState(), 0);
  EXPECT_EQ(app.GetSaveIndex().Get(7).comment, "old");
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    StopSounds();
    ClickSlot(7);
    EXPECT_EQ(Impl().GetState(), CSceneSaveImpl::kAskOverwrite);
    EXPECT_FALSE(Enabled(CSlotListScene::kGroupSlots));
    // Nothing but the question answers: a click on a slot does nothing.
    ClickSlot(8);
    EXPECT_EQ(Impl().GetSelectedItem(), 7);
    ClickButton(yes ? 245 : 345, 230);
    EXPECT_EQ(Impl().GetState(), 0);
    EXPECT_TRUE(Enabled(CSlotListScene::kGroupSlots));
    EXPECT_EQ(app.GetSaveIndex().Get(7).comment, yes ? "proposed" : "old");
    EXPECT_EQ(Playing(3), yes);
  }
  // The save button asks the same way.
  ClickButton(70, 430);
  EXPECT_EQ(Impl().GetState(), CSceneSaveImpl::kAskOverwrite);
  const auto drawn = Draw();
  const auto* parts = Texture("system\\save\\parts01.png");
  bool question = false;
  for (const Drawn& d : drawn) question |= d.texture == parts && d.x == 252 && SameRect(d.src, {0, 480, 142, 499});
  EXPECT_TRUE(question);
}

TEST_F(SaveScene, DeleteAsksAndClearsAndProtectIsShownAndStored) {
  Seed(3, 1, 2, "keep me");
  app.GetSystemData().SetSaveListPage(3);
  StartSave();
  ClickButton(250, 430);  // protect
  EXPECT_EQ(app.GetSaveIndex().Get(3).protect, 1);
  EXPECT_EQ(Impl().GetItemLook(3)->GetProtect(), 1);
  ClickButton(250, 430);
  EXPECT_EQ(app.GetSaveIndex().Get(3).protect, 0);
  ClickButton(250, 430);

  // A protected slot is deleted all the same, after the question.
  ClickButton(160, 430);
  EXPECT_EQ(Impl().GetState(), CSceneSaveImpl::kAskDelete);
  ClickButton(345, 230);
  EXPECT_TRUE(app.GetSaveIndex().Exists(3));
  ClickButton(160, 430);
  ClickButton(245, 230);
  EXPECT_FALSE(app.GetSaveIndex().Exists(3));
  EXPECT_FALSE(Impl().GetItemLook(3)->HasThumbnail());
  EXPECT_EQ(Impl().GetItemLook(3)->GetProtect(), 0);
  EXPECT_EQ(Impl().GetCommentText(), "");
  EXPECT_FALSE(Enabled(CSlotListScene::kButtonDelete));
}

TEST_F(SaveScene, CommentEntryTakesTypedBytesAndEndsByEnterEscapeOrAnyClick) {
  Seed(2, 1, 2, "");
  app.GetSystemData().SetSaveListPage(2);
  StartSave();
  struct Case {
    const char* how;
    std::string typed, stored;
  };
  // 50 bytes typed: 46 kept. A double-byte character across the limit is not split; a lone lead byte
  // at the end is dropped when the comment is stored.
  const std::string fortyFive(45, 'a');
  const Case cases[] = {
      {"enter", std::string(50, 'x'), std::string(46, 'x')},
      {"escape", fortyFive + "\x82\xa0", fortyFive},
      {"click", "say \"hi\"\x82", "say ”hi”"},
      {"right", "ok", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The comment button and a press in the comment area both start entry.
    if (std::string(c.how) == "click" || std::string(c.how) == "right") {
      Frame(200, 400);
      Frame(200, 400, true);
      Frame(200, 400);
    } else {
      ClickButton(340, 430);
    }
    ASSERT_EQ(Impl().GetState(), CSlotListScene::kTyping);
    EXPECT_TRUE(app.GetImeDriver().IsOpen());
    EXPECT_FALSE(Enabled(CSlotListScene::kGroupSlots));
    EXPECT_TRUE(Enabled(CSlotListScene::kTextComment));
    ClearComment();
    for (unsigned char b : c.typed) input->chars->callback(b);
    Frame(-100, -100);
    StopSounds();
    if (std::string(c.how) == "enter") Key(13);
    if (std::string(c.how) == "escape") Key(27);
    if (std::string(c.how) == "click") Click(SlotX(9) + 10, SlotY(9) + 10);
    if (std::string(c.how) == "right") Frame(-100, -100, false, true), Frame(-100, -100);
    EXPECT_EQ(Impl().GetState(), CSlotListScene::kBrowsing);
    EXPECT_FALSE(scene->IsFinished());
    EXPECT_TRUE(Playing(0));
    EXPECT_FALSE(app.GetImeDriver().IsOpen());
    EXPECT_EQ(app.GetSaveIndex().Get(2).comment, c.stored);
    EXPECT_EQ(Impl().GetSelectedItem(), 2);  // the click ended the typing, it selected nothing
    EXPECT_TRUE(Enabled(CSlotListScene::kGroupSlots));
  }
  // Through the index file: the other slots are untouched by the comment's quotes and bytes.
  Seed(4, 5, 6, "neighbour");
  ASSERT_EQ(app.GetSaveIndex().Save(), 0);
  CSaveDataIndex again;
  ASSERT_EQ(again.Load(), 0);
  EXPECT_EQ(again.Get(2).comment, "ok");
  EXPECT_EQ(again.Get(4).comment, "neighbour");
  EXPECT_EQ(again.Get(4).resume, 6);
}

TEST_F(SaveScene, BackByButtonRightClickOrEscapeRemembersTheSlotAndPopsTheCursor) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    app.GetMouse().SetCursorKind(2);
    StartSave();
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
    ClickTab(3);
    ClickSlot(4);  // an empty slot: saved
    StopSounds();
    if (how == 0) ClickButton(480, 400);
    if (how == 1) Frame(-100, -100, false, true);
    if (how == 2) Key(27);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Output(), nullptr);
    EXPECT_EQ(app.GetSystemData().GetSaveListPage(), 64);
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 2);
    app.GetSaveIndex().Clear();
  }
}

TEST_F(SaveScene, FirstEditionDifferences) {
  ZelSDK::ScopedEdition edition(EditionId::First);
  Seed(1, 1, 2, "one");
  StartSave();
  // A click on an empty slot only selects it; a second click saves, without the save sound.
  ClickSlot(5);
  EXPECT_FALSE(app.GetSaveIndex().Exists(5));
  StopSounds();
  ClickSlot(5);
  EXPECT_TRUE(app.GetSaveIndex().Exists(5));
  EXPECT_FALSE(Playing(3));
  // Deleting keeps the buttons as they were.
  ClickSlot(1);
  ClickButton(160, 430);
  EXPECT_FALSE(Enabled(CSlotListScene::kTextComment));
  ClickButton(245, 230);
  EXPECT_FALSE(app.GetSaveIndex().Exists(1));
  EXPECT_TRUE(Enabled(CSlotListScene::kButtonDelete));
  // A press in the comment area starts entry on an empty slot too; the comment is not kept there.
  Frame(200, 400);
  Frame(200, 400, true);
  EXPECT_EQ(Impl().GetState(), CSlotListScene::kTyping);
  input->chars->callback('z');
  Frame(-100, -100);
  Key(13);
  EXPECT_FALSE(app.GetSaveIndex().Exists(1));
  // The date stands at x 333.
  ClickSlot(5);
  EXPECT_GT(GlyphsIn(333, 383, 340, 390), 0);
}

TEST_F(SaveScene, TheCompositionIsDrawnOverTheCommentAtItsCaret) {
  // An input method in the middle of a composition of four double-byte characters, its caret after three.
  struct Composing : ZelSDK::IImeDriver {
    void Open() override {}
    void Close() override {}
    bool IsOpen() override { return true; }
    bool IsComposing() override { return true; }
    int GetClauseEnd() override { return 0; }
    int GetCursorPos() override { return 6; }
    int GetCandidateCount() override { return 0; }
    int GetCandidateSelection() override { return 0; }
    std::string GetCandidate(int) override { return ""; }
    std::string GetCompositionString() override { return "\x82\xc9\x82\xd9\x82\xf1\x82\xb2"; }
  } ime;
  std::shared_ptr<ZelSDK::IFont> font;
  ASSERT_EQ(app.GetRenderDevice().CreateFont(font, "", 7, 14), 0);
  Save_FepListener look(font);
  driver->drawn.clear();
  driver->draws.clear();
  look.Draw({115, 402}, &ime, 2, &app.GetRenderDevice());  // the text box's caret after two bytes
  ASSERT_FALSE(driver->drawn.empty());
  const Drawn& box = driver->drawn[0];
  EXPECT_EQ(box.texture, nullptr);
  EXPECT_EQ(box.fill.left, 115.0f + 2 * 7);
  EXPECT_EQ(box.fill.top, 402.0f);
  EXPECT_EQ(box.fill.right - box.fill.left, 8 * 7 + 2.0f);
  EXPECT_EQ(box.fill.bottom - box.fill.top, 14.0f);
  EXPECT_EQ(box.colour.Word(), 0xFFFFFFFFu);
  // Then the composition in black at the caret and the input method's own caret "|" at (6 + 2) * 7 - 3.
  std::vector<int> xs;
  for (const auto& d : driver->draws)
    if (d.type == 4 && d.VertexCount() >= 4) xs.push_back(static_cast<int>(*reinterpret_cast<const float*>(d.bytes.data()) + 0.5f));
  ASSERT_EQ(xs.size(), 5u);
  EXPECT_NEAR(xs[0], 115 + 14, 1);
  EXPECT_NEAR(xs[4], 115 + 8 * 7 - 3, 1);
  // Without a composition nothing is drawn.
  struct Idle : Composing {
    bool IsComposing() override { return false; }
  } idle;
  driver->drawn.clear();
  look.Draw({115, 402}, &idle, 2, &app.GetRenderDevice());
  EXPECT_TRUE(driver->drawn.empty());
}

TEST_F(SaveScene, TheQuickSaveIsShownOnlyWhenItExists) {
  for (bool exists : {false, true}) {
    SCOPED_TRACE(exists);
    if (exists) Seed(kQuickSaveSlot, 1, -1, "quick");
    StartSave();
    const auto* quick = Texture(MakeThumbnailPath(kQuickSaveSlot));
    int shown = 0;
    for (const Drawn& d : Draw())
      shown += d.texture && d.texture == quick && d.x == 497 && d.y == 325 && SameRect(d.src, {0, 0, 85, 63});
    EXPECT_EQ(shown, exists ? 1 : 0);
    // It is no slot of the save scene's pages.
    EXPECT_EQ(Impl().GetItemLook(20), nullptr);
  }
}
