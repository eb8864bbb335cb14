// One frame of the shattering picture (effect 058) in its flying phase with a 512x512 opaque picture: 4,096
// fragments projected on the processor and sent as pre-transformed vertices in runs of 1,000 triangles.
// Timed on the recording driver (the effect's own work and the render device's calls) and on the real
// render device under Mesa's software OpenGL; prints the time per frame and its share of a 60 Hz frame.
//
// Run under a display, e.g.: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_effects_3d
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <png.h>
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Auxiliary/ZelRandom.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelRenderDevice.h"
#include "platform/win32/Window.h"
#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"
#include "tests/support/EffectRecorder.h"

using namespace ZelSDK;

namespace {

constexpr double kFrame60HzMs = 1000.0 / 60.0;

bool WritePicture(const std::string& path, int w, int h, uint32_t argb) {
  std::vector<uint32_t> pixels(size_t(w) * size_t(h), argb);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// A folder with the effect's two pictures as loose files, the current folder for the program's life and
// removed at its end.
struct GameFolder {
  std::filesystem::path path;
  ~GameFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

bool MakeGameFolder() {
  static GameFolder folder;
  if (!folder.path.empty()) return true;
  char pattern[] = "/tmp/zelbench-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  folder.path = pattern;
  std::filesystem::current_path(pattern);
  std::filesystem::create_directories("adv/effect/058");
  return WritePicture("adv/effect/058/chara.png", 512, 512, 0xFF808080u) &&
         WritePicture("adv/effect/058/mask.png", 512, 512, 0x80FFFFFFu);
}

// The effect two hundred frames on: flying, most fragments still in front of the eye.
std::unique_ptr<ZelGame::CLayerDrawEffect058> FlyingEffect() {
  RandomSeed(58);
  auto effect = std::make_unique<ZelGame::CLayerDrawEffect058>();
  effect->Init({});
  for (int i = 0; i < 200; ++i) effect->Update();
  return effect;
}

void Report(benchmark::State& state, const char* what, double totalMs, int frames) {
  const double frameMs = totalMs / frames;
  state.counters["share_of_60hz"] = frameMs / kFrame60HzMs;
  std::printf("058, 4096 fragments, %s: %.3f ms a frame, %.1f%% of a 60 Hz frame\n", what, frameMs,
              100.0 * frameMs / kFrame60HzMs);
}

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void BM_Shatter058Recording(benchmark::State& state) {
  static const bool folder = MakeGameFolder();
  if (!folder) {
    state.SkipWithError("no temporary folder");
    return;
  }
  zeltest::EffectRig rig;
  auto effect = FlyingEffect();
  if (effect->Fragments().size() != 4096u) {
    state.SkipWithError("the picture made no 4096 fragments");
    return;
  }
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    const double t0 = NowMs();
    effect->Draw(rig.Device());
    total += NowMs() - t0;
    ++frames;
    state.PauseTiming();
    rig.Driver().TakeRecords();
    state.ResumeTiming();
  }
  Report(state, "recording driver", total, frames);
}
BENCHMARK(BM_Shatter058Recording)->Unit(benchmark::kMillisecond);

plat::LRESULT Proc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

void BM_Shatter058RenderDevice(benchmark::State& state) {
  static const bool folder = MakeGameFolder();
  plat::WNDCLASSEXA wc;
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = "ZelBenchEffects";
  wc.hInstance = plat::GetModuleHandleA(nullptr);
  plat::RegisterClassExA(&wc);
  plat::HWND window = plat::CreateWindowExA(0, "ZelBenchEffects", "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500,
                                            nullptr, nullptr, wc.hInstance, nullptr);
  auto driver = std::make_shared<CVideoCardDriverD3D9>(window);
  CRenderDevice device;
  SCREENSETTINGS s;
  s.mode = 2;
  s.vsync = 0;
  if (!folder || device.Create(driver, s) != 0) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  CCamera camera;
  camera.Init(640, 480, 1.0f, 1000.0f);
  auto effect = FlyingEffect();
  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    const double t0 = NowMs();
    device.RenderBegin();
    driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera);
    effect->Draw(device);
    device.RenderEnd();
    glFinish();
    total += NowMs() - t0;
    ++frames;
    device.Flip();
  }
  Report(state, "render device under Mesa", total, frames);
  effect.reset();
  device.Release();
  plat::DestroyWindow(window);
}
BENCHMARK(BM_Shatter058RenderDevice)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
