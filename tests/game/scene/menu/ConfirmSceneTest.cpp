/*
 * Checks the two yes/no dialogs, quitting the game and returning to the title, by their drawn
 * pictures, sounds, cursor kinds and results. One test runs them under the real scene manager,
 * above a simple story scene that requests them by scene number. The others start a dialog
 * directly and click its buttons. Cursor kinds form a stack: the game end dialog pushes one and
 * pops it in GetOutput, so the order of start, answer and output matters, while the title dialog
 * leaves the stack alone.
 */
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "platform/win32/Messages.h"
#include "scene/menu/ZelSceneGameEnd.h"
#include "scene/menu/ZelSceneGotoTittle.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneTittle.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

class ConfirmScene : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/GameEnd/parts01.png", 450, 175, 0xFF806040u);
    WritePicture(dir, "system/GotoTittle/parts01.png", 450, 175, 0xFF406080u);
    DropQuit();
  }
  // True when the quit message was posted (it is taken off the queue).
  bool DropQuit() {
    // Empties the whole message queue, not just up to the quit message. SetUp relies on this,
    // since the queue outlives a single test and an old quit message would spoil the next check.
    plat::MSG m;
    bool quit = false;
    while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) quit |= m.message == plat::WM_QUIT;
    return quit;
  }
  // The dim, the box, the caption and the two buttons.
  void ExpectDialog(bool dim, const char* parts, ZelSDK::Rect caption, int captionX, int captionY) {
    // The draw order is fixed, and without the dim each index moves down by one, which the running
    // index takes care of. Both buttons are expected in their plain look, so the pointer must not
    // be hovering over one.
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), dim ? 5u : 4u);
    size_t at = 0;
    if (dim) {
      EXPECT_EQ(drawn[0].texture, nullptr);
      EXPECT_EQ(drawn[0].fill.left, 0.0f);
      EXPECT_EQ(drawn[0].fill.top, 0.0f);
      EXPECT_EQ(drawn[0].fill.right, 640.0f);
      EXPECT_EQ(drawn[0].fill.bottom, 480.0f);
      EXPECT_EQ(drawn[0].colour.Word(), 0x80000000u);
      ++at;
    }
    const auto* texture = Texture(parts);
    EXPECT_EQ(drawn[at].texture, texture);
    EXPECT_EQ(drawn[at].x, 216);
    EXPECT_EQ(drawn[at].y, 154);
    EXPECT_TRUE(SameRect(drawn[at].src, {0, 0, 222, 123}));
    ++at;
    EXPECT_EQ(drawn[at].texture, texture);
    EXPECT_EQ(drawn[at].x, captionX);
    EXPECT_EQ(drawn[at].y, captionY);
    EXPECT_TRUE(SameRect(drawn[at].src, caption));
    ++at;
    EXPECT_EQ(drawn[at].x, 245);
    EXPECT_TRUE(SameRect(drawn[at].src, {250, 0, 322, 28}));
    EXPECT_EQ(drawn[at + 1].x, 345);
    EXPECT_TRUE(SameRect(drawn[at + 1].src, {350, 0, 422, 28}));
  }
};

// In place of the adventure scene: a white screen, and the requests its system menu makes.
class StoryStandIn final : public CSceneBase {
 public:
  int Start(const std::shared_ptr<CSceneInputBase>&) override { return 0; }
  void Draw(ZelSDK::CRenderDevice* device) override {
    const ZelSDK::Color white{255, 255, 255, 255};
    device->FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, white, white, white, white);
  }
  // The manager asks this during its update and then fetches the request. The number doubles as
  // the id of the scene to open, 15 or 16 in this test.
  bool HasRequest() override { return request != 0; }
  void GetRequest(std::shared_ptr<CSceneOutputBase>& out) override {
    out = std::make_shared<CSceneAdvOutput_Interrupt>(request, std::string());
  }
  void Resume() override {
    // Clearing the request here is needed, or the manager would find it again after a "no" and
    // reopen the dialog.
    request = 0;
    ++resumes;
  }
  int request = 0;
  int resumes = 0;
};

}  // namespace

TEST_F(ConfirmScene, OverTheStoryBothDialogsDimItAndGoToTitleYesLeadsToTheTitle) {
  auto story = std::make_shared<StoryStandIn>();
  CSceneManager& manager = app.GetSceneManager();
  manager.SetRenderTarget(nullptr);  // no cross-fade picture
  // Scene 1 is the same captured object each time, so the test can set its request and count its
  // resumes from outside.
  manager.SetFactory([story](int id) -> std::shared_ptr<CSceneBase> {
    switch (id) {
      case 1: return story;
      case 3: return MakeSceneOf<CSceneTittle>();
      case 15: return MakeSceneOf<CSceneGameEnd>();
      case 16: return MakeSceneOf<CSceneGotoTittle>();
      default: return nullptr;
    }
  });
  manager.StartWith(&app, &app, 1, nullptr);
  app.GetMouse().SetCursorKind(2);
  // Mouse and keyboard are updated before the manager, so the scenes see this frame's input and
  // not the previous one's.
  auto frame = [&](int x, int y, bool left = false) {
    input->pointer->x = x;
    input->pointer->y = y;
    input->pointer->left = left;
    app.GetMouse().Update();
    app.GetKeyboard().Update();
    manager.Update();
  };
  auto click = [&](int x, int y) {
    frame(x, y);
    frame(x, y, true);
    frame(x, y);
    frame(x, y);  // the manager closes the finished dialog
  };
  auto drawn = [&] {
    // Clears the earlier pictures first, so the returned copy holds one draw of the manager alone.
    driver->drawn.clear();
    manager.Draw(&app.GetRenderDevice());
    return driver->drawn;
  };

  // Each dialog over the story: the story, the black at alpha 128, then the box; no resumes the story.
  for (int request : {15, 16}) {
    SCOPED_TRACE(request);
    story->request = request;
    frame(10, 10);
    ASSERT_EQ(manager.GetSubId(), request);
    const auto shown = drawn();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].colour.Word(), 0xFFFFFFFFu);
    EXPECT_EQ(shown[1].colour.Word(), 0x80000000u);
    EXPECT_EQ(shown[2].x, 216);
    // The game end dialog pushes kind 0 over the story's 2; the title dialog pushes nothing.
    EXPECT_EQ(app.GetMouse().GetCursorKind(), request == 15 ? 0 : 2);
    click(350, 240);
    EXPECT_EQ(manager.GetState(), 1);
    EXPECT_EQ(manager.GetMainId(), 1);
    // Request 15 is answered first, so the count is 1 after it and 2 after request 16.
    EXPECT_EQ(story->resumes, request == 15 ? 1 : 2);
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 2);  // the game end popped the kind it pushed
    EXPECT_FALSE(DropQuit());
  }
  // Yes of the go-to-title dialog: the title follows.
  story->request = 16;
  frame(10, 10);
  click(250, 240);
  EXPECT_EQ(manager.GetMainId(), 3);
  EXPECT_NE(dynamic_cast<CSceneTittle*>(manager.GetScene(CSceneManager::kMainSlot).get()), nullptr);
  EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), 9);
  // The count stays at 2: after "yes" the story is replaced and not resumed.
  EXPECT_EQ(story->resumes, 2);
  // The title goes before the render device does.
  manager.SetFactory([](int) { return std::shared_ptr<CSceneBase>(); });
  manager.StartWith(&app, &app, 1, nullptr);
}

TEST_F(ConfirmScene, GameEndYesPostsTheQuitMessageAndStaysNoClosesIt) {
  ZelSDK::CMouseCursor& cursor = app.GetMouse();
  // -1 at the bottom of the stack makes a kind that is still pushed at the end easy to tell apart.
  cursor.SetCursorKind(-1);
  Start<CSceneGameEnd>(std::make_shared<CSceneGameEndInput>(1));
  EXPECT_TRUE(Playing(0));  // once, at the start
  EXPECT_EQ(cursor.GetCursorKind(), 0);
  ExpectDialog(true, "system\\GameEnd\\parts01.png", {250, 100, 450, 125}, 226, 186);
  StopSounds();
  Click(250, 240);
  EXPECT_TRUE(DropQuit());
  // "Yes" leaves the dialog open with the quit message posted. Its GetOutput is not called here,
  // so its cursor kind stays pushed.
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_TRUE(Playing(0));
  EXPECT_FALSE(Playing(1));

  for (int dim : {1, 0}) {
    SCOPED_TRACE(dim);
    Start<CSceneGameEnd>(std::make_shared<CSceneGameEndInput>(dim));
    ExpectDialog(dim != 0, "system\\GameEnd\\parts01.png", {250, 100, 450, 125}, 226, 186);
    StopSounds();
    // The click is split into frames so that the picture can be checked between press and release.
    // "No" is the last picture drawn, at index 4 with the dim and 3 without it.
    Frame(350, 240);
    Frame(350, 240, true);
    EXPECT_TRUE(SameRect(Draw()[dim ? 4 : 3].src, {350, 50, 422, 78}));  // the hover look while held
    Frame(350, 240);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_FALSE(DropQuit());
    EXPECT_TRUE(Playing(1));
    EXPECT_FALSE(Playing(0));
    EXPECT_EQ(Output(), nullptr);
  }
  // Each dialog pushed kind 0 and its GetOutput popped it: the first one's push remains.
  EXPECT_EQ(cursor.GetCursorKind(), 0);
  cursor.PopCursorKind();
  EXPECT_EQ(cursor.GetCursorKind(), -1);
}

TEST_F(ConfirmScene, GotoTitleAnswersYesOrNoAndAsksTheReplayQuestionInAReplay) {
  struct Case {
    EditionId edition;
    bool replay;
    int variant;
  };
  // The replay question needs both the second edition and a replay; the first edition asks the
  // ordinary one even in a replay.
  const Case cases[] = {{EditionId::Second, false, 0}, {EditionId::Second, true, 1}, {EditionId::First, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition) * 10 + c.replay);
    ZelSDK::ScopedEdition edition(c.edition);
    for (int answer : {1, 0}) {
      app.GetMouse().SetCursorKind(3);
      Start<CSceneGotoTittle>(std::make_shared<CSceneGotoTittleInput>(1, c.replay));
      EXPECT_EQ(app.GetMouse().GetCursorKind(), 3);
      EXPECT_EQ(ImplOf<CSceneGotoTittleImpl>().GetCaptionVariant(), c.variant);
      if (c.variant == 0)
        ExpectDialog(true, "system\\GotoTittle\\parts01.png", {250, 100, 450, 125}, 226, 186);
      else
        ExpectDialog(true, "system\\GotoTittle\\parts01.png", {250, 125, 425, 175}, 243, 170);
      StopSounds();
      Click(answer ? 250 : 350, 240);
      EXPECT_TRUE(scene->IsFinished());
      // The cast to a reference throws if the output has another type, and the temporary output
      // lives until the end of this statement. Unlike the game end dialog, this one finishes on
      // "yes" too and reports the answer.
      EXPECT_EQ(dynamic_cast<CSceneGotoTittleOutput&>(*Output()).yes, answer);
      EXPECT_EQ(Playing(0), answer == 1);
      EXPECT_EQ(Playing(1), answer == 0);
      EXPECT_EQ(app.GetMouse().GetCursorKind(), 3);
      EXPECT_FALSE(DropQuit());
    }
  }
  // Started without an input (the harness's direct start): the first question, nothing dimmed.
  Start<CSceneGotoTittle>();
  ExpectDialog(false, "system\\GotoTittle\\parts01.png", {250, 100, 450, 125}, 226, 186);
}
