// The system menu on its own and as the scene's system-menu mode, the picture and hidden modes it opens,
// and the shortcuts of the reading modes with the requests they make.
#include <gtest/gtest.h>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelEdition.h"
#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/ZelSystemMenuButtonListener.h"
#include "scene/adv/ZelSystemMenuWindow.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

constexpr int kEscape = 27, kPageUp = 33, kF5 = 0x74, kF6 = 0x75;
// Each button's result, top to bottom.
constexpr int kResults[10] = {1, 2, 3, 5, 6, 4, 8, 7, 9, 10};

class AdvSystemMenuTest : public AdvSceneTest {
 protected:
  void SetUp() override {
    AdvSceneTest::SetUp();
    app.GetMouse().SetCursorKind(-1);
  }
  CSystemMenuWindow& Menu() { return scene->SystemMenu(); }
  // A point inside button i.
  static int ButtonX() { return 470 + 10; }
  static int ButtonY(int i) { return 20 + 28 * i + 10; }
  // One frame of the menu alone.
  void MenuFrame(int x, int y, bool left = false) {
    Input(x, y, left, false);
    Menu().Update();
  }
  void ClickButton(int i) {
    MenuFrame(ButtonX(), ButtonY(i));
    MenuFrame(ButtonX(), ButtonY(i), true);
    MenuFrame(ButtonX(), ButtonY(i));
  }
  // The system sound in the slot started (and stops it, so that the next play is seen).
  bool Played(unsigned slot) {
    const bool playing = app.GetSoundTable().IsPlaying(slot);
    app.GetSoundTable().Stop(slot);
    return playing;
  }
  // The system menu opened by a right click, button i clicked in it, and the frame in which the scene
  // acts on the result.
  void OpenAndChoose(int i) {
    RightClick();
    ASSERT_EQ(Mode(), CSceneAdvImpl::kModeSystemMenu);
    Click(ButtonX(), ButtonY(i));
    Frame();
  }
  int RequestScene(std::string* comment = nullptr) {
    std::shared_ptr<CSceneOutputBase> out;
    scene->GetRequest(out);
    auto* request = dynamic_cast<CSceneAdvOutput_Interrupt*>(out.get());
    if (!request) return -1;
    if (comment) *comment = request->comment;
    return request->sceneId;
  }
};

TEST_F(AdvSystemMenuTest, EachButtonGivesItsResultAndTheClickSound) {
  for (int i = 0; i < 10; ++i) {
    Menu().Open(true);
    EXPECT_EQ(Menu().GetResult(), 11);
    ClickButton(i);
    EXPECT_EQ(Menu().GetResult(), kResults[i]) << i;
    EXPECT_TRUE(Played(0)) << i;
    EXPECT_FALSE(Played(1)) << i;
  }
  // Between the buttons nothing is hit.
  Menu().Open(true);
  MenuFrame(ButtonX(), 20 + 26);
  MenuFrame(ButtonX(), 20 + 26, true);
  MenuFrame(ButtonX(), 20 + 26);
  EXPECT_EQ(Menu().GetResult(), 11);
}

TEST_F(AdvSystemMenuTest, OpenedWithoutSaveAndLoadThoseButtonsAreHiddenAndDead) {
  Menu().Open(false);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Menu().Control(i)->IsVisible(), i >= 2) << i;
    EXPECT_EQ(Menu().Control(i)->IsEnabled(), i >= 2) << i;
  }
  ClickButton(0);
  ClickButton(1);
  EXPECT_EQ(Menu().GetResult(), 11);
  EXPECT_FALSE(Played(0));
  // The darkening and the eight buttons left are drawn, each its normal rectangle at x 470.
  driver->drawn.clear();
  Menu().Draw(&app.GetRenderDevice());
  ASSERT_EQ(driver->drawn.size(), 9u);
  EXPECT_TRUE(advtest::SameColour(driver->drawn[0].colour, ZelSDK::Color{0, 0, 0, 128}));
  EXPECT_FLOAT_EQ(driver->drawn[0].fill.right - driver->drawn[0].fill.left, 640);
  EXPECT_FLOAT_EQ(driver->drawn[0].fill.bottom - driver->drawn[0].fill.top, 480);
  for (int i = 2; i < 10; ++i) {
    const advtest::Drawn& d = driver->drawn[size_t(i - 1)];
    EXPECT_EQ(d.x, 470);
    EXPECT_EQ(d.y, 20 + 28 * i);
    EXPECT_TRUE(advtest::SameRect(d.src, ZelSDK::Rect{0, 30 * i, 150, 30 * i + 25})) << i;
  }
  // Open again with them: they are back.
  Menu().Open(true);
  EXPECT_TRUE(Menu().Control(0)->IsVisible());
  ClickButton(0);
  EXPECT_EQ(Menu().GetResult(), 1);
}

TEST_F(AdvSystemMenuTest, TheFirstEditionsMenuOpensWithItsButtonsAsTheyWere) {
  Menu().Open(false);  // the second edition's form hides save and load
  ASSERT_FALSE(Menu().Control(0)->IsVisible());
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  Menu().Open(true);  // the argument changes nothing here
  EXPECT_EQ(Menu().GetResult(), 11);
  EXPECT_TRUE(Menu().IsVisible());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Menu().Control(i)->IsVisible()) << i;
    EXPECT_FALSE(Menu().Control(i)->IsEnabled()) << i;
  }
  EXPECT_TRUE(Menu().Control(2)->IsVisible());
}

TEST_F(AdvSystemMenuTest, EscapeInTheFrameOfAClickCancels) {
  Menu().Open(true);
  MenuFrame(ButtonX(), ButtonY(3));
  EXPECT_TRUE(Menu().Look(3)->IsHighlighted());
  MenuFrame(ButtonX(), ButtonY(3), true);
  Hold(kEscape, true);
  MenuFrame(ButtonX(), ButtonY(3));  // the release clicks, Escape is seen after it
  Hold(kEscape, false);
  EXPECT_EQ(Menu().GetResult(), 0);
  EXPECT_TRUE(Played(0));
  EXPECT_TRUE(Played(1));
}

TEST_F(AdvSystemMenuTest, ARightClickDuringTheRevealOpensTheMenuAndCancellingResumesIt) {
  Script("ABCDEFGHIJKLMNOPQRSTUVWXYZ<PW>");
  for (int i = 0; i < 12 && scene->TextWindow().GetShownChars() == 0; ++i) Frame();
  const int shown = scene->TextWindow().GetShownChars();
  ASSERT_GT(shown, 0);
  RightClick();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeSystemMenu);
  EXPECT_EQ(scene->m_previousMode, CSceneAdvImpl::kModeText);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  EXPECT_TRUE(Played(1));
  // The window stands still while the menu is open; the menu and the window are drawn over the picture.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(scene->TextWindow().GetShownChars(), shown);
  RightClick();  // the menu's cancel
  Frame();       // the scene sees the result
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
  EXPECT_EQ(scene->TextWindow().GetShownChars(), shown);
  for (int i = 0; i < 12 && scene->TextWindow().GetShownChars() == shown; ++i) Frame();
  EXPECT_GT(scene->TextWindow().GetShownChars(), shown);
}

TEST_F(AdvSystemMenuTest, TheSceneActsOnEveryResult) {
  scene->m_replayMode = 0;
  Script("Page one.<PW>");
  Click(-100, -100);
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModePageWait);

  // 4: the backlog over the menu's place, closed by Escape back to the page wait.
  OpenAndChoose(5);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeBacklog);
  EXPECT_FALSE(scene->BackLog().IsClosed());
  Press(kEscape);
  Frame();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);

  // 6: auto mode toggles.
  OpenAndChoose(4);
  EXPECT_EQ(scene->m_auto, 1);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
  OpenAndChoose(4);
  EXPECT_EQ(scene->m_auto, 0);

  // 7: the picture centred at (320, 200) over the half-tone, until a right click.
  OpenAndChoose(7);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePicture);
  const ZelSDK::ITextuerBuffer* picture = Texture("system\\adv\\parts02.png");
  bool shown = false;
  for (const advtest::Drawn& d : Draw())
    if (d.texture == picture && d.x == 320 && d.y == 200 && d.hot.x == 50 && d.hot.y == 30) shown = true;
  EXPECT_TRUE(shown);
  RightClick();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);

  // 8: the window hides from the page wait; any click brings it back.
  OpenAndChoose(6);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeHidden);
  Press(kEscape);  // not one of the keys that show it again
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeHidden);
  Click(-100, -100);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
}

TEST_F(AdvSystemMenuTest, HidingWorksOnlyFromTheReadingModes) {
  Script("<MenuStart><MenuAdd 1 a><MenuEnd>");
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
  OpenAndChoose(6);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);  // the choice's own push is still there
}

TEST_F(AdvSystemMenuTest, SkipModeTogglesByTheReadMarksOrTheSkipUnreadOption) {
  Script("Page.<PW>");
  CSystemData& data = app.GetSystemData();
  data.SetSkipUnread(false);
  // The current token has not been read: skip mode stays off.
  OpenAndChoose(3);
  EXPECT_EQ(scene->m_skipMode, 0);
  data.SetLineRead(scene->m_scriptNumber, scene->m_tokenCounter);
  OpenAndChoose(3);
  EXPECT_EQ(scene->m_skipMode, 1);
  scene->m_skip = 0;
  OpenAndChoose(3);
  EXPECT_EQ(scene->m_skipMode, 0);
  scene->m_tokenCounter += 10;  // a token not read yet
  data.SetSkipUnread(true);
  OpenAndChoose(3);
  EXPECT_EQ(scene->m_skipMode, 1);
}

TEST_F(AdvSystemMenuTest, TheMenusScenesAreRequestedAndTheMenuOpensAgainAfterThem) {
  Script("<Text A first_text 0 -1><PW>");
  struct Case {
    int button, scene;
  } cases[] = {{0, 4}, {1, 5}, {2, 2}, {8, 16}, {9, 15}};
  for (const Case& c : cases) {
    OpenAndChoose(c.button);
    ASSERT_TRUE(scene->HasRequest()) << c.button;
    std::string comment;
    EXPECT_EQ(RequestScene(&comment), c.scene);
    EXPECT_EQ(comment, c.scene == 4 ? scene->TextWindow().GetSummary() : std::string());
    EXPECT_FALSE(Menu().IsVisible());
    scene->Resume();
    EXPECT_EQ(Mode(), CSceneAdvImpl::kModeSystemMenu);
    EXPECT_EQ(scene->m_previousMode, CSceneAdvImpl::kModeText);
    EXPECT_EQ(Menu().GetResult(), 11);
    EXPECT_TRUE(Menu().IsVisible());
    RightClick();
    Frame();
    EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
    // The cursor kind pushed when the menu first opened is the only one.
    EXPECT_EQ(app.GetMouse().GetCursorKind(), -1) << c.button;
  }
}

TEST_F(AdvSystemMenuTest, AfterAConfigurationFromTheMenuTheWindowTakesTheSettingsAgain) {
  Script("Page.<PW>");
  OpenAndChoose(2);
  CSystemData& data = app.GetSystemData();
  data.SetTextSpeed(7);
  data.SetWindowAlpha(99);
  scene->Resume();
  EXPECT_EQ(scene->TextWindow().GetSpeed(), 7);
  EXPECT_EQ(scene->TextWindow().GetAlpha(), 99);
  // A configuration asked for with C leaves the window as it is.
  RightClick();
  Frame();
  data.SetTextSpeed(2);
  Press('C');
  ASSERT_TRUE(scene->HasRequest());
  EXPECT_EQ(RequestScene(), 2);
  scene->Resume();
  EXPECT_EQ(scene->TextWindow().GetSpeed(), 7);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_FALSE(scene->HasRequest());
}

TEST_F(AdvSystemMenuTest, ShortcutsAskForTheirScenes) {
  Script("<Text A first_text 0 -1><PW>");
  Press('S');
  EXPECT_TRUE(Played(0));
  std::string comment;
  EXPECT_EQ(RequestScene(&comment), 4);
  EXPECT_EQ(comment, scene->TextWindow().GetSummary());
  scene->Resume();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_FALSE(scene->HasRequest());
  Press('L');
  EXPECT_EQ(RequestScene(), 5);
  scene->Resume();
  Press('C');
  EXPECT_EQ(RequestScene(), 2);
  scene->Resume();

  // F6 does nothing until a quick save exists; F5 makes one.
  dir.Write("data/.keep", "");
  Press(kF6);
  EXPECT_FALSE(owner->IsFinished());
  EXPECT_FALSE(app.HasQuickSave());
  Press(kF5);
  EXPECT_TRUE(app.HasQuickSave());
  EXPECT_TRUE(ZelSDK::FileExists("data\\comm.dat"));
  Press(kF6);
  EXPECT_TRUE(owner->IsFinished());
  std::shared_ptr<CSceneOutputBase> out;
  scene->MakeOutput(out);
  ASSERT_NE(dynamic_cast<CSceneAdvOutput*>(out.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CSceneAdvOutput*>(out.get())->type, 1);
}

TEST_F(AdvSystemMenuTest, AReplayedSceneHasNoSaveLoadOrQuickSaveButStillTheConfiguration) {
  scene->m_replayMode = 1;
  Script("Page.<PW>");
  for (int key : {int('S'), int('L'), kF5}) {
    Press(key);
    EXPECT_FALSE(scene->HasRequest()) << key;
  }
  EXPECT_FALSE(app.HasQuickSave());
  Press('C');
  EXPECT_EQ(RequestScene(), 2);
  scene->Resume();
  RightClick();
  EXPECT_FALSE(Menu().Control(0)->IsVisible());
  EXPECT_FALSE(Menu().Control(1)->IsVisible());
}

TEST_F(AdvSystemMenuTest, EndingModeBlocksEveryShortcutButNotTheClicks) {
  Script("<EndingMode on>One.<PW>Two.<PW>");
  for (int key : {int('S'), int('L'), int('C'), int('R'), kF5, kEscape, kPageUp}) {
    Press(key);
    EXPECT_FALSE(scene->HasRequest()) << key;
    EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText) << key;
  }
  EXPECT_EQ(scene->m_auto, 0);
  RightClick();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  Click(-100, -100);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
  Click(-100, -100);
  EXPECT_NE(scene->TextWindow().GetBacklogTexts(), std::vector<std::string>{"One."});
}

TEST_F(AdvSystemMenuTest, PageUpAndTheWheelOpenTheBacklog) {
  Script("One.<NW>Two.<PW>");
  Press(kPageUp);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeBacklog);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  RightClick();
  Frame();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
  input->pointer->wheel += 120;
  Frame();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeBacklog);
  // The grey half-tone, then the backlog.
  const auto drawn = Draw();
  bool grey = false;
  for (const advtest::Drawn& d : drawn)
    if (!d.texture && advtest::SameColour(d.colour, ZelSDK::Color{64, 64, 64, 178})) grey = true;
  EXPECT_TRUE(grey);
}

}  // namespace
