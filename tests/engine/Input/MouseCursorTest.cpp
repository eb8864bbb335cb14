// The sprite cursor: its kinds as animations of the cursor's sprite file, the system cursor shown exactly
// outside the logical screen, and the sprite drawn at the live pointer in the back buffer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Graphic/RenderDeviceFixture.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Input/ZelInputDriverWindowsMSG.h"
#include "Input/ZelMouseCursor.h"
#include "platform/win32/InputState.h"
#include "platform/win32/WindowHandle.h"
#include "shell/ZelPackMount.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

class MouseCursorTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    plat::SetLiveInputOverride(&live_);
  }
  void TearDown() override {
    cursor_.reset();
    plat::SetLiveInputOverride(nullptr);
    RenderDeviceTest::TearDown();
  }

  // The cursor file: sprite 0 is a red 9x9 square with a white centre texel (4, 4) and a green square
  // placed to its right as a second rectangle; sprite 1 is a blue square. Animation 2 shows sprite 1,
  // animations 0 to 7 otherwise sprite 0, each looping.
  void WriteCursorFile() {
    std::vector<uint32_t> px(16 * 16, 0xFF000000u);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        uint32_t& p = px[size_t(y * 16 + x)];
        if (x < 9 && y < 9) p = (x == 4 && y == 4) ? kWhite : kRed;
        else if (x >= 9 && y < 7) p = kGreen;
        else if (y >= 9 && x < 7) p = kBlue;
      }
    std::filesystem::create_directories(dir_.path() / "system");
    ASSERT_TRUE(WritePng((dir_.path() / "system" / "cursor.png").string(), 16, 16, px));
    std::string text =
        "#filename cursor.png\n#rect 0 0 0 9 9\n#rect 1 9 0 16 7\n#rect 2 0 9 7 16\n"
        "#sprite 0 4 4 0 0 0 20 0 1\n#sprite 1 3 3 0 0 2\n";
    for (int i = 0; i < 8; ++i)
      text += "#animation " + std::to_string(i) + (i == 2 ? " 1" : " 0") + " 1 loop 0\n";
    dir_.Write("system/mouse.txt", text);
  }

  void MakeCursor() {
    cursor_ = std::make_unique<CMouseCursor>();
    ASSERT_EQ(cursor_->Init(std::make_shared<CInputDriverWindowsMSG>(window_)), 0);
  }

  // A window-mode device presenting into a window of w x h pixels: the pointer's window pixels are
  // scaled to back-buffer pixels.
  void CreateWindowedIn(int w, int h) {
    CreateWindowed();
    SDL_Window* sdl = plat::SdlWindowOf(window_);
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, w, h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl, &ww, &wh);
    ASSERT_EQ(ww, w);
    ASSERT_EQ(wh, h);
  }

  void CreateExtended() {
    SCREENSETTINGS s;
    s.mode = 1;
    s.vsync = 0;
    s.extendScreen = 1;
    s.aspectWidth = 1280;
    s.aspectHeight = 1024;
    ASSERT_EQ(device_.Create(driver_, s), 0);
    SetUpFrame();
    // A window manager makes the full-screen window cover the 1280x1024 screen; Xvfb has none, so the
    // test sizes the window itself (the back buffer is the device's own and does not change).
    SDL_Window* sdl = plat::SdlWindowOf(window_);
    SDL_SetWindowFullscreen(sdl, 0);
    SDL_SetWindowSize(sdl, 1280, 1024);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl, &ww, &wh);
    ASSERT_EQ(ww, 1280);
    ASSERT_EQ(wh, 1024);
  }

  // Moves the pointer to a pixel of the window, runs one pass and draws the cursor alone.
  std::vector<uint32_t> PassAt(int x, int y) {
    live_.cursor = {x, y};
    cursor_->Update();
    device_.RenderBegin();
    Clear();
    cursor_->Draw(&device_);
    device_.Flip();
    return ReadBack(&w_, &h_);
  }

  struct Lit {
    int count = 0, left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int whites = 0, greens = 0;
  };
  Lit LitPixels(const std::vector<uint32_t>& px) const {
    Lit l;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const uint32_t c = px[size_t(y) * size_t(w_) + size_t(x)] | 0xFF000000u;
        if (c == 0xFF000000u) continue;
        ++l.count;
        l.left = std::min(l.left, x);
        l.top = std::min(l.top, y);
        l.right = std::max(l.right, x + 1);
        l.bottom = std::max(l.bottom, y + 1);
        if (c == kWhite) ++l.whites;
        if (Green(c) > Red(c)) ++l.greens;
      }
    return l;
  }

  int DisplayCount() {
    const int count = plat::ShowCursor(1) - 1;
    plat::ShowCursor(0);
    return count;
  }

  TempDir dir_;
  plat::LiveInput live_;
  std::unique_ptr<CMouseCursor> cursor_;
  int w_ = 0, h_ = 0;
};

TEST_F(MouseCursorTest, KindsStartTheirAnimationsAndTheStackRestoresThem) {
  CreateWindowedIn(640, 480);
  WriteCursorFile();
  MakeCursor();
  ASSERT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 0);
  EXPECT_EQ(cursor_->GetCursorKind(), -1);
  cursor_->SetCursorKind(1);
  std::vector<int> kinds, animations;
  auto note = [&] {
    kinds.push_back(cursor_->GetCursorKind());
    animations.push_back(cursor_->GetSprite().GetAnimationIndex());
  };
  cursor_->PushCursorKind(3);
  note();
  cursor_->PushCursorKind(5);
  note();
  cursor_->PopCursorKind();
  note();
  cursor_->PopCursorKind();
  note();
  cursor_->PopCursorKind();  // nothing remembered: nothing changes
  note();
  EXPECT_EQ(kinds, (std::vector<int>{3, 5, 3, 1, 1}));
  EXPECT_EQ(animations, (std::vector<int>{3, 5, 3, 1, 1}));

  cursor_->PushCursorKind(7);
  cursor_->ClearCursorStack();
  cursor_->PopCursorKind();
  EXPECT_EQ(cursor_->GetCursorKind(), 7);

  // Loading the file forgets what was remembered.
  cursor_->PushCursorKind(4);
  ASSERT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 0);
  cursor_->PopCursorKind();
  EXPECT_EQ(cursor_->GetCursorKind(), 4);

  // A remembered -1 hides the cursor and leaves the animation alone.
  cursor_->SetCursorKind(-1);
  cursor_->PushCursorKind(2);
  cursor_->PopCursorKind();
  EXPECT_EQ(cursor_->GetCursorKind(), -1);
  EXPECT_EQ(cursor_->GetSprite().GetAnimationIndex(), 2);
}

TEST_F(MouseCursorTest, TheSpritesCentreLandsOnThePointersPixelInWindowAndExtendedScreens) {
  WriteCursorFile();
  struct Case {
    bool extended;
    int wx, wy;  // the pointer in the window
    int x, y;    // its back-buffer pixel
  };
  // The window-mode back buffer is shown twice as large in a 1280x960 window; the extended screen's
  // back buffer fills the 1280x1024 screen.
  const Case cases[] = {
      {false, 201, 401, 100, 200}, {false, 0, 0, 0, 0},       {false, 1279, 959, 639, 479},
      {false, 641, 10, 320, 5},    {true, 420, 472, 420, 472}, {true, 320, 272, 320, 272},
      {true, 959, 751, 959, 751},  {true, 330, 740, 330, 740},
  };
  bool created = false, extendedNow = false;
  for (const Case& c : cases) {
    SCOPED_TRACE((c.extended ? "extended " : "window ") + std::to_string(c.x) + "," + std::to_string(c.y));
    if (!created || extendedNow != c.extended) {
      cursor_.reset();
      device_.Release();
      if (c.extended) CreateExtended();
      else CreateWindowedIn(1280, 960);
      MakeCursor();
      ASSERT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 0);
      cursor_->SetCursorKind(0);
      created = true;
      extendedNow = c.extended;
    }
    Viewport vp;
    device_.GetScreenViewport(vp);
    cursor_->SetHotspot(vp.left, vp.top);
    auto px = PassAt(c.wx, c.wy);
    ASSERT_TRUE(cursor_->IsCursorDrawn());
    EXPECT_EQ(cursor_->GetX(), c.x - vp.left);
    EXPECT_EQ(At(px, c.x, c.y) | 0xFF000000u, kWhite);
    const Lit lit = LitPixels(px);
    EXPECT_EQ(lit.whites, 1);
    EXPECT_EQ(lit.greens, 0) << "only the sprite's first rectangle is drawn";
    // The 9x9 square around the pointer, cut at the logical screen's edges.
    EXPECT_EQ(lit.left, std::max(c.x - 4, vp.left));
    EXPECT_EQ(lit.top, std::max(c.y - 4, vp.top));
    EXPECT_EQ(lit.right, std::min(c.x + 5, vp.right));
    EXPECT_EQ(lit.bottom, std::min(c.y + 5, vp.bottom));
    EXPECT_EQ(lit.count, (lit.right - lit.left) * (lit.bottom - lit.top));
  }

  // Another kind shows its own sprite around the pointer.
  cursor_->SetCursorKind(2);
  auto px = PassAt(600, 500);
  EXPECT_EQ(At(px, 597, 497) | 0xFF000000u, kBlue);
  EXPECT_EQ(At(px, 603, 503) | 0xFF000000u, kBlue);
  EXPECT_EQ(LitPixels(px).count, 49);
}

TEST_F(MouseCursorTest, NothingIsDrawnOutsideTheLogicalScreenOrWithoutAKind) {
  CreateExtended();
  WriteCursorFile();
  MakeCursor();
  ASSERT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 0);
  Viewport vp;
  device_.GetScreenViewport(vp);
  cursor_->SetHotspot(vp.left, vp.top);

  // No kind yet, pointer inside.
  EXPECT_EQ(LitPixels(PassAt(500, 500)).count, 0);
  EXPECT_FALSE(cursor_->IsCursorDrawn());

  cursor_->SetCursorKind(0);
  const plat::POINT outside[] = {{100, 100}, {vp.left - 1, 500}, {vp.right, 500}, {500, vp.bottom}, {-20, -20},
                                 {vp.right + 2, vp.bottom - 1}};
  for (const plat::POINT& p : outside) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(LitPixels(PassAt(p.x, p.y)).count, 0);
    EXPECT_FALSE(cursor_->IsCursorDrawn());
  }
  EXPECT_GT(LitPixels(PassAt(500, 500)).count, 0);
  cursor_->SetCursorKind(-1);
  EXPECT_EQ(LitPixels(PassAt(500, 500)).count, 0);
  cursor_->Draw(nullptr);  // before the render device exists
}

TEST_F(MouseCursorTest, SystemCursorShowsExactlyOutsideTheLogicalScreen) {
  CreateWindowedIn(640, 480);
  WriteCursorFile();
  MakeCursor();
  ASSERT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 0);
  const int shownAtStart = DisplayCount();

  struct Step {
    int x, y;
    bool drawn;
    int displayCount;  // relative to the start
  };
  cursor_->Update();  // at (0, 0): inside, no kind yet; the system cursor goes all the same
  EXPECT_FALSE(cursor_->IsCursorDrawn());
  EXPECT_EQ(DisplayCount() - shownAtStart, -1);
  cursor_->SetCursorKind(0);
  const std::vector<Step> steps = {
      {639, 479, true, -1}, {640, 479, false, 0}, {700, 10, false, 0},
      {10, 10, true, -1},   {20, 30, true, -1},   {639, 480, false, 0},
  };
  for (const Step& s : steps) {
    live_.cursor = {s.x, s.y};
    cursor_->Update();
    SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
    EXPECT_EQ(cursor_->IsCursorDrawn(), s.drawn);
    // The count moves only on a crossing: calls never pile up.
    EXPECT_EQ(DisplayCount() - shownAtStart, s.displayCount);
  }
}

TEST_F(MouseCursorTest, AMissingOrBadCursorFileIsLoggedAndTheSystemCursorStays) {
  CreateWindowedIn(640, 480);
  struct Case {
    const char* name;
    std::string text;  // empty: no file
  };
  const Case cases[] = {
      {"missing file", ""},
      {"missing picture", "#filename nothere.png\n#rect 0 0 0 4 4\n#sprite 0 0 0 0 0 0\n#animation 0 0 1\n"},
      {"empty picture name", "#filename \"\"\n#animation 0 0 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.text.empty()) dir.Write("system/mouse.txt", c.text);
    MakeCursor();
    const int shownAtStart = DisplayCount();
    CapturedLog log;
    cursor_->PushCursorKind(3);
    EXPECT_EQ(cursor_->LoadCursorFile("system\\mouse.txt"), 1);
    EXPECT_TRUE(log.Has(".\\Input\\ZelMouseCursor", 14, "マウスカーソルを読み込めませんでした system\\mouse.txt"));
    EXPECT_FALSE(cursor_->GetSprite().IsLoaded());
    cursor_->SetCursorKind(0);
    cursor_->PopCursorKind();  // the stack was emptied all the same
    EXPECT_EQ(cursor_->GetCursorKind(), 0);
    auto px = PassAt(300, 200);
    EXPECT_EQ(LitPixels(px).count, 0);
    EXPECT_EQ(DisplayCount() - shownAtStart, 0) << "without a sprite the player keeps the system cursor";
  }
}

// The demo's cursor, read from the packs beside the program: the arrow's tip on the pointer's pixel.
TEST_F(MouseCursorTest, TheDemosCursorComesFromItsPacks) {
  CreateWindowedIn(640, 480);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(ZEL_BINARY_DIR) / "second-edition");
  CPackFileManager::GetInstance().RemoveAll();
  ZelGame::MountPackArchives();
  MakeCursor();
  const int loaded = cursor_->LoadCursorFile("system\\mouse.txt");
  CPackFileManager::GetInstance().RemoveAll();
  std::filesystem::current_path(previous);
  ASSERT_EQ(loaded, 0);
  cursor_->SetCursorKind(0);
  auto px = PassAt(200, 100);
  // The tip (1, 1) is on the pointer: the white fill begins one pixel right of it and two below.
  EXPECT_EQ(At(px, 201, 102) | 0xFF000000u, kWhite);
  EXPECT_EQ(At(px, 202, 103) | 0xFF000000u, kWhite);
  EXPECT_EQ(At(px, 202, 102) | 0xFF000000u, 0xFF000000u);
  const Lit lit = LitPixels(px);
  EXPECT_GT(lit.count, 40);
  EXPECT_EQ(lit.left, 201);
  EXPECT_EQ(lit.top, 102);
}

}  // namespace
