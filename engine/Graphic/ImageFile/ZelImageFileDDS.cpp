/*
 * Turns a DDS file into one tightly packed pixel block in a format the engine knows. Load copies
 * the description, ChooseFormat maps its pixel format to an engine format and names any repair the
 * bytes need, and Load then checks sizes, copies the pixels and applies that repair in place. The
 * size and format fields change only when a load succeeds, so Lock relies on pixels_ being empty
 * to tell that there is no picture.
 */
#include "Graphic/ImageFile/ZelImageFileDDS.h"

#include <algorithm>
#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFileDDS";
// The 4-byte signature plus the 124-byte description; the pixels start right after.
constexpr size_t kHeader = 128;
constexpr uint32_t kFlagAlpha = 1;
constexpr uint32_t kFlagFourCC = 4;
constexpr uint32_t kFlagRGB = 64;

// How the stored pixels differ from the engine's layout of the chosen format.
enum class Fix { None, SwapRedBlue32, SwapRedBlue24, OpaqueA4 };

// Are leaves out the alpha mask, which ChooseFormat judges separately for each format.
struct Masks {
  uint32_t r, g, b, a;
  bool Are(uint32_t rr, uint32_t gg, uint32_t bb) const { return r == rr && g == gg && b == bb; }
};

// Expects all 124 bytes of the description, without the signature, and reads up to byte 104. The
// RGB flag is tested before the four-character code, so a file with both flags is treated as
// uncompressed.
int ChooseFormat(const unsigned char* desc, Fix& fix) {
  fix = Fix::None;
  const unsigned char* pf = desc + 72;
  const uint32_t flags = ReadLE32(pf + 4);
  const uint32_t bits = ReadLE32(pf + 12);
  const Masks m{ReadLE32(pf + 16), ReadLE32(pf + 20), ReadLE32(pf + 24), ReadLE32(pf + 28)};
  const bool alphaFlag = (flags & kFlagAlpha) != 0;
  if (flags & kFlagRGB) {
    switch (bits) {
      case 32:
        if (m.Are(0x00FF0000, 0x0000FF00, 0x000000FF)) return alphaFlag ? A8R8G8B8 : X8R8G8B8;
        // A red mask of 0x000000FF puts red in the first byte of each pixel, where the engine's
        // layout has blue.
        if (m.Are(0x000000FF, 0x0000FF00, 0x00FF0000)) {
          fix = Fix::SwapRedBlue32;
          return alphaFlag ? A8R8G8B8 : X8R8G8B8;
        }
        return UNKNOWN;
      case 24:
        if (m.Are(0xFF0000, 0x00FF00, 0x0000FF)) return R8G8B8;
        if (m.Are(0x0000FF, 0x00FF00, 0xFF0000)) {
          fix = Fix::SwapRedBlue24;
          return R8G8B8;
        }
        return UNKNOWN;
      case 16:
        if (m.Are(0x0F00, 0x00F0, 0x000F)) {
          // Stored alpha is kept only if both the flag and the 0xF000 mask are present; otherwise
          // those four bits have no meaning and are set to opaque.
          if (!(alphaFlag && m.a == 0xF000)) fix = Fix::OpaqueA4;
          return A4R4G4B4;
        }
        if (m.Are(0xF800, 0x07E0, 0x001F)) return R5G6B5;
        // Here the mask alone decides about alpha; the flag is not looked at.
        if (m.Are(0x7C00, 0x03E0, 0x001F)) return m.a == 0x8000 ? A1R5G5B5 : X1R5G5B5;
        return UNKNOWN;
      default:
        return UNKNOWN;
    }
  }
  if (flags & kFlagFourCC) {
    const unsigned char* code = pf + 8;
    if (code[0] == 'D' && code[1] == 'X' && code[2] == 'T' && code[3] >= '1' && code[3] <= '5') {
      // Needs DXT1 to DXT5 to be consecutive codes, as does the range test in Load: '3' gives DXT1
      // + 2.
      return DXT1 + (code[3] - '1');
    }
  }
  return UNKNOWN;
}

}  // namespace

int CImageFileDDS::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kHeader) return 1;
  return std::memcmp(bytes.data(), "DDS ", 4) == 0 ? 0 : 2;
}

int CImageFileDDS::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  const bool empty = pixels_.empty();
  info = std::make_shared<ISurfaceBufferInfoNormal>(empty ? nullptr : pixels_.data(), nullptr,
                                                     empty ? 0 : static_cast<int>(width_),
                                                     empty ? 0 : static_cast<int>(height_), format_,
                                                     static_cast<ptrdiff_t>(width_) * GetFormatBitsPerPixel(format_) / 8);
  return 0;
}

int CImageFileDDS::Load(const std::vector<unsigned char>& bytes) {
  Release();
  if (bytes.size() > kImageMaxFileBytes) return 1;
  const size_t size = bytes.size();
  // Accepts shorter files than Probe does. With only the signature, both sides read as 0 and the
  // load ends with code 3.
  if (size < 4 || std::memcmp(bytes.data(), "DDS ", 4) != 0) return 2;
  // A description cut short reads as zeros.
  unsigned char desc[124] = {};
  std::memcpy(desc, bytes.data() + 4, std::min<size_t>(124, size - 4));
  const uint32_t height = ReadLE32(desc + 8);
  const uint32_t width = ReadLE32(desc + 12);
  Fix fix;
  const int format = ChooseFormat(desc, fix);
  // Bounding the sides first keeps the products below within 64 bits.
  if (!ImageSidesAllowed(width, height)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "DDSの大きさ %u x %u は読み込めません", width, height);
    return 3;
  }
  // Partial blocks count as whole ones: 5 x 5 pixels need 2 x 2 blocks, which is 32 bytes for DXT1
  // and 64 for DXT2 to DXT5. An UNKNOWN format is not refused here; it ends up without pixels as
  // long as GetFormatBitsPerPixel gives 0 for it.
  const int64_t pixelBytes =
      (format >= DXT1 && format <= DXT5)
          ? ((int64_t{width} + 3) / 4) * ((int64_t{height} + 3) / 4) * (format == DXT1 ? 8 : 16)
          : int64_t{width} * height * GetFormatBitsPerPixel(format) / 8;
  if (!ImageBytesAllowed(pixelBytes)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "DDSの大きさ %u x %u は読み込めません", width, height);
    return 3;
  }
  // Pixel data shorter than the header says is refused before anything is allocated: a header alone must
  // not cost the memory of the picture it claims.
  const int64_t available = size > kHeader ? static_cast<int64_t>(size - kHeader) : 0;
  if (available < pixelBytes) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "DDSの画素データが足りません %lld %lld",
               static_cast<long long>(available), static_cast<long long>(pixelBytes));
    return 4;
  }
  pixels_.assign(static_cast<size_t>(pixelBytes), 0);
  // With no pixels the file may be shorter than the header, so the source pointer must not even be
  // formed.
  if (!pixels_.empty()) std::memcpy(pixels_.data(), bytes.data() + kHeader, pixels_.size());
  uint8_t* p = pixels_.data();
  const size_t n = pixels_.size();
  switch (fix) {
    case Fix::SwapRedBlue32:
      // Exchanges bytes 0 and 2 of each pixel and leaves the alpha byte alone.
      for (size_t i = 0; i + 3 < n; i += 4) std::swap(p[i], p[i + 2]);
      break;
    case Fix::SwapRedBlue24:
      // The rows have no padding, so stepping by 3 stays on pixel boundaries across the whole
      // block.
      for (size_t i = 0; i + 2 < n; i += 3) std::swap(p[i], p[i + 2]);
      break;
    case Fix::OpaqueA4:
      // Pixels are stored low byte first, so alpha is the upper half of each odd byte: 0x0123 is
      // stored as 23 01 and becomes 23 F1, or 0xF123.
      for (size_t i = 1; i < n; i += 2) p[i] |= 0xF0;
      break;
    case Fix::None:
      break;
  }
  width_ = width;
  height_ = height;
  format_ = format;
  return 0;
}

}  // namespace ZelSDK
