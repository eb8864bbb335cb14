// The blitter's hot kernels against memcpy of the same bytes, in one run: the same-size copies of the
// formats the game converts most into 1024x1024 surfaces, and the box filter that shrinks the 640x480
// screen into the 84x63 save thumbnail. Prints each kernel's time as a ratio to its memcpy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"
#include "Graphic/ZelSurfaceBufferMemory.h"
#include "support/RatioReporter.h"

using namespace ZelSDK;

namespace {

// A memory surface whose accessor also hands out a palette, as the picture readers' surfaces do.
class PalettedSurface : public ISurfaceBuffer {
 public:
  PalettedSurface(int w, int h, int format) : w_(w), h_(h), format_(format), pixels_(size_t(w) * h), palette_(1024) {}
  std::vector<uint8_t>& Pixels() { return pixels_; }
  std::vector<uint8_t>& Palette() { return palette_; }
  int GetWidth() override { return w_; }
  int GetHeight() override { return h_; }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 0; }
  void Release() override {}
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override {
    info = std::make_shared<ISurfaceBufferInfoNormal>(pixels_.data(), palette_.data(), w_, h_, format_, w_);
    return 0;
  }
  int Unlock() override { return 0; }

 private:
  int w_, h_, format_;
  std::vector<uint8_t> pixels_, palette_;
};

void Fill(uint8_t* p, size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(rng());
}

constexpr int kSide = 1024;

struct Case {
  const char* name;
  int src, dst;
};
const Case kCases[] = {
    {"A8R8G8B8->A8R8G8B8", A8R8G8B8, A8R8G8B8}, {"R8G8B8->A8R8G8B8", R8G8B8, A8R8G8B8},
    {"A8R8G8B8->A4R4G4B4", A8R8G8B8, A4R4G4B4}, {"A8R8G8B8->R5G6B5", A8R8G8B8, R5G6B5},
    {"P8_X8R8G8B8->A8R8G8B8", P8_X8R8G8B8, A8R8G8B8}, {"P8_A8R8G8B8->A8R8G8B8", P8_A8R8G8B8, A8R8G8B8},
    {"DXT1->A8R8G8B8", DXT1, A8R8G8B8},
};

// The bytes a kernel must at least move: the larger of what it reads and what it writes.
size_t BoundBytes(int src, int dst, int w, int h) {
  const size_t s = size_t(w) * h * GetFormatBitsPerPixel(src) / 8, d = size_t(w) * h * GetFormatBitsPerPixel(dst) / 8;
  return std::max(s, d);
}

void BM_Copy(benchmark::State& state, Case c) {
  std::unique_ptr<ISurfaceBuffer> src;
  if (c.src == P8_X8R8G8B8 || c.src == P8_A8R8G8B8) {
    auto p = std::make_unique<PalettedSurface>(kSide, kSide, c.src);
    Fill(p->Pixels().data(), p->Pixels().size(), 1);
    Fill(p->Palette().data(), p->Palette().size(), 2);
    src = std::move(p);
  } else {
    auto m = std::make_unique<CSurfaceBufferMemory>();
    m->Create(kSide, kSide, c.src);
    Fill(m->Data(), m->Size(), 1);
    src = std::move(m);
  }
  CSurfaceBufferMemory dst;
  dst.Create(kSide, kSide, c.dst);
  for (auto _ : state) {
    SurfaceConvertCopy(&dst, nullptr, src.get(), nullptr);
    benchmark::DoNotOptimize(dst.Data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(BoundBytes(c.src, c.dst, kSide, kSide)));
}

void BM_Memcpy(benchmark::State& state, size_t n) {
  std::vector<uint8_t> a(n), b(n);
  Fill(a.data(), n, 3);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(n));
}

void BM_Thumbnail(benchmark::State& state) {
  CSurfaceBufferMemory screen, thumb;
  screen.Create(640, 480, X8R8G8B8);
  Fill(screen.Data(), screen.Size(), 4);
  thumb.Create(84, 63, R8G8B8);
  for (auto _ : state) {
    SurfaceStretchCopy(&thumb, nullptr, &screen, nullptr);
    benchmark::DoNotOptimize(thumb.Data());
    benchmark::ClobberMemory();
  }
}

// Console output as usual, then each kernel's time over the memcpy of its bytes.
class MemoryRatioReporter : public zelbench::RatioReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nkernel time / memcpy of the bytes it must move (1.00 = at the memory limit):\n");
    for (const Case& c : kCases) {
      const std::string k = std::string("copy/") + c.name;
      const std::string m = "memcpy/" + std::to_string(BoundBytes(c.src, c.dst, kSide, kSide));
      if (const auto r = Ratio(k, m)) std::printf("  %-28s %6.2f\n", c.name, *r);
    }
    const std::string k = "box/X8R8G8B8 640x480->R8G8B8 84x63", m = "memcpy/" + std::to_string(640 * 480 * 4);
    if (const auto r = Ratio(k, m))
      std::printf("  %-28s %6.2f  (against one read of the 640x480 screen)\n", "box 640x480->84x63", *r);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::map<size_t, bool> sizes;
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("copy/") + c.name).c_str(), BM_Copy, c)->Unit(benchmark::kMicrosecond);
    sizes[BoundBytes(c.src, c.dst, kSide, kSide)] = true;
  }
  sizes[640 * 480 * 4] = true;
  for (const auto& [n, unused] : sizes) {
    benchmark::RegisterBenchmark(("memcpy/" + std::to_string(n)).c_str(), BM_Memcpy, n)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("box/X8R8G8B8 640x480->R8G8B8 84x63", BM_Thumbnail)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  MemoryRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
