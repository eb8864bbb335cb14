/*
 * Gives each test a window, a recording driver and a render device, and reads the presented
 * picture back as plain 32-bit pixels. The driver notes a call and then forwards it, so one test
 * can check both what the device asked for and what was drawn. A drawing test creates the device,
 * then runs RenderBegin, Clear, its draws, Flip and ReadBack in that order. At and LitBox then
 * look into the returned pixels.
 */
#pragma once
// A render device on the Direct3D 9 driver over the OpenGL stand-in (Xvfb, Mesa software GL), with a
// driver that records what the device hands it, and helpers to make textures and read the back buffer.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelBackBuffer.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBase.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "platform/win32/Window.h"

namespace zeltest {

using namespace ZelSDK;

// The real driver, with a record of blend factors, screen modes and the vertices of immediate draws.
class RecordingDriver : public CVideoCardDriverD3D9 {
 public:
  using CVideoCardDriverD3D9::CVideoCardDriverD3D9;

  // One immediate draw with its own copy of the vertices, so it can be read after the caller's
  // array is gone.
  struct Draw {
    int type, count, vertexSize;
    std::vector<uint8_t> bytes;
    // V must have the size given as vertexSize, because sizeof(V) is the stride, and i must be
    // below VertexCount().
    template <typename V>
    const V& Vertex(size_t i) const {
      return *reinterpret_cast<const V*>(bytes.data() + i * sizeof(V));
    }
    size_t VertexCount() const { return bytes.size() / size_t(vertexSize); }
  };

  // Source and destination codes go into one list, which keeps their order relative to each other;
  // code 5 is stored as "src5".
  int SetSrcBlend(int code) override {
    blendCalls.push_back("src" + std::to_string(code));
    return CVideoCardDriverD3D9::SetSrcBlend(code);
  }
  int SetDestBlend(int code) override {
    blendCalls.push_back("dest" + std::to_string(code));
    return CVideoCardDriverD3D9::SetDestBlend(code);
  }
  int SetScreenMode(int width, int height, int mode, int refreshRate, int vertexProcessing, bool vsync,
                    bool flip) override {
    // Noted before the forced failure, so refused attempts are listed too.
    modeCalls.push_back({width, height, mode});
    if (failScreenMode) return 1;
    return CVideoCardDriverD3D9::SetScreenMode(width, height, mode, refreshRate, vertexProcessing, vsync, flip);
  }
  int GetDisplayModes(std::vector<DisplayMode>& out) override {
    // An empty fakeModes stands for the real list of the driver.
    if (fakeModes.empty()) return CVideoCardDriverD3D9::GetDisplayModes(out);
    out = fakeModes;
    return 0;
  }
  int EndScene() override {
    ++endScenes;
    return CVideoCardDriverD3D9::EndScene();
  }
  int DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) override {
    // The vertex count follows from the primitive type: two primitives are 6 vertices for type 3
    // and 4 vertices for type 4. Another type is recorded with no vertices but still forwarded.
    size_t n = 0;
    if (type == 3) n = size_t(count) * 3;
    if (type == 4) n = size_t(count) + 2;
    const uint8_t* p = static_cast<const uint8_t*>(vertices);
    draws.push_back({type, count, vertexSize, std::vector<uint8_t>(p, p + n * size_t(vertexSize))});
    return CVideoCardDriverD3D9::DrawPrimitiveUP(vertices, type, count, vertexSize);
  }

  std::shared_ptr<IVertexBuffer> CreateVertexBuffer() override {
    if (failVertexBuffers) return nullptr;
    return CVideoCardDriverD3D9::CreateVertexBuffer();
  }

  struct ModeCall {
    int width, height, mode;
  };
  std::vector<std::string> blendCalls;
  std::vector<ModeCall> modeCalls;
  std::vector<Draw> draws;
  std::vector<DisplayMode> fakeModes;
  int endScenes = 0;
  bool failScreenMode = false;
  bool failVertexBuffers = false;
};

// A texture of the driver held as the drawing calls take textures.
class HeldTexture : public CTextuerBase {
 public:
  explicit HeldTexture(std::shared_ptr<ITextuerBuffer> buffer) { m_pTextuerBuffer = std::move(buffer); }
  void OnDeviceLost() override {}
  int OnDeviceReset() override { return 0; }
  // Drops this holder's reference only; the buffer lives on while a test or the device shares it.
  // After this get() returns null.
  void Release() override { m_pTextuerBuffer.reset(); }
  ITextuerBuffer* get() const { return m_pTextuerBuffer.get(); }
};

// Writes a PNG of the pixels (0xAARRGGBB, row by row).
inline bool WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels) {
  // libpng requires the structure to be zeroed before its version is set.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  // A 0xAARRGGBB word lies in little-endian memory as B, G, R, A.
  image.format = PNG_FORMAT_BGRA;
  // The row stride of 0 tells libpng that the rows are packed without gaps.
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

inline plat::LRESULT RenderTestWindowProc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

inline plat::HWND MakeRenderTestWindow() {
  plat::WNDCLASSEXA wc;
  wc.lpfnWndProc = RenderTestWindowProc;
  wc.lpszClassName = "ZelRenderDeviceTest";
  wc.hInstance = plat::GetModuleHandleA(nullptr);
  plat::RegisterClassExA(&wc);
  return plat::CreateWindowExA(0, "ZelRenderDeviceTest", "test", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500,
                               nullptr, nullptr, wc.hInstance, nullptr);
}

// Settings of an extended screen in that screen mode, for a picture of the test display's shape (5:4).
inline SCREENSETTINGS ExtendedScreen(int mode) {
  SCREENSETTINGS s;
  s.mode = mode;
  s.extendScreen = 1;
  s.aspectWidth = 1280;
  s.aspectHeight = 1024;
  return s;
}

// SetUp stops short of creating the device, so a test can first set the driver's failure flags or
// fakeModes, or choose its own settings.
class RenderDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MakeRenderTestWindow();
    driver_ = std::make_shared<RecordingDriver>(window_);
  }
  // The device goes first, while its driver and window still exist, and the window goes last
  // because the driver was made on it.
  void TearDown() override {
    device_.Release();
    driver_.reset();
    if (window_) plat::DestroyWindow(window_);
  }
  // A window-mode device of the canvas size.
  void CreateWindowed() {
    SCREENSETTINGS s;
    s.mode = 2;
    s.vsync = 0;
    // A failed ASSERT leaves only this helper, skipping the camera; the test body itself runs on.
    ASSERT_EQ(device_.Create(driver_, s), 0);
    SetUpFrame();
  }
  void SetUpFrame() {
    camera_.Init(640, 480, 1.0f, 1000.0f);
    device_.SetCamera(camera_);
  }
  // Goes to the driver directly, past the device, and resets depth to the far end so that earlier
  // draws hide nothing.
  void Clear(Color c = Color{0, 0, 0, 255}) {
    driver_->ClearTarget(c, nullptr, 0);
    driver_->ClearDepth(1.0f, nullptr, 0);
  }

  // A texture of the given pixels (0xAARRGGBB, row by row).
  std::shared_ptr<HeldTexture> MakeTexture(int w, int h, const std::vector<uint32_t>& pixels) {
    auto tex = driver_->CreateTextuerBuffer();
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(tex->Create(w, h, A8R8G8B8, false, 1), 0);
    std::shared_ptr<ISurfaceBuffer> s;
    tex->GetSurface(s, 0);
    std::shared_ptr<ISurfaceBufferInfo> info;
    s->Lock(info);
    // Copied row by row, since a locked row may be longer than w * 4 bytes.
    for (int y = 0; y < h; ++y) std::memcpy(info->GetRow(y), &pixels[size_t(y) * size_t(w)], size_t(w) * 4);
    s->Unlock();
    return std::make_shared<HeldTexture>(tex);
  }

  // Back-buffer pixels (0xAARRGGBB) after presenting.
  std::vector<uint32_t> ReadBack(int* width = nullptr, int* height = nullptr) {
    std::shared_ptr<ISurfaceBuffer> bb;
    driver_->GetBackBuffer()->GetSurface(bb, 0);
    std::shared_ptr<ISurfaceBufferInfo> info;
    EXPECT_EQ(bb->Lock(info), 0);
    const int w = bb->GetWidth(), h = bb->GetHeight();
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) std::memcpy(&px[size_t(y) * size_t(w)], info->GetRow(y), size_t(w) * 4);
    bb->Unlock();
    if (width) *width = w;
    if (height) *height = h;
    // At() uses this width as its stride, so pixels from an earlier read of another width must not
    // be passed to it afterwards.
    width_ = w;
    return px;
  }
  // x is not checked against the width: with 640 columns, (640, 0) reads pixel (0, 1).
  uint32_t At(const std::vector<uint32_t>& px, int x, int y) const { return px[size_t(y) * size_t(width_) + size_t(x)]; }

  plat::HWND window_ = nullptr;
  std::shared_ptr<RecordingDriver> driver_;
  CRenderDevice device_;
  CCamera camera_;
  int width_ = 640;
};

inline int Red(uint32_t c) { return int(c >> 16 & 0xFF); }
inline int Green(uint32_t c) { return int(c >> 8 & 0xFF); }
inline int Blue(uint32_t c) { return int(c & 0xFF); }

constexpr float kPi = 3.14159265f;

struct Box {
  // The inverted start lets the first lit pixel set all four sides. A black picture keeps it, so
  // right < left means nothing was drawn.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom exclusive
};
// The bounding box of pixels that are not black.
inline Box LitBox(const std::vector<uint32_t>& px, int w, int h) {
  // Alpha is masked out of the test, so opaque black counts as unlit.
  Box b;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF) != 0) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        // One past the pixel: lit columns 98 to 102 give left 98 and right 103, a width of 5.
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

// A picture whose every texel differs (0xAARRGGBB, row by row).
inline std::vector<uint32_t> Gradient(int w, int h) {
  // Texel (1, 1) is red 70, green 70, blue 96. The channels stay within a byte up to 6 by 5 texels
  // (red 230, green 220), and none is ever 0 there, so LitBox sees the whole picture.
  std::vector<uint32_t> px(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[size_t(y * w + x)] = 0xFF000000u | uint32_t(30 + 40 * x) << 16 | uint32_t(20 + 50 * y) << 8 | 0x60;
  return px;
}

}  // namespace zeltest
