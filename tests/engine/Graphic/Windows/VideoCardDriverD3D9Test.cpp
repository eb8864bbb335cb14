// The Direct3D 9 video card driver and its resources on the OpenGL stand-in (Xvfb, Mesa software GL).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Windows/DirectGraphic9/ZelBackBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelSurfaceD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelTextuerBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVertexBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelFontSet.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/d3d9/D3D9.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"

using namespace ZelSDK;

namespace {

// Collects level-0 log lines.
struct LogCapture {
  // The handler captures this, so a LogCapture must stay where it was built and must not be copied
  // while it is registered; the destructor takes the handler out before lines goes away.
  LogCapture() {
    SetWarningLogHandler(0, [this](const char* path, int, int, const char* message) {
      // Path and message are joined with a bar so that one Has() call can check both, as in
      // ".\\Auxiliary\\Windows\\ZelDLLWrapper|D3D9.dll ...".
      lines.push_back(std::string(path) + "|" + message);
      return 0;
    });
  }
  ~LogCapture() { SetWarningLogHandler(0, nullptr); }
  // Matches any part of a line, so a test may pass just the start of a message, or the end of the
  // path plus the bar and the message.
  bool Has(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

plat::LRESULT TestWindowProc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

// A real window of the window layer, so that full-screen modes switch an SDL window.
plat::HWND MakeWindow() {
  plat::WNDCLASSEXA wc;
  wc.lpfnWndProc = TestWindowProc;
  wc.lpszClassName = "ZelD3D9Test";
  wc.hInstance = plat::GetModuleHandleA(nullptr);
  // Runs again with the same class name for each test of the fixture, so its result is not looked
  // at; what counts is the window made below.
  plat::RegisterClassExA(&wc);
  return plat::CreateWindowExA(0, "ZelD3D9Test", "test", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500, nullptr,
                               nullptr, wc.hInstance, nullptr);
}

const Color kWhite{255, 255, 255, 255};

// SetUp stops at the Direct3D object: there is no device until a test calls Window() or
// SetScreenMode(), so the adapter can be queried without one. The driver is built on window_ and
// must not outlive it in the normal teardown.
class VideoCardDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MakeWindow();
    driver_ = std::make_unique<CVideoCardDriverD3D9>(window_);
    // A fatal failure in SetUp makes gtest skip the test body, while TearDown still runs. The
    // bodies can therefore use driver_ without checking this result again.
    ASSERT_EQ(driver_->CreateDirect3D(), 0);
  }
  void TearDown() override {
    // The driver goes first because its device presents into the window. The null check serves the
    // test that destroys the window itself and clears window_.
    driver_.reset();
    if (window_) plat::DestroyWindow(window_);
  }
  // Windowed mode (2) with vertical sync on and flipping off. The assertion leaves just this
  // helper when it fails: the test body carries on and fails at its next use of the device.
  void Window(int w = 640, int h = 480) { ASSERT_EQ(driver_->SetScreenMode(w, h, 2, 0, 0, true, false), 0); }

  // Back-buffer pixels through the driver's back-buffer object.
  std::vector<uint32_t> ReadBack() {
    std::shared_ptr<ISurfaceBuffer> bb;
    driver_->GetBackBuffer()->GetSurface(bb, 0);
    std::shared_ptr<ISurfaceBufferInfo> info;
    EXPECT_EQ(bb->Lock(info), 0);
    std::vector<uint32_t> px(size_t(bb->GetWidth()) * bb->GetHeight());
    // Copied row by row because the pitch of a locked surface may be larger than the visible row.
    // Four bytes per pixel are assumed, which holds for modes 1 and 2 (X8R8G8B8) but not for mode
    // 0 (R5G6B5).
    for (int y = 0; y < bb->GetHeight(); ++y) std::memcpy(&px[size_t(y) * bb->GetWidth()], info->GetRow(y), bb->GetWidth() * 4);
    bb->Unlock();
    return px;
  }

  plat::HWND window_ = nullptr;
  std::unique_ptr<CVideoCardDriverD3D9> driver_;
};

TEST(VideoCardDriverLoad, WithoutOpenGLTheMissingDllIsLoggedAndBoxedAndTheResultIs1) {
  LogCapture log;
  std::vector<std::string> boxes;
  // The hook answers in place of a real box, which would block the run. It holds boxes by
  // reference, so it has to be removed before the test returns.
  plat::SetMessageBoxHook([&](plat::HWND owner, const char* text, const char* caption, plat::UINT type) {
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(caption, nullptr);
    EXPECT_EQ(type, plat::MB_OK);
    boxes.push_back(text);
    return plat::IDOK;
  });
  plat::d3d9::ForceUnavailableForTests(true);
  CVideoCardDriverD3D9 driver(nullptr);
  EXPECT_EQ(driver.CreateDirect3D(), 1);
  // Init meets the same absent library and shows its own box, hence two boxes for the two calls.
  EXPECT_EQ(driver.Init(), 1);
  // Both global switches are put back before the first ASSERT, since a failing ASSERT returns at
  // once and would otherwise leave the later tests without Direct3D.
  plat::d3d9::ForceUnavailableForTests(false);
  plat::SetMessageBoxHook(nullptr);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "DirectX9がインストールされていません");
  EXPECT_TRUE(log.Has(".\\Auxiliary\\Windows\\ZelDLLWrapper|D3D9.dll が見つかりません"));
  // Without a Direct3D object the format query gives 103, the same code as for a mode index out of
  // range, and no device can be made.
  EXPECT_EQ(driver.GetDisplayFormatCode(0), 103);
  EXPECT_EQ(driver.SetScreenMode(640, 480, 2, 0, 0, false, false), 1);
}

TEST_F(VideoCardDriverTest, DisplayFormatsAndModesComeFromTheAdapter) {
  EXPECT_EQ(driver_->GetDisplayFormat(0), plat::D3DFMT_R5G6B5);
  EXPECT_EQ(driver_->GetDisplayFormat(1), plat::D3DFMT_X8R8G8B8);
  EXPECT_EQ(driver_->GetDisplayFormat(2), plat::D3DFMT_X8R8G8B8);
  // Index 3 is one past the last mode: the Direct3D format is then 0, while GetDisplayFormatCode
  // reports a bad index as 103.
  EXPECT_EQ(driver_->GetDisplayFormat(3), 0u);
  EXPECT_EQ(driver_->GetDisplayFormatCode(0), 4);
  EXPECT_EQ(driver_->GetDisplayFormatCode(1), 1);
  EXPECT_EQ(driver_->GetDisplayFormatCode(2), 1);
  EXPECT_EQ(driver_->GetDisplayFormatCode(-1), 103);
  std::vector<DisplayMode> modes;
  driver_->GetDisplayModes(modes);
  ASSERT_FALSE(modes.empty());
  // The 16-bit modes are listed first (the enumeration order of the formats), then the 32-bit ones.
  EXPECT_EQ(modes.front().format, 4);
  EXPECT_EQ(modes.back().format, 1);
  // If both formats list the same number of modes, the total is even. This does not check that the
  // sizes match pair by pair.
  EXPECT_EQ(modes.size() % 2, 0u);
  EXPECT_EQ(driver_->CreateDirect3D(), 0);  // already made
}

TEST_F(VideoCardDriverTest, ScreenModesCreateAndResetWithDeviceResourcesToldOfLossAndReset) {
  // The base class registers the probe when it is built, so it is called by both Notify walks
  // below and counts them without owning anything on the device.
  struct Probe : CDeviceResource {
    int lost = 0, reset = 0;
    void OnDeviceLost() override { ++lost; }
    int OnDeviceReset() override {
      ++reset;
      return 0;
    }
    void Release() override {}
  } probe;
  // This first device is made without the Notify calls, so the probe's counters still stand at 0
  // when the steps begin.
  Window();
  EXPECT_EQ(driver_->GetBackBuffer()->GetWidth(), 640);
  EXPECT_EQ(driver_->GetBackBuffer()->GetFormat(), 103);
  EXPECT_TRUE(driver_->GetPresentParameters().Windowed);
  EXPECT_EQ(driver_->GetPresentParameters().SwapEffect, plat::D3DSWAPEFFECT_COPY);
  // The rows cover the choice of swap effect: full screen with flip asked for gives FLIP, full
  // screen with vsync but no flip gives DISCARD, full screen without vsync gives COPY, and the
  // window gives COPY.
  struct Step {
    int w, h, mode;
    bool vsync, flip;
    plat::D3DSWAPEFFECT swap;
  } steps[] = {{800, 600, 1, true, true, plat::D3DSWAPEFFECT_FLIP},
               {640, 480, 0, true, false, plat::D3DSWAPEFFECT_DISCARD},
               {1280, 1024, 1, false, false, plat::D3DSWAPEFFECT_COPY},
               {640, 480, 2, true, false, plat::D3DSWAPEFFECT_COPY}};
  for (auto& s : steps) {
    // The order matters: a Direct3D 9 reset fails while resources of the default pool are alive,
    // so they are dropped first, and they can be made again only once the device is back.
    CDeviceResource::NotifyDeviceLost();
    ASSERT_EQ(driver_->SetScreenMode(s.w, s.h, s.mode, 60, 2, s.vsync, s.flip), 0) << s.mode;
    CDeviceResource::NotifyDeviceReset();
    const plat::D3DPRESENT_PARAMETERS& pp = driver_->GetPresentParameters();
    EXPECT_EQ(pp.SwapEffect, s.swap) << s.mode;
    EXPECT_EQ(bool(pp.Windowed), s.mode == 2);
    EXPECT_EQ(pp.BackBufferFormat, driver_->GetDisplayFormat(s.mode));
    // A window gets the default interval whatever vsync says. Of the four steps only the third,
    // mode 1 with vsync off, expects IMMEDIATE.
    EXPECT_EQ(pp.PresentationInterval, s.vsync || s.mode == 2 ? plat::D3DPRESENT_INTERVAL_DEFAULT
                                                              : plat::D3DPRESENT_INTERVAL_IMMEDIATE);
    EXPECT_EQ(driver_->GetBackBuffer()->GetWidth(), s.w);
    EXPECT_EQ(driver_->GetBackBuffer()->GetHeight(), s.h);
    EXPECT_EQ(driver_->GetRenderTarget()->GetWidth(), s.w);
    EXPECT_EQ(driver_->GetDepthSurface()->GetFormat(), 100);
    EXPECT_EQ(driver_->GetDefaultDepthSurface()->GetHeight(), s.h);
    EXPECT_TRUE(driver_->IsDepthUsable());
    EXPECT_EQ(driver_->ClearTarget(kWhite, nullptr, 0), 0);
    EXPECT_EQ(driver_->Flip(), 0);
    // Full screen is desktop full screen on the same window; the display mode itself never changes.
    SDL_Window* sdl = plat::SdlWindowOf(window_);
    ASSERT_NE(sdl, nullptr);
    // SDL_WINDOW_FULLSCREEN_DESKTOP has more than one bit and shares one with plain
    // SDL_WINDOW_FULLSCREEN, so the masked value is compared with the whole flag instead of being
    // tested for non-zero.
    EXPECT_EQ((SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP,
              s.mode != 2) << s.mode;
    if (s.mode != 2) {
      // The centre of the screen shows the centre of the back buffer.
      int ww = 0, wh = 0;
      SDL_GetWindowSize(sdl, &ww, &wh);
      int x = ww / 2, y = wh / 2;
      // x and y go in as window coordinates and come out as back-buffer coordinates. For the
      // 800x600 step the centre must come out near (400, 300), with 2 pixels allowed for rounding
      // in the scaling.
      ASSERT_TRUE(plat::d3d9::MapWindowToBackBuffer(window_, &x, &y));
      EXPECT_NEAR(x, s.w / 2, 2);
      EXPECT_NEAR(y, s.h / 2, 2);
    }
  }
  EXPECT_EQ(probe.lost, 4);
  EXPECT_EQ(probe.reset, 4);
  // A refresh rate that no listed mode has is replaced by 0.
  ASSERT_EQ(driver_->SetScreenMode(640, 480, 1, 12345, 0, true, false), 0);
  EXPECT_EQ(driver_->GetPresentParameters().FullScreen_RefreshRateInHz, 0u);
  EXPECT_TRUE(CVideoCardDriverD3D9::SavedWindowRects().empty());
  // Vertex processing outside 0 to 2 cannot make a device.
  CVideoCardDriverD3D9 other(nullptr);
  ASSERT_EQ(other.CreateDirect3D(), 0);
  EXPECT_EQ(other.SetScreenMode(640, 480, 2, 0, 3, false, false), 1);
}

TEST_F(VideoCardDriverTest, FirstEditionSwapEffectAndVertexBufferUsage) {
  Window();
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    // Full screen, vsync on and no flip is the combination that gives DISCARD in the step table of
    // the previous test; under the first edition the same request must give COPY.
    ASSERT_EQ(driver_->SetScreenMode(640, 480, 1, 0, 0, true, false), 0);
    EXPECT_EQ(driver_->GetPresentParameters().SwapEffect,
              id == EditionId::First ? plat::D3DSWAPEFFECT_COPY : plat::D3DSWAPEFFECT_DISCARD);
    CVertexBufferD3D9 vb(driver_.get());
    // Ten vertices of 24 bytes in format 4. The description read back below shows what the driver
    // really asked the device for: the rounded size, the usage of the edition and the vertex
    // format.
    ASSERT_EQ(vb.Create(24, 10, 4), 0);
    plat::D3DVERTEXBUFFER_DESC d;
    vb.GetD3DBuffer()->GetDesc(&d);
    EXPECT_EQ(d.Usage, id == EditionId::First ? plat::D3DUSAGE_DYNAMIC : 0u);
    EXPECT_EQ(d.Size, 256u);  // 240 rounded up to 32
    EXPECT_EQ(d.FVF, 0x142u);
    // A present from a thread without the device fails; only the second edition logs it.
    LogCapture log;
    int result = 0;
    // Joined before result and the log are read: the failing Flip and the log handler both run on
    // the other thread.
    std::thread([&] { result = driver_->Flip(); }).join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(log.Has("D3D9::Flip()に失敗"), id == EditionId::Second);
  }
}

TEST_F(VideoCardDriverTest, EveryFormatCodeIsCreatedAndRoundTripsOrIsRefused) {
  Window();
  // texture and target tell whether the code can be created as a plain texture and as a render
  // target. Code 0 works as both, code 1 as a target only, 3 to 6 as textures only, and the others
  // as neither.
  struct Case {
    int code;
    bool texture, target;
  } cases[] = {{0, true, true},    {1, false, true},   {2, false, false},  {3, true, false},  {4, true, false},
               {5, true, false},   {6, true, false},   {7, false, false},  {8, false, false}, {50, false, false},
               {51, false, false}, {52, false, false}, {53, false, false}, {54, false, false}, {100, false, false},
               {101, false, false}, {102, false, false}, {103, false, false}};
  for (const Case& c : cases) {
    for (bool rt : {false, true}) {
      CTextuerBufferD3D9 tex(driver_.get());
      int requests = 0;
      // Counts the requests that reach the device and lets each one through, so a refusal comes
      // from the format itself. The hook refers to a local of the loop body and is cleared right
      // after Create.
      plat::d3d9::SetTextureRequestHookForTests([&](plat::UINT, plat::UINT, plat::D3DFORMAT, plat::DWORD) {
        ++requests;
        return true;
      });
      int r = tex.Create(40, 20, c.code, rt, 1);
      plat::d3d9::SetTextureRequestHookForTests(nullptr);
      bool want = rt ? c.target : c.texture;
      ASSERT_EQ(r, want ? 0 : 1) << c.code << (rt ? " target" : " texture");
      EXPECT_EQ(requests, want ? 1 : 2) << c.code;  // a refusal comes after the square retry
      if (!want) continue;
      EXPECT_EQ(tex.GetWidth(), 64);
      EXPECT_EQ(tex.GetHeight(), 32);
      EXPECT_EQ(tex.GetFormat(), c.code);
      std::shared_ptr<ISurfaceBuffer> s;
      ASSERT_EQ(tex.GetSurface(s, 0), 0);
      // Codes 0 and 1 have 32 bits, so bpp is 4 and the expected pitch 64 * 4 = 256 bytes; the
      // rows are expected without padding.
      int bpp = GetFormatBitsPerPixel(c.code) / 8;
      std::shared_ptr<ISurfaceBufferInfo> info;
      ASSERT_EQ(s->Lock(info), 0);
      EXPECT_EQ(info->GetPitch(), 64 * bpp);
      // The byte pattern changes by 7 per column and by 13 per row, modulo 256, so a shifted row
      // or swapped bytes show up. At x = 3, y = 2 it is 21 + 26 + 1 = 48.
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64 * bpp; ++x) info->GetRow(y)[x] = uint8_t(x * 7 + y * 13 + 1);
      ASSERT_EQ(s->Unlock(), 0);
      // Locking again after the unlock reads what the texture kept, not the memory just written.
      // It also replaces info, whose row pointers were good only for the first lock.
      ASSERT_EQ(s->Lock(info), 0);
      bool same = true;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64 * bpp; ++x) {
          uint8_t want8 = uint8_t(x * 7 + y * 13 + 1);
          if (c.code == 1 && x % 4 == 3) want8 = 0xFF;  // the unused byte of a target reads opaque
          // Differences are gathered in one flag, so a broken format gives one failure instead of
          // one for each of its bytes.
          same &= info->GetRow(y)[x] == want8;
        }
      EXPECT_TRUE(same) << c.code << (rt ? " target" : " texture");
      s->Unlock();
    }
  }
  // A refused texture is asked for once more as a square of the larger rounded side.
  std::vector<std::pair<plat::UINT, plat::UINT>> asked;
  plat::d3d9::SetTextureRequestHookForTests([&](plat::UINT w, plat::UINT h, plat::D3DFORMAT, plat::DWORD) {
    asked.emplace_back(w, h);
    // Refuses anything but a square, which forces the retry. For squared the second request then
    // succeeds; for refused the hook lets the square pass and the device turns the format down.
    return w == h;
  });
  CTextuerBufferD3D9 squared(driver_.get());
  EXPECT_EQ(squared.Create(2000, 64, 0, false, 1), 0);
  CTextuerBufferD3D9 refused(driver_.get());
  EXPECT_EQ(refused.Create(2000, 64, 2, false, 1), 1);  // R8G8B8: the square is refused too
  plat::d3d9::SetTextureRequestHookForTests(nullptr);
  using Size = std::pair<plat::UINT, plat::UINT>;
  // 2000 rounds up to 2048 and 64 stays, so each Create asks for 2048x64 and then for 2048x2048,
  // the larger side twice.
  EXPECT_EQ(asked, (std::vector<Size>{{2048, 64}, {2048, 2048}, {2048, 64}, {2048, 2048}}));
  EXPECT_EQ(squared.GetWidth(), 2048);
  EXPECT_EQ(squared.GetHeight(), 2048);
  // Sizes above the stand-in's limit fail both tries; sizes round as specified.
  CTextuerBufferD3D9 huge(driver_.get());
  EXPECT_EQ(huge.Create(100000, 64, 0, false, 1), 1);
  CTextuerBufferD3D9 wide(driver_.get());
  ASSERT_EQ(wide.Create(5000, 100, 0, false, 1), 0);
  EXPECT_EQ(wide.GetWidth(), 5000);
  EXPECT_EQ(wide.GetHeight(), 128);
  // Pairs of input and result: at least 16, then the next power of two up to 4096, and larger
  // sizes unchanged. So 17 gives 32 and 640 gives 1024, while 4097 stays 4097, as did the 5000
  // above.
  const int rounding[][2] = {{3, 16}, {16, 16}, {17, 32}, {480, 512}, {640, 1024}, {4096, 4096}, {4097, 4097}};
  for (auto& r : rounding) EXPECT_EQ(CTextuerBufferD3D9::RoundSize(r[0]), r[1]) << r[0];
}

TEST_F(VideoCardDriverTest, SurfacesTargetsAndDepthRules) {
  Window();
  LogCapture log;
  auto target = driver_->CreateSurface();
  ASSERT_EQ(target->Create(1024, 1024, 1), 0);
  auto depth = driver_->CreateSurface();
  ASSERT_EQ(depth->Create(320, 240, 100), 0);
  EXPECT_EQ(depth->GetFormat(), 100);
  // Surfaces report a refused format with 2, where the texture buffers above return 1.
  EXPECT_EQ(driver_->CreateSurface()->Create(64, 64, 2), 2);    // R8G8B8 targets are refused
  EXPECT_EQ(driver_->CreateSurface()->Create(64, 64, 103), 2);
  // A target larger than the depth surface binds, and depth clears are then skipped.
  ASSERT_EQ(driver_->SetRenderTarget(target.get()), 0);
  EXPECT_FALSE(driver_->IsDepthUsable());
  // The default depth surface is 640x480 and the target 1024x1024. The clear reports success
  // although it is skipped, so callers need not ask IsDepthUsable first.
  EXPECT_EQ(driver_->ClearDepth(1.0f, nullptr, 0), 0);
  // A depth surface smaller than the current target in either direction cannot serve it: 320x240
  // against 1024x1024 is turned down and logged.
  EXPECT_EQ(driver_->SetDepthSurface(depth.get()), 1);
  EXPECT_TRUE(log.Has("Zバッファの方が小さいです"));
  // Back on the back buffer with the default depth surface, depth is usable again.
  std::shared_ptr<ISurfaceBuffer> bb;
  driver_->GetBackBuffer()->GetSurface(bb, 0);
  // The target has to change before the depth surface. With the 1024x1024 target still bound, the
  // 640x480 default depth surface would be refused as too small.
  ASSERT_EQ(driver_->SetRenderTarget(bb.get()), 0);
  ASSERT_EQ(driver_->SetDepthSurface(driver_->GetDefaultDepthSurface()), 0);
  EXPECT_TRUE(driver_->IsDepthUsable());
  EXPECT_EQ(driver_->ClearDepth(1.0f, nullptr, 0), 0);
  // Copying a region of the back buffer into a same-format target texture, then reading it back.
  Rect top{0, 0, 640, 10};
  driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
  // Drawn after the full clear, so rows 0 to 9 have the colour and the rest is black. Color lists
  // blue first, so {0x30, 0x20, 0x10} reads back as 0xFF102030.
  driver_->ClearTarget(Color{0x30, 0x20, 0x10, 255}, &top, 1);
  CTextuerBufferD3D9 capture(driver_.get());
  ASSERT_EQ(capture.Create(640, 480, 1, true, 1), 0);
  std::shared_ptr<ISurfaceBuffer> cs;
  capture.GetSurface(cs, 0);
  // 100x10 pixels from source rows 5 to 14 go to (7, 3), filling columns 7 to 106 and rows 3 to
  // 12. Source rows 5 to 9 lie in the coloured band and land on rows 3 to 7; from row 8 on the
  // copy is black.
  Rect src{0, 5, 100, 15};
  Point at{7, 3};
  ASSERT_EQ(driver_->CopySurface(cs.get(), bb.get(), &at, &src, 0), 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  ASSERT_EQ(cs->Lock(info), 0);
  auto px = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(info->GetRow(y))[x]; };
  EXPECT_EQ(px(7, 3), 0xFF102030u);
  EXPECT_EQ(px(106, 7), 0xFF102030u);
  EXPECT_EQ(px(7, 8), 0xFF000000u);   // source row 10: below the cleared band
  EXPECT_EQ(px(107, 3), 0xFF000000u);  // right of the copied rectangle (never written)
  cs->Unlock();
}

TEST_F(VideoCardDriverTest, TexturedAndColouredQuadsDrawnByTheDriverLandWhereTheHalfPixelRulePutsThem) {
  Window(64, 48);
  // The expected pixels below depend on these states: without lighting the vertex colours pass
  // unchanged, without culling the winding of the quads does not matter, and blending makes the
  // column with alpha 0 vanish.
  driver_->SetLighting(false);
  driver_->SetCullMode(0);
  driver_->SetZWrite(false);
  driver_->SetZFunc(2);
  driver_->SetAlphaBlend(true);
  driver_->SetSrcBlend(4);
  driver_->SetDestBlend(5);
  driver_->SetColorOp(0, 3);
  driver_->SetColorArg1(0, 2);
  driver_->SetColorArg2(0, 1);
  driver_->SetAlphaOp(0, 3);
  driver_->SetAlphaArg1(0, 2);
  driver_->SetAlphaArg2(0, 1);
  driver_->SetMinFilter(0, 1);
  driver_->SetMagFilter(0, 1);
  ASSERT_EQ(driver_->BeginScene(), 0);
  ASSERT_EQ(driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0), 0);
  ASSERT_EQ(driver_->ClearDepth(1.0f, nullptr, 0), 0);
  // A 5x3 picture (in a 16x16 texture) with a transparent column, drawn at (10, 20) with hot spot (1, 1).
  auto tex = driver_->CreateTextuerBuffer();
  ASSERT_EQ(tex->Create(5, 3, 0, false, 1), 0);
  std::shared_ptr<ISurfaceBuffer> s;
  tex->GetSurface(s, 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  s->Lock(info);
  // Keeps a copy of the texels on the CPU, since the surface is unlocked before the drawn pixels
  // are compared.
  uint32_t picture[3][5];
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // Each opaque texel has its own colour, so a shift by one pixel is seen. At x = 2, y = 1 red
      // is 81 and green 73, giving 0xFF514955. Column 4 is white with alpha 0 and would stand out
      // if it were drawn.
      picture[y][x] = x == 4 ? 0x00FFFFFFu : 0xFF000000u | uint32_t(40 * x + 1) << 16 | uint32_t(70 * y + 3) << 8 | 0x55;
      reinterpret_cast<uint32_t*>(info->GetRow(y))[x] = picture[y][x];
    }
  s->Unlock();
  // The hot spot (1, 1) is placed on (10, 20), so the picture starts at (9, 19) and its opaque
  // part covers columns 9 to 12 and rows 19 to 21.
  ASSERT_EQ(driver_->DrawTexture2D({10, 20}, tex.get(), Rect{0, 0, 5, 3}, {1, 1}, kWhite, kWhite, kWhite, kWhite), 0);
  // A half-transparent red rectangle over black.
  const Color red{0, 0, 255, 128};
  ASSERT_EQ(driver_->FillRect2D({30, 5, 40, 9}, {1, 1}, 0, {0, 0, 1}, {0, 0}, red, red, red, red), 0);
  ASSERT_EQ(driver_->EndScene(), 0);
  // The pixels can still be read after the present because a windowed device uses the COPY swap
  // effect, which leaves the back buffer as it was.
  ASSERT_EQ(driver_->Flip(), 0);
  std::vector<uint32_t> px = ReadBack();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      uint32_t got = px[y * 64 + x];
      uint32_t want = 0xFF000000u;
      if (x >= 9 && x < 13 && y >= 19 && y < 22) want = picture[y - 19][x - 9];
      if (x >= 30 && x < 40 && y >= 5 && y < 9) {
        uint32_t r = (got >> 16) & 0xFF;
        // 255 * 128 / 255 over black is 128; both 0x80 and 0x7F are taken because the blending may
        // round either way. The mask in the next check leaves out red and demands exact values of
        // the other channels.
        ASSERT_TRUE(r == 0x80 || r == 0x7F) << x << "," << y;
        ASSERT_EQ(got & 0xFF00FFFFu, 0xFF000000u) << x << "," << y;
        continue;
      }
      ASSERT_EQ(got, want) << x << "," << y << std::hex << " got " << got;
    }
}

TEST_F(VideoCardDriverTest, RotatingAndScalingQuadsTurnAboutTheHotSpot) {
  Window(64, 48);
  driver_->SetLighting(false);
  driver_->SetCullMode(0);
  driver_->SetColorOp(0, 3);
  driver_->SetColorArg1(0, 2);
  driver_->SetColorArg2(0, 1);
  auto tex = driver_->CreateTextuerBuffer();
  ASSERT_EQ(tex->Create(4, 2, 0, false, 1), 0);
  std::shared_ptr<ISurfaceBuffer> s;
  tex->GetSurface(s, 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  s->Lock(info);
  // The picture is 4x2, but all of the 16x16 texture is filled, so sampling just past the
  // picture's edge cannot bring in another colour. The test is about the covered area alone.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) reinterpret_cast<uint32_t*>(info->GetRow(y))[x] = 0xFFFF0000u;
  s->Unlock();
  // The corners relative to the hot spot run from (-1, 0) to (3, 2). Unturned that gives x 19 to
  // 23 and y 20 to 22; the quarter turn gives x 20 to 22 and y 17 to 21; scaling by 2 and 3 gives
  // x 18 to 26 and y 20 to 26. Right and bottom are exclusive.
  struct Case {
    float angle, sx, sy;
    Rect covered;  // pixels the 4x2 picture at (20, 20), hot spot (1, 0), must cover exactly
  } cases[] = {
      {0, 1, 1, {19, 20, 23, 22}},
      {3.14159265f / 2, 1, 1, {20, 17, 22, 21}},  // (dx, dy) -> (dy, -dx): a quarter turn anticlockwise
      {0, 2, 3, {18, 20, 26, 26}},
  };
  for (const Case& c : cases) {
    driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    ASSERT_EQ(driver_->DrawTexture2DScaleRotate({20, 20}, tex.get(), Rect{0, 0, 4, 2}, {c.sx, c.sy}, c.angle,
                                                {0, 0, 1}, {1, 0}, kWhite, kWhite, kWhite, kWhite),
              0);
    std::vector<uint32_t> px = ReadBack();
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
        ASSERT_EQ(px[y * 64 + x], in ? 0xFFFF0000u : 0xFF000000u) << c.angle << " " << x << "," << y;
      }
  }
}

TEST_F(VideoCardDriverTest, CapsTextHasTheSpecifiedLayout) {
  Window();
  // The text already there must survive: GetCapsText appends to the string, and "before" is
  // expected as the first line.
  std::string text = "before\r\n";
  ASSERT_EQ(driver_->GetCapsText(text), 0);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // A second Direct3D object, independent of the driver, supplies the adapter values the text has
  // to show. It is reference counted and released here once they have been copied out.
  plat::IDirect3D9* d3d = plat::Direct3DCreate9(31);
  plat::D3DADAPTER_IDENTIFIER9 id;
  d3d->GetAdapterIdentifier(0, 0, &id);
  plat::D3DDISPLAYMODE dm;
  d3d->GetAdapterDisplayMode(0, &dm);
  d3d->Release();
  char buf[600];
  auto hex = [&](const char* label, unsigned v) {
    // Identifiers are printed as lower-case hexadecimal without a prefix: 0x1AB becomes "1ab".
    std::snprintf(buf, sizeof(buf), "%s%x", label, v);
    return std::string(buf);
  };
  std::vector<std::string> want = {
      "before",
      "Adapter Caps----------------------------------------------------------------",
      std::string("Driver ") + id.Driver,
      std::string("Description ") + id.Description,
      hex("VendorId ", id.VendorId),
      hex("DeviceId ", id.DeviceId),
      "SubSysId 0",
      "Revision 0",
      "",
      "Device Caps----------------------------------------------------------------",
      "DisplayMode",
      "\tWidth=" + std::to_string(dm.Width) + " Height=" + std::to_string(dm.Height),
      "\tRefreshRate=" + std::to_string(dm.RefreshRate),
      "\tBackBufferNum=1",
      "\tPixelFormat=X8R8G8B8",
      "DeviceType",
      "\tD3DDEVTYPE_HAL\tHardwareT&L",
      "SrcBlendCaps",
      "\tINVSRCALPHA\tOK",
      "\tONE\t\tOK",
      "\tSRCALPHA\tOK",
      "DestBlendCaps",
      "\tINVSRCALPHA\tOK",
      "\tONE\t\tOK",
      "\tSRCALPHA\tOK",
  };
  // The 3 stands for the texture size, memory and simultaneous texture entries, whose numbers
  // depend on the machine. Checking the count first keeps the indexing below inside the vector.
  ASSERT_GE(lines.size(), want.size() + 3);
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << i;
  size_t i = want.size();
  int w = 0, h = 0, bytes = 0, mb = 0, units = 0;
  // sscanf returns how many numbers it converted and stops at the first differing character, so 2
  // proves the wording up to the second number.
  EXPECT_EQ(std::sscanf(lines[i].c_str(), "MaxTextuer Width=%d Height=%d", &w, &h), 2) << lines[i];
  EXPECT_GE(w, 4096);
  EXPECT_EQ(w, h);
  ++i;
  EXPECT_EQ(std::sscanf(lines[i].c_str(), "GetAvailableTextureMem %d (%dM)", &bytes, &mb), 2) << lines[i];
  // The figure in brackets is the byte count in whole mebibytes, rounded down: 268435456 gives
  // 256.
  EXPECT_EQ(mb, bytes >> 20);
  ++i;
  EXPECT_EQ(std::sscanf(lines[i].c_str(), "MaxSimultaneousTextures %d", &units), 1) << lines[i];
  EXPECT_GE(units, 2);
  ++i;
  // The formats marked OK are those that can be plain textures on this device. X8R8G8B8 shows NONE
  // although it works as a render target.
  std::vector<std::string> rest = {"TextureFormat",           "\tD3DFMT_R8G8B8\tNONE",   "\tD3DFMT_A8R8G8B8\tOK",
                                   "\tD3DFMT_X8R8G8B8\tNONE", "\tD3DFMT_R5G6B5\tOK",     "\tD3DFMT_X1R5G5B5\tOK",
                                   "\tD3DFMT_A1R5G5B5\tOK",   "\tD3DFMT_A4R4G4B4\tOK",   "\tD3DFMT_X4R4G4B4\tNONE",
                                   "\tD3DFMT_DXT1\tNONE",     "\tD3DFMT_DXT2\tNONE",     "\tD3DFMT_DXT3\tNONE",
                                   "\tD3DFMT_DXT4\tNONE",     "\tD3DFMT_DXT5\tNONE",     "\tD3DFMT_A8P8\tNONE",
                                   "\tD3DFMT_P8\tNONE",       "TextureOpCaps",           "\tADD\t\tOK",
                                   "\tSUB\t\tOK",             "\tMODULATE\tOK",          "\tSELECTARG1\tOK",
                                   "\tSELECTARG2\tOK"};
  // An exact count, so that extra text after the last operation would fail too.
  ASSERT_EQ(lines.size(), i + rest.size());
  for (size_t k = 0; k < rest.size(); ++k) EXPECT_EQ(lines[i + k], rest[k]) << i + k;
}

TEST_F(VideoCardDriverTest, StateSlotsTranslateTheirCodesAndReadBack) {
  Window();
  // Codes 0 to 11 must survive the way to the device's own values and back; 12 is the first one
  // refused.
  for (int op = 0; op <= 11; ++op) {
    ASSERT_EQ(driver_->SetColorOp(1, op), 0);
    EXPECT_EQ(driver_->GetColorOp(1), op);
  }
  EXPECT_EQ(driver_->SetColorOp(0, 12), 1);
  for (int arg = 0; arg <= 2; ++arg) {
    // The two arguments get opposite values, 0 and 2 and then 2 and 0, so a driver that mixed up
    // the slots would be caught.
    driver_->SetColorArg1(0, arg);
    driver_->SetColorArg2(0, 2 - arg);
    EXPECT_EQ(driver_->GetColorArg1(0), arg);
    EXPECT_EQ(driver_->GetColorArg2(0), 2 - arg);
  }
  EXPECT_EQ(driver_->SetFillMode(3), 1);
  EXPECT_EQ(driver_->SetFillMode(2), 0);
  EXPECT_TRUE(driver_->IsTextureOpSupported(4));
  EXPECT_TRUE(driver_->IsTextureOpSupported(6));
  EXPECT_TRUE(driver_->IsLighting());  // the device's default
  driver_->SetLighting(false);
  EXPECT_FALSE(driver_->IsLighting());
  EXPECT_FALSE(driver_->IsEmissiveMaterialSourceColor1());
  driver_->SetEmissiveMaterialSource(1);
  EXPECT_TRUE(driver_->IsEmissiveMaterialSourceColor1());
  driver_->SetZWrite(false);
  EXPECT_FALSE(driver_->IsZWrite());
  for (int kind = 0; kind <= 5; ++kind) EXPECT_EQ(driver_->SetVertexBlend(kind), 0);
  EXPECT_EQ(driver_->SetMaterial(nullptr), 0);
  // Transforms: multiply puts the given matrix first.
  Matrix t, s, out;
  plat::D3DXMatrixTranslation(&t, 1, 2, 3);
  plat::D3DXMatrixScaling(&s, 2, 2, 2);
  driver_->SetWorldMatrix(0, t);
  // The stored matrix becomes s * t. The other order would scale the translation as well and give
  // 2 instead of 1 in _41.
  driver_->MultiplyWorldMatrix(0, s);
  driver_->GetWorldMatrix(out, 0);
  EXPECT_EQ(out._11, 2.0f);
  EXPECT_EQ(out._41, 1.0f);  // scale acts first, the translation stays
  driver_->GetViewMatrix(out);
  EXPECT_EQ(out._11, 1.0f);
  // Lights start from the default light when they were never set.
  EXPECT_EQ(driver_->SetLightRange(3, 50), 0);
  EXPECT_EQ(driver_->SetLightEnable(3, true), 0);
  plat::D3DLIGHT9 light;
  ASSERT_EQ(driver_->GetDevice()->GetLight(3, &light), plat::D3D_OK);
  EXPECT_EQ(light.Type, plat::D3DLIGHT_DIRECTIONAL);
  EXPECT_EQ(light.Range, 50.0f);
  EXPECT_EQ(light.Specular.r, 0.2f);
  // The numbers are edges, not a size: left 10, top 20, right 110, bottom 220, so 100x200 pixels,
  // followed by the depth range.
  Viewport vp{10, 20, 110, 220, 0, 1};
  ASSERT_EQ(driver_->SetViewport(vp), 0);
  EXPECT_EQ(driver_->GetViewport().right, 110);
  // An empty viewport is refused and the previous one stays in force, as the unchanged right edge
  // shows.
  EXPECT_EQ(driver_->SetViewport({0, 0, 0, 0, 0, 1}), 1);
  EXPECT_EQ(driver_->GetViewport().right, 110);
  // Drawing failures are logged with the device's result.
  LogCapture log;
  EXPECT_EQ(driver_->DrawPrimitiveUP(nullptr, 9, 1, 20), 1);
  EXPECT_TRUE(log.Has("描画失敗 8876086c"));
  EXPECT_NE(driver_->GetFontSet(), nullptr);
  EXPECT_EQ(driver_->GetFontSet()->GetFontCount(), 2);
}

TEST_F(VideoCardDriverTest, BuffersAndShaders) {
  Window(64, 48);
  auto vb = driver_->CreateVertexBuffer();
  ASSERT_EQ(vb->Create(20, 4, 0), 0);
  EXPECT_EQ(vb->GetVertexSize(), 20);
  EXPECT_EQ(vb->GetVertexCount(), 4);
  // Four floats and a colour make 20 bytes, which must equal the vertex size given to Create.
  // Corners at -0.5 and 3.5 cover pixels 0 to 3, because Direct3D 9 puts pixel centres on whole
  // coordinates.
  struct V {
    float x, y, z, rhw;
    uint32_t c;
  } quad[4] = {{-0.5f, -0.5f, 0, 1, 0xFF00FF00}, {3.5f, -0.5f, 0, 1, 0xFF00FF00},
               {-0.5f, 3.5f, 0, 1, 0xFF00FF00}, {3.5f, 3.5f, 0, 1, 0xFF00FF00}};
  void* p = nullptr;
  ASSERT_EQ(vb->Lock(&p), 0);
  std::memcpy(p, quad, sizeof(quad));
  vb->Unlock();
  ASSERT_EQ(vb->Lock(&p), 0);  // a later lock sees the same bytes (only alpha rewritten here)
  static_cast<V*>(p)[0].c = 0xFF00FF00;
  EXPECT_EQ(std::memcmp(static_cast<V*>(p) + 1, quad + 1, 3 * sizeof(V)), 0);
  vb->Unlock();
  auto ib = driver_->CreateIndexBuffer();
  EXPECT_EQ(ib->Create(3, 6), 1);  // neither 16- nor 32-bit indices
  // Four bytes per index, so idx has to be an array of uint32_t for the memcpy to fit.
  ASSERT_EQ(ib->Create(4, 6), 0);
  ASSERT_EQ(ib->Lock(&p), 0);
  // Two triangles that share the edge from vertex 1 to vertex 2 and fill the quad together.
  const uint32_t idx[6] = {0, 1, 2, 2, 1, 3};
  std::memcpy(p, idx, sizeof(idx));
  ib->Unlock();
  driver_->SetLighting(false);
  driver_->SetCullMode(0);
  driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
  ASSERT_EQ(driver_->SetVertexFormat(0), 0);
  ASSERT_EQ(driver_->SetVertexBuffer(0, vb.get()), 0);
  ASSERT_EQ(driver_->SetIndexBuffer(ib.get()), 0);
  ASSERT_EQ(driver_->DrawIndexedPrimitive(3, 0, 4, 0, 2), 0);
  std::vector<uint32_t> px = ReadBack();
  EXPECT_EQ(px[3 * 64 + 3], 0xFF00FF00u);
  EXPECT_EQ(px[4 * 64 + 4], 0xFF000000u);
  // Without indices the same two triangles come from the four vertices in order, so the primitive
  // code differs from the indexed draw. Only the result code is checked.
  ASSERT_EQ(driver_->DrawPrimitive(4, 0, 2), 0);
  // Both slots are emptied while the buffers are alive; vb and ib go when the test returns, before
  // TearDown deletes the driver.
  driver_->SetVertexBuffer(0, nullptr);
  driver_->SetIndexBuffer(nullptr);
  // Vertex shaders: a text that does not assemble is refused and logged, tokens that do not translate
  // are refused by the device.
  LogCapture log;
  auto vs = driver_->CreateVertexShader();
  // The length 21 counts the characters without the final zero. "move" is no instruction of the
  // assembler, so the text fails with 1 before anything reaches the device.
  EXPECT_EQ(vs->CreateFromText(4, "vs_1_1\nmove oPos, v0\n", 21), 1);
  EXPECT_TRUE(log.Has(".\\Graphic\\Windows\\DirectGraphic9\\ZelVertexShaderBufferD3D9|シェーダーのコンパイルに失敗 8876086c"));
  const uint32_t bad[] = {0xFFFE0101, 99, 0x0000FFFF};
  EXPECT_EQ(vs->Create(3, bad), 2);
  // A version token followed directly by the end token is a valid shader without instructions, so
  // this succeeds on the same object that has just refused two others.
  const uint32_t empty[] = {0xFFFE0101, 0x0000FFFF};
  EXPECT_EQ(vs->Create(3, empty), 0);
  EXPECT_EQ(driver_->SetVertexShader(nullptr), 0);
}

// A vertex shader made from text and the same made from tokens transform a triangle by c0 to c3 and
// colour it, one from a constant and one from the vertices.
TEST_F(VideoCardDriverTest, VertexShadersTransformAndColourATriangle) {
  Window(64, 48);
  const char text[] =
      "vs.1.1\n"
      "dcl_position v0\n"
      "dcl_color v1\n"
      "m4x4 oPos, v0, c0 ; pixels to clip space\n"
      "mov oD0, c4\n";
  // Pieces of Direct3D shader tokens: bit 31 marks a parameter, the mask 0xF from bit 16 writes
  // all four components, and 0xE4 holds 3, 2, 1, 0 in pairs of bits, which keeps the source
  // components in their order.
  const uint32_t P = 0x80000000u, Full = 0xFu << 16, Same = 0xE4u << 16;
  // The same declarations and matrix product as in the text, but the last instruction copies v1 to
  // the colour instead of c4. That difference lets the pixels show which shader is bound.
  const uint32_t tokens[] = {0xFFFE0101, 31, P | 0, P | 1u << 28 | Full, 31, P | 10, P | 1u << 28 | 1 | Full,
                             20, P | 4u << 28 | Full, P | 1u << 28 | Same, P | 2u << 28 | Same,
                             1, P | 5u << 28 | Full, P | 1u << 28 | 1 | Same, 0x0000FFFF};
  auto fromText = driver_->CreateVertexShader();
  auto fromTokens = driver_->CreateVertexShader();
  // sizeof counts the terminating zero of the literal, which is not part of the shader text.
  ASSERT_EQ(fromText->CreateFromText(3, text, int(sizeof text - 1)), 0);
  ASSERT_EQ(fromTokens->Create(3, tokens), 0);
  // Rows of the matrix as the constant registers: x / 32 - 1, 1 - y / 24, depth 0, w 1.
  const float constants[20] = {1 / 32.0f, 0, 0, -1, 0, -1 / 24.0f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                               1, 0, 0, 1};  // c4: red
  struct V {
    float x, y, z;
    uint32_t c;
  } triangle[3] = {{0, 0, 0, 0xFF0000FF}, {32, 0, 0, 0xFF0000FF}, {0, 24, 0, 0xFF0000FF}};
  driver_->SetLighting(false);
  driver_->SetCullMode(0);
  ASSERT_EQ(driver_->SetVertexFormat(3), 0);
  for (auto* shader : {fromText.get(), fromTokens.get()}) {
    driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    ASSERT_EQ(driver_->SetVertexShader(shader), 0);
    ASSERT_EQ(driver_->SetVertexShaderConstant(0, constants, 5), 0);
    ASSERT_EQ(driver_->DrawPrimitiveUP(triangle, 3, 1, sizeof(V)), 0);
    std::vector<uint32_t> px = ReadBack();
    // The text shader takes its colour from c4, which is red; the token shader passes on the blue
    // of the vertices.
    const uint32_t colour = shader == fromText.get() ? 0xFFFF0000u : 0xFF0000FFu;
    EXPECT_EQ(px[4 * 64 + 4], colour);
    // The slanted edge is where x / 32 + y / 24 reaches 1. (4, 20) gives about 0.96 and is still
    // inside, while (28, 20) gives about 1.7 and stays black.
    EXPECT_EQ(px[20 * 64 + 4], colour);
    EXPECT_EQ(px[4 * 64 + 20], colour);
    EXPECT_EQ(px[20 * 64 + 28], 0xFF000000u);  // beyond the diagonal
    EXPECT_EQ(px[40 * 64 + 50], 0xFF000000u);
  }
  // Constants past the registers are refused; without the shader the fixed-function stage draws again.
  EXPECT_NE(driver_->SetVertexShaderConstant(95, constants, 2), 0);
  ASSERT_EQ(driver_->SetVertexShader(nullptr), 0);
  // The shaders are freed after being unbound, so no draw can refer to a destroyed one.
  fromText.reset();
  fromTokens.reset();
  driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
  // No transform has been set, so the fixed-function stage takes these positions as clip space.
  // The triangle fills the lower left half of the picture: (4, 44) is inside it and (60, 4) is
  // not.
  V clip[3] = {{-1, -1, 0, 0xFF00FF00}, {1, -1, 0, 0xFF00FF00}, {-1, 1, 0, 0xFF00FF00}};
  ASSERT_EQ(driver_->DrawPrimitiveUP(clip, 3, 1, sizeof(V)), 0);
  std::vector<uint32_t> px = ReadBack();
  EXPECT_EQ(px[44 * 64 + 4], 0xFF00FF00u);
  EXPECT_EQ(px[4 * 64 + 60], 0xFF000000u);
}

TEST_F(VideoCardDriverTest, AWindowDestroyedBeforeTheDeviceLeavesCallsFailingSafely) {
  Window();
  auto tex = driver_->CreateTextuerBuffer();
  ASSERT_EQ(tex->Create(64, 64, 0, false, 1), 0);
  plat::DestroyWindow(window_);
  // Cleared so that TearDown does not destroy the same window a second time.
  window_ = nullptr;
  EXPECT_EQ(driver_->ClearTarget(kWhite, nullptr, 0), 1);
  EXPECT_EQ(driver_->Flip(), 1);
  // A lost window is reported as 2, apart from the 1 that SetScreenMode gives when the device
  // cannot be made.
  EXPECT_EQ(driver_->SetScreenMode(640, 480, 2, 0, 0, false, false), 2);
  // Pictures stay usable on the CPU side.
  std::shared_ptr<ISurfaceBuffer> s;
  ASSERT_EQ(tex->GetSurface(s, 0), 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  EXPECT_EQ(s->Lock(info), 0);
  EXPECT_EQ(s->Unlock(), 0);
  // The driver lets go of its device while tex and s still hold their objects. They are destroyed
  // at the end of the test, and the driver object itself later in TearDown.
  driver_->Release();
}

TEST(DeviceResource, MembersAreWalkedWhileTheyLiveAndCopiesRegisterThemselves) {
  // One counter records both walks: a loss adds 1 and a reset adds 100, so 202 means two calls of
  // each kind.
  struct R : CDeviceResource {
    int* log;
    explicit R(int* l) : log(l) {}
    void OnDeviceLost() override { *log += 1; }
    int OnDeviceReset() override {
      *log += 100;
      return 1;  // results are not looked at
    }
    void Release() override {}
  };
  // Counts are compared with this starting value because the list is shared by the whole process
  // and need not be empty here.
  size_t before = CDeviceResource::Count();
  int a = 0, b = 0;
  {
    R first(&a);
    // The copy takes over the log pointer too, so both objects count into a.
    R copy(first);
    EXPECT_EQ(CDeviceResource::Count(), before + 2);
    CDeviceResource::NotifyDeviceLost();
    EXPECT_EQ(a, 2);  // both walk: the copy is a member of its own
    {
      R gone(&b);
    }
    CDeviceResource::NotifyDeviceReset();
    EXPECT_EQ(a, 202);
    EXPECT_EQ(b, 0);  // destroyed between the two walks: not called back
    // Created on another thread while the main thread walks: it waits for the walk.
    std::thread t([&] { R other(&b); });
    // The object made on the thread lives and dies there, so after the join it no longer adds to
    // the count checked at the end.
    t.join();
  }
  EXPECT_EQ(CDeviceResource::Count(), before);
}

}  // namespace
