// The settings dialog's window under a real X server (test.sh runs the tests under Xvfb): the view is
// opened over the model, driven by mouse and key events and checked through the model's result.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SettingsDialogSupport.h"
#include "platform/dialog/Dialog.h"
#include "shell/ZelSettingsDialog.h"

using namespace ZelGame;
using Model = CSettingsDialogModel;
using zeltest::FakeDisplay;

namespace {

class DialogViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    settings = STARTUPSETTINGS{};
    settings.vsync = 1;
    settings.frameSkip = 1;
    settings.screenMode = 1;
    model = std::make_unique<Model>(settings, display);
    model->SetCurrentDirectory("/srv/game");
    model->Init();
    view = std::make_unique<plat::DialogView>(*model);
    // Hidden, so that it takes no focus from the programs that other tests run on the same display.
    ASSERT_TRUE(view->Open(false));
    // Let the window's own start-up events (shown, focus, the pointer entering) pass first.
    for (int i = 0; i < 5; ++i) view->Pump(20);
  }
  void TearDown() override {
    view.reset();
    model.reset();
  }

  void Push(SDL_Event e) { SDL_PushEvent(&e); }
  void MouseTo(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = view->WindowId();
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  void Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = view->WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  plat::POINT Centre(int id) {
    const plat::RECT r = view->ControlRect(id);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // A click on the control's caption side (check boxes and radios are clicked anywhere on them).
  bool Click(int id) {
    const plat::POINT p = Centre(id);
    MouseTo(p.x, p.y);
    Button(SDL_MOUSEBUTTONDOWN, p.x, p.y);
    Button(SDL_MOUSEBUTTONUP, p.x, p.y);
    return view->Pump(0);
  }
  bool Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = view->WindowId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
    return view->Pump(0);
  }
  // Pixels inside a control darker than the dialog's face: drawn text.
  int InkIn(int id) {
    const plat::RECT r = view->ControlRect(id);
    int ink = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
      for (int x = r.left + 2; x < r.right - 2; ++x)
        if ((view->Pixels()[static_cast<size_t>(y) * view->Width() + x] & 0xFF) < 0x60) ++ink;
    return ink;
  }

  FakeDisplay display;
  STARTUPSETTINGS settings{};
  std::unique_ptr<Model> model;
  std::unique_ptr<plat::DialogView> view;
};

}  // namespace

TEST_F(DialogViewTest, MouseAndKeysDriveTheDialog) {
  EXPECT_EQ(view->Width(), 448);
  // Hovering the support-file box shows its help with the game's folder.
  EXPECT_EQ(InkIn(Model::kHelp), 0);
  const plat::POINT support = Centre(Model::kSupportFile);
  MouseTo(support.x, support.y);
  ASSERT_TRUE(view->Pump(0));
  EXPECT_NE(model->GetHelpText().find("/srv/game/systeminfo.txt"), std::string::npos);
  EXPECT_GT(InkIn(Model::kHelp), 50);

  // Clicks select the window mode and turn V-Sync off.
  ASSERT_TRUE(Click(Model::kWindowMode));
  EXPECT_TRUE(model->IsControlChecked(Model::kWindowMode));
  EXPECT_FALSE(model->IsControlChecked(Model::kFullScreenQuality));
  ASSERT_TRUE(Click(Model::kVSync));
  EXPECT_FALSE(model->IsControlChecked(Model::kVSync));
  EXPECT_EQ(model->GetFocus(), Model::kVSync);

  // A press that leaves the control before the release clicks nothing (the control takes the focus).
  const plat::POINT tnl = Centre(Model::kHardwareTnL);
  Button(SDL_MOUSEBUTTONDOWN, tnl.x, tnl.y);
  MouseTo(2, 2);
  Button(SDL_MOUSEBUTTONUP, 2, 2);
  ASSERT_TRUE(view->Pump(0));
  EXPECT_FALSE(model->IsControlChecked(Model::kHardwareTnL));
  EXPECT_EQ(model->GetFocus(), Model::kHardwareTnL);

  // Space clicks the focused box; Tab moves on in the dialog's order, Shift+Tab back.
  ASSERT_TRUE(Key(SDLK_SPACE));
  EXPECT_TRUE(model->IsControlChecked(Model::kHardwareTnL));
  ASSERT_TRUE(Key(SDLK_TAB));
  EXPECT_EQ(model->GetFocus(), Model::kBackBuffers);
  ASSERT_TRUE(Key(SDLK_TAB, KMOD_LSHIFT));
  EXPECT_EQ(model->GetFocus(), Model::kHardwareTnL);
  ASSERT_TRUE(Key(SDLK_SPACE));
  EXPECT_FALSE(model->IsControlChecked(Model::kHardwareTnL));
  // From the start button, Tab reaches the quit button, then the radio group at its checked button.
  model->SetFocus(Model::kStart);
  ASSERT_TRUE(Key(SDLK_TAB));
  EXPECT_EQ(model->GetFocus(), Model::kQuit);
  ASSERT_TRUE(Key(SDLK_TAB));
  EXPECT_EQ(model->GetFocus(), Model::kWindowMode);

  // Inside the radio group the arrows move and select.
  ASSERT_TRUE(Click(Model::kFullScreenSpeed));
  ASSERT_TRUE(Key(SDLK_DOWN));
  EXPECT_EQ(model->GetFocus(), Model::kFullScreenQuality);
  ASSERT_TRUE(Key(SDLK_DOWN));
  EXPECT_TRUE(model->IsControlChecked(Model::kWindowMode));

  // Enter accepts ("この設定で起動" is the default button).
  EXPECT_FALSE(Key(SDLK_RETURN));
  EXPECT_EQ(model->GetEndCode(), Model::kAccepted);
  EXPECT_EQ(settings.screenMode, 2);
  EXPECT_EQ(settings.vsync, 0);
  EXPECT_EQ(settings.frameSkip, 1);
  EXPECT_EQ(settings.hardwareTnL, 0);
}

TEST_F(DialogViewTest, EscapeAndTheQuitButtonCancel) {
  ASSERT_TRUE(Click(Model::kHardwareTnL));
  EXPECT_FALSE(Key(SDLK_ESCAPE));
  EXPECT_EQ(model->GetEndCode(), Model::kClosed);
  EXPECT_EQ(settings.hardwareTnL, 0);
}

TEST_F(DialogViewTest, TheQuitButtonEndsTheDialog) {
  EXPECT_FALSE(Click(Model::kQuit));
  EXPECT_EQ(model->GetEndCode(), Model::kClosed);
}
