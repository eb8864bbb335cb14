#include <gtest/gtest.h>

#include <random>

#include "BlitTestSurface.h"
#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/Blit/ZelSurfaceFillRect.h"
#include "Graphic/Blit/ZelSurfaceStretchCopy.h"

using namespace ZelSDK;
using test::BlitTestSurface;

namespace {

constexpr int kFormats[] = {A8R8G8B8, X8R8G8B8, R8G8B8, A4R4G4B4, R5G6B5, X1R5G5B5, A1R5G5B5, P8_X8R8G8B8,
                            P8_A8R8G8B8, DXT1, DXT3, DXT5, D16, UNKNOWN};

plat::RECT RandomRect(std::mt19937& rng) {
  std::uniform_int_distribution<int> c(-12, 24);
  return {c(rng), c(rng), c(rng), c(rng)};
}

// Random rectangles (empty, inverted, partly or wholly outside) between random pairs of formats and sizes,
// through every entry point, in both kernel builds: nothing may be read or written outside a surface
// (AddressSanitizer watches the ends of the pixel arrays; the guard bytes after each row show writes past
// a row), and every call gives its result code.
void RandomRequests() {
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> size(0, 13), pick(0, std::size(kFormats) - 1);
  for (int n = 0; n < 3000; ++n) {
    const int sf = kFormats[pick(rng)], df = kFormats[pick(rng)];
    BlitTestSurface src(size(rng), size(rng), sf, n % 2), dst(size(rng), size(rng), df, n % 3 == 0);
    src.Randomize(rng);
    if (n % 5) src.RandomPalette(rng);
    const plat::RECT sr = RandomRect(rng), dr = RandomRect(rng);
    const plat::RECT* srp = n % 7 ? &sr : nullptr;
    const plat::RECT* drp = n % 11 ? &dr : nullptr;
    ASSERT_EQ(SurfaceConvertCopy(&dst, drp, &src, srp), 0);
    ASSERT_EQ(SurfaceStretchCopy(&dst, drp, &src, srp), 0);
    const uint32_t colour = rng();
    ASSERT_EQ(SurfaceFillRect(&dst, drp, &colour), 0);
    ASSERT_TRUE(dst.PaddingIntact()) << sf << " -> " << df;
    ASSERT_EQ(dst.locks, dst.unlocks);
    ASSERT_EQ(src.locks, src.unlocks);
  }
}

TEST(BlitBounds, RandomRectanglesStayInsideTheSurfaces) {
  test::WithEveryKernelSet(RandomRequests);
}

}  // namespace
