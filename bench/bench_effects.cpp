// One frame of the busiest emitters: 034 with preset 1 (about 3,000 live pieces) and 061 with preset 0
// after its pre-run, Update and Draw, on the effect tests' recording driver (our own code alone) and on the
// real render device under Mesa's software OpenGL. Prints the time per frame and its share of a 60 Hz frame.
//
// Run under a display, e.g.: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_effects
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectForms.h"
#include "scene/adv/LayerEffect/ZelEffectMakers.h"
#include "support/BenchWindow.h"
#include "support/RatioReporter.h"
// The recording driver of the effect tests, built into this program.
#include "../tests/support/EffectRecorder.cpp"

using namespace ZelSDK;

namespace {

// Writes a picture of a single colour and creates the folders above it first, since libpng only
// opens the file itself. False means that libpng failed.
bool WritePng(const std::string& path, int w, int h, uint32_t argb) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::vector<uint32_t> px(size_t(w) * size_t(h), argb);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr) != 0;
}

// The preset travels as the only argument in the tag, from which the effect's start values are
// looked up for the current edition. The result is null when either those values or the maker is
// missing, so callers have to test it.
std::shared_ptr<ZelGame::ILayerDrawEffect> Build(int number, int preset) {
  CDataTag args;
  args.AddNumber(preset);
  const auto init = ZelGame::EffectInitFor(Edition().id, number, args);
  const ZelGame::EffectMaker maker = ZelGame::FindEffectMaker(Edition().id, number);
  return init && maker ? maker(*init) : nullptr;
}

std::filesystem::path g_folder;

struct RealDevice {
  zelbench::BenchWindow window;
  CRenderDevice device;
  CCamera camera;

  bool Init() {
    if (!window.Open("ZelBenchEffects", device)) return false;
    device.SetDefaultRenderStates();
    camera.Init(640, 480, 1.0f, 1000.0f);
    return true;
  }
  // The destructor body runs before the members are destroyed, so Close still finds a living
  // device.
  ~RealDevice() { window.Close(device); }
  // One complete frame, with the effect's Update inside the timed part. glFinish waits for the
  // software renderer, so that the rasterising is counted and not just the queueing of commands.
  void Frame(ZelGame::ILayerDrawEffect& effect) {
    device.RenderBegin();
    window.driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera);
    device.SetBlendMode(0);
    effect.Update();
    effect.Draw(device);
    device.RenderEnd();
    glFinish();
    device.Flip();
  }
};
// Set only when the device came up; Real skips its run while this is null.
RealDevice* g_real = nullptr;

// Times Update and Draw without a rasteriser. TakeRecords sits inside the loop too, so its cost is
// part of the figure.
void Recorded(benchmark::State& state, int number, int preset) {
  zeltest::EffectRig rig;
  // Declared after the rig and therefore destroyed before it.
  auto effect = Build(number, preset);
  if (!effect) {
    state.SkipWithError("the effect was not created");
    return;
  }
  for (auto _ : state) {
    effect->Update();
    effect->Draw(rig.Device());
    benchmark::DoNotOptimize(rig.Driver().TakeRecords());
  }
}

void Real(benchmark::State& state, int number, int preset) {
  if (!g_real) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  // The library may call this function several times with growing iteration counts; each call
  // starts a fresh effect, and each iteration moves it one frame on instead of repeating the same
  // frame.
  auto effect = Build(number, preset);
  if (!effect) {
    state.SkipWithError("the effect was not created");
    return;
  }
  for (auto _ : state) g_real->Frame(*effect);
}

void BM_Pieces034Recorded(benchmark::State& s) { Recorded(s, 34, 1); }
void BM_Particles061Recorded(benchmark::State& s) { Recorded(s, 61, 0); }
void BM_Pieces034Mesa(benchmark::State& s) { Real(s, 34, 1); }
void BM_Particles061Mesa(benchmark::State& s) { Real(s, 61, 0); }
// The real device's runs first: the recording rig takes the current driver over for good.
BENCHMARK(BM_Pieces034Mesa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Particles061Mesa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pieces034Recorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Particles061Recorded)->Unit(benchmark::kMicrosecond);

}  // namespace

// The order matters at both ends: folder, image factory and pictures have to be ready before an
// effect is built, and the device has to go before the folder does.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  char name[] = "/tmp/zel_bench_effects_XXXXXX";
  if (!mkdtemp(name)) return 1;
  g_folder = name;
  std::filesystem::current_path(g_folder);
  SetImageFileFactory(std::make_shared<CImageFileFactory>());
  if (!WritePng("adv/effect/034/Parts01.png", 128, 32, 0xFF80C0FFu) ||
      !WritePng("adv/effect/061/parts01.png", 64, 64, 0xFFF0F0FFu))
    return 1;
  auto* real = new RealDevice();
  // Without a display only the two Mesa runs are skipped; the recorded ones need no real device.
  if (real->Init()) g_real = real;
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Times are in nanoseconds and a 60 Hz frame lasts about 16,666,667 of them, so 4,000,000 prints
  // as 4.000 ms and 24.0 %. Runs that left no entry are passed over.
  for (const char* run : {"BM_Pieces034Recorded", "BM_Particles061Recorded", "BM_Pieces034Mesa", "BM_Particles061Mesa"})
    if (const auto t = reporter.times.find(run); t != reporter.times.end())
      std::printf("%-24s %8.3f ms per frame, %5.1f %% of a 60 Hz frame\n", run, t->second / 1e6,
                  100.0 * t->second / (1e9 / 60.0));
  // The quotient shows how much the real device and Mesa add to the effect's own work.
  reporter.PrintRatio("BM_Pieces034Mesa", "BM_Pieces034Recorded");
  reporter.PrintRatio("BM_Particles061Mesa", "BM_Particles061Recorded");
  // Cleared first so that it never points at a deleted device.
  g_real = nullptr;
  delete real;
  // Steps out of the temporary folder before deleting it, so the process is not left in a
  // directory that no longer exists.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(g_folder);
  benchmark::Shutdown();
  return 0;
}
