// Same-size copy kernels (every source 0 to 8 and DXT1 to DXT5 into every destination 0 to 6) and the
// point-sampled stretch kernels (sources 0 to 8 into destinations 0 to 6). The kernels are built twice:
// for the baseline x86-64 processor and for processors with AVX2, chosen once at run time; both give the
// same bytes.
#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZEL_BLIT_X86 1
#endif

#include "Graphic/Blit/ZelBlitKernels.h"
#include "Graphic/Blit/ZelPixelTraits.h"

namespace ZelSDK::blit {

namespace base {
namespace {
#include "Graphic/Blit/ZelCopyKernels.inl"
}  // namespace
}  // namespace base

#if defined(ZEL_BLIT_X86) && defined(__GNUC__)
#pragma GCC push_options
#pragma GCC target("avx2")
#define ZEL_BLIT_AVX2 1
namespace avx2 {
namespace {
#include "Graphic/Blit/ZelCopyKernels.inl"
}  // namespace
}  // namespace avx2
#undef ZEL_BLIT_AVX2
#pragma GCC pop_options

namespace {
std::atomic<bool> baselineOnly{false};
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has && !baselineOnly.load(std::memory_order_relaxed);
}
}  // namespace

void UseBaselineKernelsOnly(bool on) { baselineOnly.store(on, std::memory_order_relaxed); }

CopyKernel GetCopyKernel(int srcFormat, int dstFormat) {
  return HasAvx2() ? avx2::SelectCopy(srcFormat, dstFormat) : base::SelectCopy(srcFormat, dstFormat);
}
StretchKernel GetPointStretch(int srcFormat, int dstFormat) {
  return HasAvx2() ? avx2::SelectPointStretch(srcFormat, dstFormat)
                   : base::SelectPointStretch(srcFormat, dstFormat);
}
#else
void UseBaselineKernelsOnly(bool) {}
CopyKernel GetCopyKernel(int srcFormat, int dstFormat) { return base::SelectCopy(srcFormat, dstFormat); }
StretchKernel GetPointStretch(int srcFormat, int dstFormat) {
  return base::SelectPointStretch(srcFormat, dstFormat);
}
#endif

}  // namespace ZelSDK::blit
