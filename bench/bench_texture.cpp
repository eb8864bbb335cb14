// Picture textures against their limit, in one run:
//  - a warm cache hit: an image loading a name that another image already holds;
//  - a cold load of a 640x480 RGB PNG (file bytes in the OS cache) into a new texture: read, reader
//    choice, decode, texture creation and conversion into it;
//  - libpng's decode alone of the same bytes from memory, the physical limit of the cold load.
// The textures are made by the Direct3D 9 stand-in when an OpenGL context can be made here, else by a
// driver that keeps textures in memory (printed at the start).
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/Windows/DirectGraphic9/ZelTextuerBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelSurfaceBufferMemory.h"
#include "Graphic/ZelTextuerImage.h"
#include "platform/d3d9/D3D9.h"
#include "platform/win32/Window.h"
#include "support/RatioReporter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Textures in memory: what a device's managed copy costs without a device.
class MemoryTextuer : public ZelSDK::ITextuerBuffer {
 public:
  int GetWidth() override { return surface_ ? surface_->GetWidth() : 0; }
  int GetHeight() override { return surface_ ? surface_->GetHeight() : 0; }
  int GetFormat() override { return surface_ ? surface_->GetFormat() : ZelSDK::UNKNOWN; }
  int GetSurface(std::shared_ptr<ZelSDK::ISurfaceBuffer>& out, int level) override {
    if (!surface_ || level != 0) return 1;
    out = surface_;
    return 0;
  }
  int Create(int width, int height, int format, bool, int) override {
    if (format != ZelSDK::A8R8G8B8 && format != ZelSDK::A4R4G4B4) return 1;
    surface_ = std::make_shared<ZelSDK::CSurfaceBufferMemory>();
    surface_->Create(ZelSDK::CTextuerBufferD3D9::RoundSize(width), ZelSDK::CTextuerBufferD3D9::RoundSize(height),
                     format);
    return 0;
  }

 private:
  std::shared_ptr<ZelSDK::CSurfaceBufferMemory> surface_;
};

class MemoryDriver : public ZelSDK::CVideoCardDriverD3D9 {
 public:
  MemoryDriver() : CVideoCardDriverD3D9(nullptr) {}
  std::shared_ptr<ZelSDK::ITextuerBuffer> CreateTextuerBuffer() override { return std::make_shared<MemoryTextuer>(); }
};

plat::LRESULT BenchWindowProc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

// A noisy plasma: smooth waves with noise on top, about the worst case of a game picture for PNG.
std::vector<unsigned char> MakePlasmaPng() {
  std::vector<unsigned char> rgb(size_t(kWidth) * kHeight * 3);
  std::mt19937 random(7);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      for (int c = 0; c < 3; ++c) {
        double v = 128 + 60 * std::sin(x * (0.021 + c * 0.007) + y * 0.013) + 50 * std::sin(y * (0.017 + c * 0.005));
        rgb[(size_t(y) * kWidth + x) * 3 + c] = static_cast<unsigned char>(std::clamp(v + int(random() % 17) - 8, 0.0, 255.0));
      }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
  std::vector<unsigned char> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) std::abort();
  out.resize(size);
  return out;
}

struct Fixture {
  std::filesystem::path folder;
  std::vector<unsigned char> png;
  plat::HWND window = nullptr;
  std::unique_ptr<ZelSDK::CVideoCardDriverD3D9> driver;

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelbench-texture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::filesystem::current_path(folder);
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    png = MakePlasmaPng();
    std::ofstream("bench.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    if (plat::d3d9::CanStart()) {
      plat::WNDCLASSEXA wc;
      wc.lpfnWndProc = BenchWindowProc;
      wc.lpszClassName = "ZelBenchTexture";
      wc.hInstance = plat::GetModuleHandleA(nullptr);
      plat::RegisterClassExA(&wc);
      window = plat::CreateWindowExA(0, "ZelBenchTexture", "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                     nullptr, nullptr, wc.hInstance, nullptr);
      driver = std::make_unique<ZelSDK::CVideoCardDriverD3D9>(window);
      if (driver->CreateDirect3D() != 0 || driver->SetScreenMode(640, 480, 2, 0, 0, false, false) != 0)
        driver.reset();
    }
    std::printf("textures: %s\n", driver ? "Direct3D 9 stand-in (managed copies)" : "memory driver (no OpenGL here)");
    if (!driver) driver = std::make_unique<MemoryDriver>();
    ZelSDK::SetCurrentVideoCardDriver(driver.get());
    ZelSDK::SetImageFileFactory(std::make_shared<ZelSDK::CImageFileFactory>());
  }
  ~Fixture() {
    ZelSDK::SetImageFileFactory(nullptr);
    ZelSDK::SetCurrentVideoCardDriver(nullptr);
    driver.reset();
    if (window) plat::DestroyWindow(window);
    std::error_code ec;
    std::filesystem::current_path(folder.parent_path(), ec);
    std::filesystem::remove_all(folder, ec);
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_CacheHit(benchmark::State& state) {
  TheFixture();
  ZelSDK::CTextuerImage holder;
  if (holder.Load("bench.png") != 0) state.SkipWithError("picture not loaded");
  for (auto _ : state) {
    ZelSDK::CTextuerImage image;
    if (image.Load("BENCH.PNG") != 0) state.SkipWithError("cache miss");
    benchmark::DoNotOptimize(image.GetTextuerBuffer().get());
  }
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

void BM_ColdLoad(benchmark::State& state) {
  TheFixture();
  for (auto _ : state) {
    ZelSDK::CTextuerImage image;
    if (image.Load("bench.png") != 0) state.SkipWithError("picture not loaded");
    benchmark::DoNotOptimize(image.GetTextuerBuffer().get());
  }  // the last image lets go of the texture, so every round decodes again
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ColdLoad)->Unit(benchmark::kMillisecond);

void BM_LibpngDecode(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::vector<unsigned char> pixels(size_t(kWidth) * kHeight * 3);
  for (auto _ : state) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, f.png.data(), f.png.size())) state.SkipWithError("not a PNG");
    image.format = PNG_FORMAT_BGR;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ColdLoad", "BM_LibpngDecode");
  reporter.PrintRatio("BM_CacheHit", "BM_LibpngDecode");
  benchmark::Shutdown();
  return 0;
}
