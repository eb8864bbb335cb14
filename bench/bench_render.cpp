// One frame of the game's heaviest ordinary load through the render device under Mesa's software OpenGL:
// 200 textured quads (a screen of layers and effect pieces) and 400 glyphs (a full page of text), timed per
// frame. Prints frames per second and the share of the frame spent issuing the calls (our code and GL's
// front end) against the time GL then needs to finish drawing them.
//
// Run under a display, e.g.: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_render
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBase.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "platform/win32/Window.h"
#include "support/BenchDevice.h"

using namespace ZelSDK;

namespace {

uint64_t NowMicroseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return uint64_t(t.tv_sec) * 1000000u + uint64_t(t.tv_nsec) / 1000u;
}

// A driver texture held as the drawing calls take textures.
class Picture : public CTextuerBase {
 public:
  explicit Picture(std::shared_ptr<ITextuerBuffer> buffer) { m_pTextuerBuffer = std::move(buffer); }
  void OnDeviceLost() override {}
  int OnDeviceReset() override { return 0; }
  void Release() override { m_pTextuerBuffer.reset(); }
};

struct Scene {
  plat::HWND window = nullptr;
  std::shared_ptr<CVideoCardDriverD3D9> driver;
  CRenderDevice device;
  CCamera camera;
  std::vector<Picture> pictures;
  std::shared_ptr<IFont> font;
  std::vector<std::string> lines;

  bool Init() {
    if (!zelbench::OpenBenchDevice("ZelBenchRender", window, driver, device)) return false;
    camera.Init(640, 480, 1.0f, 1000.0f);
    // Eight pictures of 128x128 with some transparency.
    for (int i = 0; i < 8; ++i) {
      auto tex = driver->CreateTextuerBuffer();
      if (tex->Create(128, 128, A8R8G8B8, false, 1) != 0) return false;
      std::shared_ptr<ISurfaceBuffer> surface;
      tex->GetSurface(surface, 0);
      std::shared_ptr<ISurfaceBufferInfo> info;
      surface->Lock(info);
      for (int y = 0; y < 128; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(info->GetRow(y));
        for (int x = 0; x < 128; ++x) row[x] = uint32_t((x ^ y) & 0xFF) << 24 | uint32_t(i * 30) << 16 | uint32_t(x * 2) << 8 | uint32_t(y * 2);
      }
      surface->Unlock();
      pictures.emplace_back(tex);
    }
    if (device.CreateFontByIndex(font, 0, 12, 24) != 0) return false;
    // 20 lines of 20 characters: 400 glyphs, mostly double-byte as the game's text is.
    const char* samples[] = {"あいうえおかきくけこさしすせそたちつてと", "ABCDEFGHIJ漢字の多い行でも同じ数", "０１２３４５６７８９、。「」ー！？…・"};
    for (int l = 0; l < 20; ++l) lines.push_back(samples[l % 3]);
    return true;
  }

  // The draw calls of one frame; returns the time they took to issue, in milliseconds.
  void Frame(double& issueMs, double& finishMs) {
    const uint64_t t0 = NowMicroseconds();
    device.RenderBegin();
    driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera);
    for (int i = 0; i < 200; ++i) {
      const Picture& tex = pictures[size_t(i) % pictures.size()];
      const float x = float((i * 37) % 560), y = float((i * 53) % 400);
      if (i % 4 == 3)
        device.DrawTexture3D({x, 480 - y, 0}, tex, Rect{0, 0, 128, 128}, {0, 0, 0}, 200);
      else
        device.DrawTexture({x, y}, tex, Rect{0, 0, 128, 128}, {0, 0}, 255);
    }
    for (size_t l = 0; l < lines.size(); ++l)
      device.DrawText({40, 8 + 23.0f * float(l)}, font, Color{255, 255, 255, 255}, lines[l], -1, 0);
    device.RenderEnd();
    const uint64_t t1 = NowMicroseconds();
    glFinish();
    const uint64_t t2 = NowMicroseconds();
    device.Flip();
    issueMs = double(t1 - t0) / 1000.0;
    finishMs = double(t2 - t1) / 1000.0;
  }
};

void BM_RenderFrame(benchmark::State& state) {
  static Scene scene;
  static bool ready = scene.Init();
  if (!ready) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  double issueTotal = 0, finishTotal = 0;
  int frames = 0;
  for (auto _ : state) {
    double issue, finish;
    scene.Frame(issue, finish);
    issueTotal += issue;
    finishTotal += finish;
    ++frames;
  }
  const double frameMs = (issueTotal + finishTotal) / frames;
  state.counters["fps"] = 1000.0 / frameMs;
  state.counters["issue_share"] = issueTotal / (issueTotal + finishTotal);
  state.counters["gl_finish_share"] = finishTotal / (issueTotal + finishTotal);
  std::printf("render frame: %.2f ms (%.1f fps); issuing the calls %.1f%%, GL finishing them %.1f%%\n", frameMs,
              1000.0 / frameMs, 100.0 * issueTotal / (issueTotal + finishTotal),
              100.0 * finishTotal / (issueTotal + finishTotal));
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
