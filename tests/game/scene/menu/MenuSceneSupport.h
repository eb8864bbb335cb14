#pragma once
// A game application for one menu scene at a time: a render device on a driver that records the
// pictures and fills the scene hands it, the system sounds on the mixer's manual output, the music
// table with the music player's worker stopped (the test ticks it), and a keyboard and mouse fed frame by
// frame. Pictures are written by the test into a temporary game folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelTextuerImage.h"
#include "Sound/ZelBGMPlayer.h"
#include "Sound/ZelSoundPCMStream.h"
#include "engine/GUI/GuiTestSupport.h"
#include "engine/Graphic/RenderDeviceFixture.h"
#include "engine/Sound/SoundDeviceSupport.h"
#include "engine/Sound/SoundTestSupport.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelSceneWrapper.h"
#include "support/TempDir.h"

namespace menutest {

// What the scene drew: a picture piece (texture, position, source rectangle, alpha) or a fill.
struct Drawn {
  const ZelSDK::ITextuerBuffer* texture = nullptr;  // null for a fill
  int x = 0, y = 0;
  ZelSDK::Rect src{0, 0, 0, 0};
  int alpha = 0;
  ZelSDK::FloatRect fill{0, 0, 0, 0};
  ZelSDK::Color colour{0, 0, 0, 0};
  ZelSDK::Vector2 scale{1.0f, 1.0f};  // of a scaled piece
  ZelSDK::Vector2 hot{0.0f, 0.0f};
};

class DrawRecorder : public zeltest::RecordingDriver {
 public:
  using zeltest::RecordingDriver::RecordingDriver;
  int DrawTexture2D(const ZelSDK::Vector2& pos, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Rect& src,
                    const ZelSDK::Vector2& hot, const ZelSDK::Color& c0, const ZelSDK::Color&, const ZelSDK::Color&,
                    const ZelSDK::Color&) override {
    Drawn d = Piece(pos, texture, src, c0);
    d.hot = hot;
    drawn.push_back(d);
    return 0;
  }
  int DrawTexture2DScale(const ZelSDK::Vector2& pos, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Rect& src,
                         const ZelSDK::Vector2& scale, const ZelSDK::Vector2& hot, const ZelSDK::Color& c0,
                         const ZelSDK::Color&, const ZelSDK::Color&, const ZelSDK::Color&) override {
    Drawn d = Piece(pos, texture, src, c0);
    d.scale = scale;
    d.hot = hot;
    drawn.push_back(d);
    return 0;
  }
  int FillRect2D(const ZelSDK::FloatRect& rect, const ZelSDK::Vector2&, float, const ZelSDK::Vector3&,
                 const ZelSDK::Vector2&, const ZelSDK::Color& c0, const ZelSDK::Color&, const ZelSDK::Color&,
                 const ZelSDK::Color&) override {
    Drawn d;
    d.fill = rect;
    d.colour = c0;
    d.alpha = c0.a;
    drawn.push_back(d);
    return 0;
  }
  std::vector<Drawn> drawn;

 private:
  static Drawn Piece(const ZelSDK::Vector2& pos, ZelSDK::ITextuerBuffer* texture, const ZelSDK::Rect& src,
                     const ZelSDK::Color& c0) {
    Drawn d;
    d.texture = texture;
    d.x = static_cast<int>(pos.x);
    d.y = static_cast<int>(pos.y);
    d.src = src;
    d.alpha = c0.a;
    return d;
  }
};

// A picture of w x h pixels of one colour (0xAARRGGBB), written as PNG bytes whatever the file's name:
// the picture loader goes by the contents.
inline void WritePicture(const zeltest::TempDir& dir, const std::string& relative, int w, int h, uint32_t colour) {
  const std::filesystem::path path = dir.path() / relative;
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(zeltest::WritePng(path.string(), w, h, std::vector<uint32_t>(size_t(w) * size_t(h), colour)));
}

// The pictures of a numbered series (a printf format with one number), first to last, each of its own
// colour.
inline void WriteNumberedPictures(const zeltest::TempDir& dir, const char* format, int first, int last, int w,
                                  int h) {
  for (int i = first; i <= last; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, format, i);
    WritePicture(dir, name, w, h, 0xFF000000u + static_cast<uint32_t>(i));
  }
}

class MenuSceneTest : public ::testing::Test {
 protected:
  static constexpr const char* kTitleMusic = "bgm\\title.wav";

  void SetUp() override {
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(false);
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(false);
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
    // Two system sounds long enough to play through several frames.
    dir.Write("se/system/sys00.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("se/system/sys01.wav", soundtest::RampWave(44100, 44100, 1));
    ASSERT_EQ(app.GetSoundTable().Load(0, "se\\system\\sys00.wav", false), 0);
    ASSERT_EQ(app.GetSoundTable().Load(1, "se\\system\\sys01.wav", false), 0);
    dir.Write("bgm/title.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("bgm/other.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("system/BGMDATA.txt", "#bgm 0 0 0 \"bgm\\other.wav\"\n#bgm 9 500 0 \"bgm\\title.wav\"\n");
    ASSERT_EQ(app.GetBGMChannel().LoadTable(), 0);
  }
  void TearDown() override {
    scene.reset();
    app.GetSoundTable().StopAll(false);
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(true);
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(true);
  }
  ~MenuSceneTest() override {
    scene.reset();
    pictures.clear();
    app.GetRenderDevice().Release();
    driver.reset();
    if (window) plat::DestroyWindow(window);
  }

  // Makes and starts the scene as the scene manager would.
  template <class Scene>
  void Start(std::shared_ptr<ZelGame::CSceneInputBase> in = nullptr) {
    scene = ZelGame::MakeSceneOf<Scene>();
    scene->SetApplication(&app);
    scene->Start(in);
  }
  template <class Impl>
  Impl& ImplOf() {
    return *dynamic_cast<ZelGame::CSceneWrapper<Impl>&>(*scene).GetImpl();
  }

  // One frame: the input as given this frame, the scene's update; then its drawing is recorded.
  void Frame(int x, int y, bool left = false, bool right = false) {
    input->pointer->x = x;
    input->pointer->y = y;
    input->pointer->left = left;
    input->pointer->right = right;
    app.GetMouse().Update();
    app.GetKeyboard().Update();
    scene->Update();
  }
  // A click at the point: the pointer arrives, is pressed, then released.
  void Click(int x, int y) {
    Frame(x, y);
    Frame(x, y, true);
    Frame(x, y);
  }
  // A click whose pointer comes over two frames: a radio group hands a move to its hovered item alone
  // until that item has seen the pointer leave.
  void ClickAt(ZelSDK::GUIPoint p) {
    Frame(p.x - 1, p.y);
    Click(p.x, p.y);
  }
  void Hold(int key, bool down) { input->keys->bits[static_cast<size_t>(key)] = down; }
  std::vector<Drawn> Draw() {
    driver->drawn.clear();
    scene->Draw(&app.GetRenderDevice());
    return driver->drawn;
  }
  // The texture of a picture as the cache shares it (the picture stays loaded for the test).
  const ZelSDK::ITextuerBuffer* Texture(const std::string& name) {
    pictures.emplace_back();
    pictures.back().Load(name);
    return pictures.back().GetTextuerBuffer().get();
  }
  // The glyphs (texture quads drawn as primitives) a Draw of the scene puts with their top-left corner
  // inside the rectangle; the text's colour as the quads carry it (0xAARRGGBB) is checked when given.
  int GlyphsIn(int left, int top, int right, int bottom, uint32_t colour = 0) {
    struct Vertex {
      float x, y, z, rhw;
      uint32_t color;
      float u, v;
    };
    driver->draws.clear();
    Draw();
    int n = 0;
    for (const auto& d : driver->draws) {
      if (d.type != 4 || d.vertexSize != static_cast<int>(sizeof(Vertex)) || d.VertexCount() < 4) continue;
      const Vertex& v = d.Vertex<Vertex>(0);
      const int x = static_cast<int>(v.x + 0.5f), y = static_cast<int>(v.y + 0.5f);
      if (x >= left && x < right && y >= top && y < bottom && (colour == 0 || v.color == colour)) ++n;
    }
    return n;
  }
  // The piece drawn at a position, or null.
  static const Drawn* At(const std::vector<Drawn>& drawn, int x, int y) {
    for (const Drawn& d : drawn)
      if (d.texture && d.x == x && d.y == y) return &d;
    return nullptr;
  }
  bool Playing(unsigned slot) { return app.GetSoundTable().IsPlaying(slot); }
  void StopSounds() { app.GetSoundTable().StopAll(false); }
  std::shared_ptr<ZelGame::CSceneOutputBase> Output() {
    std::shared_ptr<ZelGame::CSceneOutputBase> out;
    scene->GetOutput(out);
    return out;
  }
  // The music player's pieces after one tick: "name factor", the factor to two decimals.
  std::vector<std::string> Music() {
    std::vector<std::string> out;
    for (const auto& c : app.GetBGMChannel().GetChannels()) {
      char factor[16];
      std::snprintf(factor, sizeof factor, "%.2f", c.factor);
      out.push_back(c.name + (c.fadingOut ? " out " : " ") + factor);
    }
    return out;
  }
  void MusicTicks(int n) {
    for (int i = 0; i < n; ++i) app.GetBGMChannel().Tick();
  }

  zeltest::TempDir dir;
  soundtest::ManualSound sound;
  plat::HWND window = nullptr;
  std::shared_ptr<DrawRecorder> driver;
  std::shared_ptr<zeltest::ScriptedInput> input = std::make_shared<zeltest::ScriptedInput>();
  ZelGame::CGameApplication app;
  std::vector<ZelSDK::CTextuerImage> pictures;
  std::shared_ptr<ZelGame::CSceneBase> scene;
};

inline bool SameRect(const ZelSDK::Rect& a, const ZelSDK::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace menutest
