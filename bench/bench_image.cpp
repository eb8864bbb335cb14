// Picture loading from memory against libpng alone: the engine's PNG load (factory probe, libpng decode
// through the reader, conversion into an A8R8G8B8 surface) over the same bytes as libpng's own decode.
// The PNGs are made here: a smooth plasma with a little noise, as painted game pictures are.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ZelSurfaceBufferMemory.h"
#include "support/RatioReporter.h"

namespace {

using Bytes = std::vector<unsigned char>;

// libpng hands over the encoded file piece by piece; each piece goes at the end of the vector that
// was registered as the io pointer.
void Append(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// The fixed seed and plain formulas give the same pixels on each run, so timings from different
// runs compare the same work.
Bytes MakePicture(int w, int h, bool alpha) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this point. Without a picture there is nothing to
  // measure, so the program ends.
  if (setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(png, &out, Append, nullptr);
  png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const int channels = alpha ? 4 : 3;
  std::vector<png_byte> row(size_t(w) * channels);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // The generator wraps modulo 2^32 and its top three bits give a noise of 0 to 7, enough to
      // keep the rows from compressing like a pure gradient.
      const int noise = int(seed >> 29);
      // A sum of four sines, so v lies between -4 and 4. At the first pixel of a 640x480 picture
      // only the last term counts: the distance is 400, sin(12) is about -0.537, and red becomes
      // 128 - 16.6, cut to 111, plus a noise of 0.
      const double v = std::sin(x * 0.021) + std::sin(y * 0.017) + std::sin((x + y) * 0.013) + std::sin(std::hypot(x - w / 2, y - h / 2) * 0.03);
      png_byte* p = &row[size_t(x) * channels];
      p[0] = png_byte(int(128 + 31 * v) + noise);
      p[1] = png_byte(int(128 + 31 * std::sin(v * 2.1)) + noise);
      p[2] = png_byte(int(128 + 31 * std::cos(v * 1.3)) + noise);
      // The left quarter is opaque (x below 160 in a 640-wide picture) and the rest varies between
      // 68 and 188, so decoders meet both kinds of pixel.
      if (alpha) p[3] = png_byte(x < w / 4 ? 255 : int(128 + 60 * std::sin(v)));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

struct Case {
  const char* name;
  int w, h;
  bool alpha;
};
// The index in this table is the benchmark argument. The ranges 0 to 2 at the registrations and
// the loop in main have to follow its length.
const Case kCases[] = {{"640x480_rgb", 640, 480, false}, {"640x480_rgba", 640, 480, true}, {"1024x1024_rgba", 1024, 1024, true}};

// Encodes a picture on first request and keeps it. The benchmarks ask before their timed loops, so
// the encoding is not measured, and references into a std::map stay valid when later pictures are
// added.
const Bytes& Picture(int i) {
  static std::map<int, Bytes> cache;
  auto it = cache.find(i);
  if (it == cache.end()) it = cache.emplace(i, MakePicture(kCases[i].w, kCases[i].h, kCases[i].alpha)).first;
  return it->second;
}

// A read position over bytes it does not own.
struct Source {
  const Bytes* bytes;
  size_t pos;
};
void ReadFn(png_structp png, png_bytep out, png_size_t n) {
  auto* s = static_cast<Source*>(png_get_io_ptr(png));
  // libpng expects exactly n bytes or an error. pos never passes the size, so the subtraction
  // cannot wrap, and png_error does not return, so the copy below is never reached with too little
  // data.
  if (n > s->bytes->size() - s->pos) png_error(png, "short");
  std::memcpy(out, s->bytes->data() + s->pos, n);
  s->pos += n;
}

// libpng alone: the rows in the file's own layout, straight into one block.
void LibpngDecode(benchmark::State& state) {
  const Bytes& bytes = Picture(int(state.range(0)));
  const Case& c = kCases[state.range(0)];
  std::vector<png_byte> pixels(size_t(c.w) * c.h * (c.alpha ? 4 : 3));
  for (auto _ : state) {
    // Each iteration reads from the start again.
    Source src{&bytes, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The jump buffer belongs to the png struct, which is new in each iteration, so it has to be
    // armed each time.
    if (setjmp(png_jmpbuf(png))) std::abort();
    png_set_read_fn(png, &src, ReadFn);
    png_read_info(png, info);
    // No transformations are requested, so a row is the width times the file's channels: 640 * 3 =
    // 1920 bytes for the first case, just what the block was sized for.
    const size_t rowBytes = png_get_rowbytes(png, info);
    for (int y = 0; y < c.h; ++y) png_read_row(png, pixels.data() + y * rowBytes, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
}

// libpng's simplified API decoding to B, G, R, A: libpng's own way to the engine's 32-bit layout.
void LibpngSimplifiedBgra(benchmark::State& state) {
  const Bytes& bytes = Picture(int(state.range(0)));
  const Case& c = kCases[state.range(0)];
  std::vector<png_byte> pixels(size_t(c.w) * c.h * 4);
  for (auto _ : state) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
    // Set after the begin call, because that call fills in the file's own format and would
    // overwrite an earlier choice.
    image.format = PNG_FORMAT_BGRA;
    // Also releases what the begin call allocated, so no separate free follows. The stride of 0
    // means packed rows of w * 4 bytes.
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
}

// The engine: probe, load through the reader, convert into an A8R8G8B8 surface.
void EngineLoadToA8R8G8B8(benchmark::State& state) {
  const Bytes& bytes = Picture(int(state.range(0)));
  const Case& c = kCases[state.range(0)];
  ZelSDK::CImageFileFactory factory;
  ZelSDK::CSurfaceBufferMemory target;
  // Created once outside the loop, so allocating the target is not part of the timing.
  target.Create(c.w, c.h, ZelSDK::A8R8G8B8);
  for (auto _ : state) {
    std::shared_ptr<ZelSDK::IImageFile> file;
    // Both calls return 0 on success. The probe picks the reader and Load then decodes; the loaded
    // file itself serves as the source of the conversion.
    if (factory.CreateImageFile(bytes, file) != 0 || file->Load(bytes) != 0) std::abort();
    ZelSDK::SurfaceConvertCopy(&target, nullptr, file.get(), nullptr);
    benchmark::DoNotOptimize(target.Data());
  }
}

// The engine's reader alone, without the conversion.
void EngineDecode(benchmark::State& state) {
  // Same steps as the full load up to the decoded file, so the gap between the two timings is the
  // price of the conversion.
  const Bytes& bytes = Picture(int(state.range(0)));
  ZelSDK::CImageFileFactory factory;
  for (auto _ : state) {
    std::shared_ptr<ZelSDK::IImageFile> file;
    if (factory.CreateImageFile(bytes, file) != 0 || file->Load(bytes) != 0) std::abort();
    benchmark::DoNotOptimize(file.get());
  }
}

BENCHMARK(LibpngDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(LibpngSimplifiedBgra)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineDecode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineLoadToA8R8G8B8)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratios (time / libpng's decode of the same bytes):\n");
  for (int i = 0; i < 3; ++i) {
    // The library names a run with an argument as name/argument, such as LibpngDecode/0, and these
    // keys have to match that.
    std::string arg(1, '/');
    arg += std::to_string(i);
    const double base = reporter.times["LibpngDecode" + arg];
    const double simple = reporter.times["LibpngSimplifiedBgra" + arg];
    const double decode = reporter.times["EngineDecode" + arg];
    const double load = reporter.times["EngineLoadToA8R8G8B8" + arg];
    // Looking up a missing run with [] yields 0, so a case whose baseline was filtered out is
    // skipped here, before anything is divided by it.
    if (base <= 0) continue;
    std::printf("  %-15s  engine reader %.3f   engine load into A8R8G8B8 %.3f   libpng simplified to BGRA %.3f   (load / simplified %.3f)\n",
                kCases[i].name, decode / base, load / base, simple / base, simple > 0 ? load / simple : 0.0);
  }
  benchmark::Shutdown();
  return 0;
}
