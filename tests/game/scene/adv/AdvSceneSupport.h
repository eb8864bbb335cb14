#pragma once
// An adventure scene on the game application's real objects without the program's window: a render
// device on a driver that records what is drawn, the system sounds on the mixer's manual output, the
// voice player stepped by the test, a keyboard and mouse fed frame by frame, and a temporary game folder
// for pictures and sounds. The script is handed to the reader as text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelScene.h"
#include "Graphic/ZelTextuerImage.h"
#include "Sound/ZelBGMPlayer.h"
#include "Sound/ZelSoundChannelPlayer.h"
#include "Sound/ZelSoundPCMStream.h"
#include "engine/GUI/GuiTestSupport.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "engine/Sound/SoundDeviceSupport.h"
#include "engine/Sound/SoundTestSupport.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "support/TempDir.h"

namespace advtest {

// A textured quad (its texture, position, hot spot and colour) or a fill (null texture).
struct Drawn {
  const ZelSDK::ITextuerBuffer* texture = nullptr;
  int x = 0, y = 0;
  ZelSDK::Rect src{0, 0, 0, 0};
  ZelSDK::Vector2 hot{0, 0};
  ZelSDK::Color colour{0, 0, 0, 0};
  ZelSDK::FloatRect fill{0, 0, 0, 0};
};

class DrawRecorder : public zeltest::RecordingDriver {
 public:
  using zeltest::RecordingDriver::RecordingDriver;
  int DrawTexture2D(const ZelSDK::Vector2& pos, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Rect& src,
                    const ZelSDK::Vector2& hot, const ZelSDK::Color& c0, const ZelSDK::Color&, const ZelSDK::Color&,
                    const ZelSDK::Color&) override {
    drawn.push_back(Drawn{texture, static_cast<int>(pos.x), static_cast<int>(pos.y), src, hot, c0, {}});
    return 0;
  }
  int FillRect2D(const ZelSDK::FloatRect& rect, const ZelSDK::Vector2&, float, const ZelSDK::Vector3&,
                 const ZelSDK::Vector2&, const ZelSDK::Color& c0, const ZelSDK::Color&, const ZelSDK::Color&,
                 const ZelSDK::Color&) override {
    Drawn d;
    d.fill = rect;
    d.colour = c0;
    drawn.push_back(d);
    return 0;
  }
  std::vector<Drawn> drawn;
};

inline bool SameColour(const ZelSDK::Color& a, const ZelSDK::Color& b) {
  return a.a == b.a && a.r == b.r && a.g == b.g && a.b == b.b;
}
// The glyphs drawn in that colour (text quads: transformed vertices of 28 bytes, the colour at 16).
inline int GlyphsInColour(const zeltest::RecordingDriver& driver, const ZelSDK::Color& colour) {
  int n = 0;
  for (const auto& d : driver.draws) {
    if (d.vertexSize != 28 || d.bytes.size() < 20) continue;
    uint32_t word = 0;
    std::memcpy(&word, d.bytes.data() + 16, 4);
    if (word == colour.Word()) ++n;
  }
  return n;
}
inline bool SameRect(const ZelSDK::Rect& a, const ZelSDK::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A picture of w x h pixels of one colour (0xAARRGGBB) in the game folder.
inline void WritePicture(const zeltest::TempDir& dir, const std::string& relative, int w, int h, uint32_t colour) {
  const std::filesystem::path path = dir.path() / relative;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(zeltest::WritePng(path.string(), w, h, std::vector<uint32_t>(size_t(w) * size_t(h), colour)));
}

class AdvSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(false);
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(false);
    ZelSDK::CSoundChannelPlayer::SetWorkerThreadForTests(false);
    ASSERT_EQ(sound.result, 0);
    window = zeltest::MakeRenderTestWindow();
    ASSERT_NE(window, nullptr);
    driver = std::make_shared<DrawRecorder>(window);
    ZelSDK::SCREENSETTINGS s;
    s.mode = 2;
    s.vsync = 0;
    ASSERT_EQ(app.GetRenderDevice().Create(driver, s), 0);
    ASSERT_EQ(app.GetMouse().Init(input), 0);
    ASSERT_EQ(app.GetKeyboard().Init(input), 0);
    app.GetSystemData().SetDefaults();
    dir.Write("se/system/sys00.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("se/system/sys01.wav", soundtest::RampWave(44100, 44100, 1));
    ASSERT_EQ(app.GetSoundTable().Load(0, "se\\system\\sys00.wav", false), 0);
    ASSERT_EQ(app.GetSoundTable().Load(1, "se\\system\\sys01.wav", false), 0);
    WritePicture(dir, "system/menuwin001.png", 200, 40, 0xFF204080u);
    WritePicture(dir, "system/adv/parts01.png", 512, 512, 0xFF808080u);
    WritePicture(dir, "system/adv/parts02.png", 100, 60, 0xFF00FF00u);
    owner = std::make_unique<ZelSDK::IScene>();
    scene = std::make_unique<ZelGame::CSceneAdvImpl>();
    scene->m_app = &app;
    scene->m_owner = owner.get();
    scene->m_commandMap.Build();
    scene->SetUpWindows();
  }
  void TearDown() override {
    scene.reset();
    app.GetSoundTable().StopAll(false);
    ZelSDK::CSoundChannelPlayer::SetWorkerThreadForTests(true);
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(true);
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(true);
  }
  ~AdvSceneTest() override {
    scene.reset();
    app.GetRenderDevice().Release();
    driver.reset();
    if (window) plat::DestroyWindow(window);
  }

  // Starts reading the script text from its start.
  void Script(const std::string& text) {
    scene->Reader().SetText(text);
    scene->m_tokenCounter = 0;
    scene->m_mode = ZelGame::CSceneAdvImpl::kModeText;
    scene->RunScript();
  }
  void Input(int x, int y, bool left, bool right) {
    input->pointer->x = x;
    input->pointer->y = y;
    input->pointer->left = left;
    input->pointer->right = right;
    app.GetMouse().Update();
    app.GetKeyboard().Update();
  }
  // One frame: this frame's input, then the scene's update.
  void Frame(int x = -100, int y = -100, bool left = false, bool right = false) {
    Input(x, y, left, right);
    scene->Update();
  }
  // A click at the point: the pointer arrives, is pressed, then released.
  void Click(int x, int y) {
    Frame(x, y);
    Frame(x, y, true);
    Frame(x, y);
  }
  void RightClick() {
    Frame(-100, -100, false, true);
    Input(-100, -100, false, false);
  }
  // A key pressed for one frame, then let go (the let-go frame's input is read, the scene not updated).
  void Press(int key) {
    Hold(key, true);
    Frame();
    Hold(key, false);
    Input(-100, -100, false, false);
  }
  void Hold(int key, bool down) { input->keys->bits[static_cast<size_t>(key)] = down; }
  std::vector<Drawn> Draw() {
    driver->drawn.clear();
    driver->draws.clear();
    scene->Draw(&app.GetRenderDevice());
    return driver->drawn;
  }
  const ZelSDK::ITextuerBuffer* Texture(const std::string& name) {
    pictures.emplace_back();
    pictures.back().Load(name);
    return pictures.back().GetTextuerBuffer().get();
  }
  int Mode() const { return scene->m_mode; }

  zeltest::TempDir dir;
  soundtest::ManualSound sound;
  plat::HWND window = nullptr;
  std::shared_ptr<DrawRecorder> driver;
  std::shared_ptr<zeltest::ScriptedInput> input = std::make_shared<zeltest::ScriptedInput>();
  ZelGame::CGameApplication app;
  std::vector<ZelSDK::CTextuerImage> pictures;
  std::unique_ptr<ZelSDK::IScene> owner;
  std::unique_ptr<ZelGame::CSceneAdvImpl> scene;
};

}  // namespace advtest
