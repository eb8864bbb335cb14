// Feeds arbitrary bytes to the picture-reader factory with every reader, and to each reader directly:
// load, lock, and touch every byte the accessor claims, then convert the picture with the blitter.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

namespace {

// The byte sums end here; being volatile, it keeps the compiler from dropping the reads that
// produce them.
volatile uint8_t g_sink;

void Exercise(ZelSDK::IImageFile& file, const std::vector<unsigned char>& bytes) {
  if (file.Load(bytes) != 0) return;
  std::shared_ptr<ZelSDK::ISurfaceBufferInfo> info;
  {
    // The inner scope ends the lock before the conversion below, which is handed the file itself.
    ZelSDK::CScopedImageLock lock(&file, info);
    // Once Load has succeeded, a failed lock or a missing accessor counts as a bug, not as bad
    // input.
    if (lock.Result() != 0 || !info) __builtin_trap();
    const int w = info->GetWidth(), h = info->GetHeight(), format = info->GetFormat();
    if (w != file.GetWidth() && w != 0) __builtin_trap();
    // This leaves the whole function, so an empty picture is not converted either.
    if (w <= 0 || h <= 0) return;
    if (!info->GetBits()) __builtin_trap();
    uint8_t sum = 0;
    // Block formats store groups of pixels, so their size comes as one total and not as rows.
    if (ZelSDK::IsBlockCompressedFormat(format)) {
      const size_t n = ZelSDK::GetBlockCompressedSize(w, h, format);
      for (size_t i = 0; i < n; ++i) sum ^= info->GetBits()[i];
    } else {
      // A row 5 pixels wide at 24 bits takes 15 bytes; the pitch may be larger, and the padding is
      // left unread.
      const size_t rowBytes = size_t(w) * ZelSDK::GetFormatBitsPerPixel(format) / 8;
      if (rowBytes > size_t(info->GetPitch())) __builtin_trap();
      for (int y = 0; y < h; ++y)
        for (size_t i = 0; i < rowBytes; ++i) sum ^= info->GetRow(y)[i];
    }
    if (format == ZelSDK::P8_X8R8G8B8 || format == ZelSDK::P8_A8R8G8B8) {
      if (!info->GetPalette()) __builtin_trap();
      // 256 palette entries of 4 bytes each.
      for (int i = 0; i < 1024; ++i) sum ^= info->GetPalette()[i];
    }
    g_sink = sum;
  }
  // The product is taken in 64 bits so that large sides cannot overflow it. The limit of 1048576
  // pixels keeps the 32-bit target within 4 MiB.
  if (int64_t{file.GetWidth()} * file.GetHeight() <= (1 << 20)) {
    ZelSDK::CSurfaceBufferMemory target;
    target.Create(file.GetWidth(), file.GetHeight(), ZelSDK::A8R8G8B8);
    ZelSDK::SurfaceConvertCopy(&target, nullptr, &file, nullptr);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  if (size > (1u << 24)) return 0;
  static ZelSDK::CImageFileFactory factory;  // the profile's default edition has every reader
  const std::vector<unsigned char> bytes(data, data + size);
  std::shared_ptr<ZelSDK::IImageFile> file;
  if (factory.CreateImageFile(bytes, file) == 0) Exercise(*file, bytes);
  // Each reader also gets bytes that the factory would not have given it, so its own checks in
  // Load are exercised.
  for (const char* key : {"bmp", "dds", "png", "psd", "tga", "zgf"}) {
    auto reader = ZelSDK::MakeImageFilePrototype(key)->New();
    Exercise(*reader, bytes);
  }
  return 0;
}
