#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "platform/win32/Messages.h"
#include "scene/menu/ZelMenuScene.h"
#include "scene/menu/ZelSceneExtra.h"
#include "scene/menu/ZelSceneGameEnd.h"
#include "scene/menu/ZelSceneGotoTittle.h"
#include "scene/menu/ZelSceneLogo.h"
#include "scene/menu/ZelSceneTittle.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace menutest;

namespace {

// A menu made for the test on the shared pattern: three buttons (the last is "back"), a right click as
// back, cursor kind 0 pushed at the start and popped by GetOutput. It logs every event it hears.
class TestMenuImpl final : public CMenuScene {
 public:
  static constexpr const char* kParts = "system\\test\\parts.png";
  static const MenuButtonRow kRows[3];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>&) {
    if (!Attach(application, wrapper)) return 1;
    BindControls(controls);
    BuildButtons<GameEnd_ButtonListener>(controls, buttons, kRows, kParts);
    application->GetMouse().PushCursorKind(0);
    return 0;
  }
  void GetOutput(std::shared_ptr<CSceneOutputBase>&) { m_application->GetMouse().PopCursorKind(); }
  void Update() {
    if (IsRightPressed()) {
      choice = 2;
      Finish(kSoundCancel);
      return;
    }
    controls.Update();
  }
  void Draw(ZelSDK::CRenderDevice* device) { controls.Draw(device); }
  void OnGuiEvent(int id, int event) override {
    events.emplace_back(id, event);
    if (event != ZelSDK::kGUIEventClick) return;
    choice = id;
    Finish(id == 2 ? kSoundCancel : kSoundDecide);
  }

  ZelSDK::CGUIControlManager controls;
  ZelSDK::CGUIButton buttons[3];
  int choice = -1;
  zeltest::EventLog events;
};

// Normal looks 40x20, hover looks 60x20 (wider to the right); ids out of order.
const MenuButtonRow TestMenuImpl::kRows[3] = {
    {7, 100, 50, 0, 0, 40, 20, 100, 0, 160, 20},
    {3, 100, 90, 0, 30, 40, 50, 100, 30, 160, 50},
    {2, 300, 400, 0, 60, 40, 80, 100, 60, 160, 80},
};

using CSceneTestMenu = CSceneWrapper<TestMenuImpl>;

class MenuPattern : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/test/parts.png", 160, 80, 0xFF3060C0u);
    app.GetMouse().SetCursorKind(4);
    Start<CSceneTestMenu>();
  }
  TestMenuImpl& Menu() { return ImplOf<TestMenuImpl>(); }
};

}  // namespace

TEST_F(MenuPattern, ButtonsAreBuiltInRowOrderAtTheirPositionsAndAllReportToTheScene) {
  TestMenuImpl& menu = Menu();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const MenuButtonRow& row = TestMenuImpl::kRows[i];
    EXPECT_EQ(menu.controls.GetControl(row.id), &menu.buttons[i]);
    EXPECT_EQ(menu.buttons[i].GetPosition().x, row.x);
    EXPECT_EQ(menu.buttons[i].GetPosition().y, row.y);
  }
  // Drawn in row order with the normal looks of the parts picture.
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 3u);
  const auto* parts = Texture(TestMenuImpl::kParts);
  for (size_t i = 0; i < 3; ++i) {
    const MenuButtonRow& row = TestMenuImpl::kRows[i];
    EXPECT_EQ(drawn[i].texture, parts);
    EXPECT_EQ(drawn[i].x, row.x);
    EXPECT_EQ(drawn[i].y, row.y);
    EXPECT_TRUE(SameRect(drawn[i].src, {row.normalLeft, row.normalTop, row.normalRight, row.normalBottom})) << i;
    EXPECT_EQ(drawn[i].alpha, 255);
  }
  // The handler was registered before the buttons: each one's enter and leave reach the scene.
  for (const MenuButtonRow& row : TestMenuImpl::kRows) {
    Frame(row.x + 5, row.y + 5);
    Frame(0, 0);
  }
  EXPECT_EQ(menu.events, (zeltest::EventLog{{7, 1}, {7, 0}, {3, 1}, {3, 0}, {2, 1}, {2, 0}}));
}

TEST_F(MenuPattern, TheHoverLookWidensTheHitAreaAndIsDrawnWhileHovering) {
  TestMenuImpl& menu = Menu();
  Frame(150, 55);  // inside the hover width (60) only: not entered
  EXPECT_TRUE(menu.events.empty());
  Frame(135, 55);  // inside the normal width (40)
  EXPECT_EQ(menu.events, (zeltest::EventLog{{7, 1}}));
  Frame(155, 55);  // still inside the hover look's width
  EXPECT_EQ(menu.events.size(), 1u);
  const auto drawn = Draw();
  EXPECT_TRUE(SameRect(drawn[0].src, {100, 0, 160, 20}));
  EXPECT_TRUE(SameRect(drawn[1].src, {0, 30, 40, 50}));
  Frame(161, 55);
  EXPECT_EQ(menu.events.back(), (std::pair<int, int>{7, 0}));
  EXPECT_TRUE(SameRect(Draw()[0].src, {0, 0, 40, 20}));
}

TEST(MenuImageButtonLook, AChangeOfStateClearsTheHoverLookExceptInTheTitleAndExtraMenus) {
  zeltest::TempDir dir;
  zeltest::CapturedLog log;
  GameEnd_ButtonListener dialog;
  Tittle_ButtonListener title;
  for (CMenuImageButtonListener* look : {static_cast<CMenuImageButtonListener*>(&dialog),
                                         static_cast<CMenuImageButtonListener*>(&title)}) {
    look->SetUpButtonRects("none.png", {0, 0, 10, 10}, {0, 0, 30, 10}, {0, 0, 5, 5});
    EXPECT_FALSE(look->IsHover());
    EXPECT_FALSE(look->HitTest({20, 5}));
    look->OnEnter();
    EXPECT_TRUE(look->HitTest({20, 5}));
    EXPECT_FALSE(look->HitTest({30, 5}));
    EXPECT_FALSE(look->HitTest({-1, 5}));
    EXPECT_FALSE(look->HitTest({5, 10}));
    look->OnState(true, true);
  }
  EXPECT_FALSE(dialog.IsHover());
  EXPECT_TRUE(title.IsHover());
  EXPECT_TRUE(SameRect(title.GetSelectedRect(), {0, 0, 5, 5}));
  EXPECT_FALSE(title.GetPicture().IsLoaded());  // the button is still hit by its rectangles
  EXPECT_TRUE(log.HasPrefix("none.png"));
}

TEST_F(MenuPattern, AClickGivesTheChoiceFinishesAndPlaysTheDecideOrCancelSound) {
  struct Case {
    int row;
    int choice;
    unsigned sound;
  };
  for (const Case& c : {Case{0, 7, 0}, Case{1, 3, 0}, Case{2, 2, 1}}) {
    SCOPED_TRACE(c.row);
    Start<CSceneTestMenu>();
    StopSounds();
    const MenuButtonRow& row = TestMenuImpl::kRows[c.row];
    Frame(row.x + 1, row.y + 1);
    Frame(row.x + 1, row.y + 1, true);
    EXPECT_FALSE(scene->IsFinished());
    EXPECT_FALSE(Playing(0) || Playing(1));
    Frame(row.x + 1, row.y + 1);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_EQ(Menu().choice, c.choice);
    EXPECT_TRUE(Playing(c.sound));
    EXPECT_FALSE(Playing(1 - c.sound));
  }
}

TEST_F(MenuPattern, ARightPressInTheFrameOfAClickTakesTheBackActionAndTheButtonsDoNotRun) {
  const MenuButtonRow& row = TestMenuImpl::kRows[0];
  Frame(row.x + 1, row.y + 1);
  Frame(row.x + 1, row.y + 1, true);
  Menu().events.clear();
  Frame(row.x + 1, row.y + 1, false, true);  // the release and a right press together
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(Menu().choice, 2);
  EXPECT_TRUE(Menu().events.empty());
  EXPECT_TRUE(Playing(1));
  // An update and a draw in the same frame do no harm.
  Frame(row.x + 1, row.y + 1);
  EXPECT_EQ(Draw().size(), 3u);
  EXPECT_TRUE(scene->IsFinished());
}

TEST_F(MenuPattern, EventsOtherThanAClickAreIgnoredAndSilent) {
  StopSounds();
  for (int code : {0, 1, 2, 3, 99, 101, 200, 300, 400, -1}) Menu().OnGuiEvent(7, code);
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_EQ(Menu().choice, -1);
  EXPECT_FALSE(Playing(0) || Playing(1));
}

TEST_F(MenuPattern, PoppingInGetOutputRestoresTheKindCurrentBeforeTheScene) {
  // The scene of SetUp pushed over kind 4; another one opened over it pushes again.
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  auto first = scene;
  Start<CSceneTestMenu>();
  app.GetMouse().SetCursorKind(2);  // the inner scene changes the kind it pushed
  Output();
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  scene = first;
  Output();
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 4);
}

TEST(MenuScenes, WithoutAnApplicationAMenuSceneStaysInert) {
  for (auto make : {&MakeSceneOf<CSceneTittle>, &MakeSceneOf<CSceneExtra>, &MakeSceneOf<CSceneLogo>,
                    &MakeSceneOf<CSceneGameEnd>, &MakeSceneOf<CSceneGotoTittle>}) {
    std::shared_ptr<CSceneBase> menu = make();
    EXPECT_EQ(menu->Start(nullptr), 1);
    menu->Update();
    menu->Draw(nullptr);
    std::shared_ptr<CSceneOutputBase> out;
    menu->GetOutput(out);
    EXPECT_FALSE(menu->IsFinished());
  }
}
