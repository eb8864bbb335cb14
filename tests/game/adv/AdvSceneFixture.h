#pragma once
// An adventure scene over a game application that has no window or devices: its keyboard and mouse are
// fed by the test frame by frame, scripts are loose files of a temporary game folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Auxiliary/ZelScene.h"
#include "engine/GUI/GuiTestSupport.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "support/TempDir.h"

namespace zeltest {

class AdvSceneTest : public ::testing::Test {
 protected:
  static constexpr int kScript = 201;
  static constexpr int kEnter = 13, kSpace = 32, kControl = 17;

  void SetUp() override {
    app = std::make_unique<ZelGame::CGameApplication>();
    ASSERT_EQ(app->GetKeyboard().Init(input), 0);
    ASSERT_EQ(app->GetMouse().Init(input), 0);
    app->GetSystemData().SetDefaults();
    Frame(false);  // the pointer's first reading
  }
  void TearDown() override { scene.reset(); }

  ZelGame::CSystemData& Data() { return app->GetSystemData(); }

  // Writes the script and starts a new scene on it.
  void Start(const std::string& script, int number = kScript, uint8_t autoMode = 0, uint8_t skipMode = 0) {
    dir.Write("script/script" + std::to_string(number) + ".txt", script);
    auto in = std::make_shared<ZelGame::CSceneAdvInput>(number);
    in->autoMode = autoMode;
    in->skipMode = skipMode;
    owner = std::make_unique<ZelSDK::IScene>();
    scene = std::make_unique<ZelGame::CSceneAdvImpl>();
    scene->Init(app.get(), owner.get(), in);
  }
  // One frame: the input of this frame, then the scene's update.
  void Frame(bool update = true) {
    app->GetKeyboard().Update();
    app->GetMouse().Update();
    if (update && scene) scene->Update();
  }
  // n frames without input.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A key pressed in one frame and let go before the next (the input sees the release; the scene does
  // not update for it).
  void Press(int key) {
    Hold(key, true);
    Frame();
    Hold(key, false);
    Frame(false);
  }
  void Hold(int key, bool down) { input->keys->bits[static_cast<size_t>(key)] = down; }
  void Click(bool right = false) {
    input->pointer->x = 320;
    input->pointer->y = 240;
    (right ? input->pointer->right : input->pointer->left) = true;
    Frame();
    (right ? input->pointer->right : input->pointer->left) = false;
    Frame(false);
  }
  bool Finished() const { return owner && owner->IsFinished(); }
  // Frames until the scene's mode is the one asked for (at most a bound), true when reached.
  bool RunUntilMode(int mode, int bound = 2000) {
    for (int i = 0; i < bound && scene->m_mode != mode && !Finished(); ++i) Frame();
    return scene->m_mode == mode;
  }
  // The page text now in the window (runs joined, line breaks as LF).
  std::string PageText() {
    const auto texts = scene->TextWindow().GetBacklogTexts();
    return texts.empty() ? std::string() : texts[0];
  }

  TempDir dir;
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  std::unique_ptr<ZelGame::CGameApplication> app;
  std::unique_ptr<ZelSDK::IScene> owner;
  std::unique_ptr<ZelGame::CSceneAdvImpl> scene;
};

}  // namespace zeltest
