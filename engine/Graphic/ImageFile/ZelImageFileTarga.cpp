/*
 * Copies the rows of an uncompressed TGA file into one buffer whose first row is the bottom of the
 * picture. Load takes the pixel format and the start of the rows from the header, finds their end
 * from the tail of the file, and allocates only when enough bytes lie between. Because files
 * stored top row first are turned over while copying, Lock can describe each picture through the
 * same reversed accessor. Probe judges the footer alone, and Load does not call it.
 */
#include "Graphic/ImageFile/ZelImageFileTarga.h"

#include <algorithm>
#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFileTarga";
constexpr size_t kHeader = 18;
// Two 4-byte file offsets, then the 18 signature bytes that Probe compares.
constexpr size_t kFooter = 26;
const char kSignature[] = "TRUEVISION-XFILE";

}  // namespace

int CImageFileTarga::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kFooter) return 1;
  const unsigned char* tail = bytes.data() + bytes.size() - 18;
  if (std::memcmp(tail, kSignature, 16) != 0) return 3;
  if (tail[16] != '.' || tail[17] != 0) return 4;
  return 0;
}

int CImageFileTarga::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  // Release empties only pixels_, so the buffer and not the stored size tells whether there is a
  // picture.
  const bool empty = pixels_.empty();
  const int bits = GetFormatBitsPerPixel(format_);
  info = std::make_shared<ISurfaceBufferInfoReverse>(empty ? nullptr : pixels_.data(), nullptr,
                                                      empty ? 0 : static_cast<int>(width_),
                                                      empty ? 0 : static_cast<int>(height_), format_,
                                                      static_cast<ptrdiff_t>(width_) * bits / 8);
  return 0;
}

int CImageFileTarga::Load(const std::vector<unsigned char>& bytes) {
  // Releasing before the first test means that a failed load never leaves the old pixels behind.
  Release();
  if (bytes.size() > kImageMaxFileBytes) return 1;
  const unsigned char* data = bytes.data();
  const size_t size = bytes.size();
  if (size < kHeader) return 2;
  const unsigned idLength = data[0];
  const unsigned colourMapType = data[1];
  const unsigned imageType = data[2];
  const unsigned colourMapLength = ReadLE16(data + 5);
  const unsigned colourMapBits = data[7];
  const uint32_t width = ReadLE16(data + 12);
  const uint32_t height = ReadLE16(data + 14);
  const int bits = data[16];
  const bool topDown = (data[17] & 0x20) != 0;

  // Tested before the bit depth, so a run-length file reports 3 even when its depth is unsupported
  // too.
  if (imageType >= 9 && imageType <= 11) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "TGAの圧縮ファイルはサポートしていません");
    return 3;
  }
  int format;
  switch (bits) {
    case 16: format = X1R5G5B5; break;
    case 24: format = R8G8B8; break;
    case 32: format = A8R8G8B8; break;
    default: format = UNKNOWN; break;
  }
  if (imageType != 2 || format == UNKNOWN) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "TGAの画像種別 %u (%d ビット) には対応していません",
               imageType, bits);
    return 4;
  }
  // The accepted depths are whole bytes, so the division is exact: 5 pixels of 16 bits take 10
  // bytes.
  const int64_t rowBytes = int64_t{width} * bits / 8;
  if (!ImageSidesAllowed(width, height) || !ImageBytesAllowed(rowBytes * height)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "TGAの大きさ %u x %u は読み込めません", width, height);
    return 5;
  }

  // The pixel rows follow the identification field and the colour map. They end at the footer, or at the
  // extension or developer area when the footer points at one before it.
  const size_t start = kHeader + idLength + (colourMapType ? size_t{colourMapLength} * ((colourMapBits + 7) / 8) : 0);
  // A file too short to hold a footer gets an end of 0, and so no pixel bytes.
  size_t end = size >= kFooter ? size - kFooter : 0;
  if (size >= kFooter) {
    const uint32_t extension = ReadLE32(data + size - kFooter);
    const uint32_t developer = ReadLE32(data + size - kFooter + 4);
    // An offset of 0 fails the first test and changes nothing. The nearer area wins: with start
    // 18, end 1000, extension 700 and developer 500, the rows end at 500.
    if (extension > start && extension < end) end = extension;
    if (developer > start && developer < end) end = developer;
  }
  // Tested first because the unsigned subtraction would wrap when the header's skipped fields
  // reach past the end.
  const size_t available = end > start ? end - start : 0;

  // Pixel data shorter than the header says is refused before anything is allocated: a header alone must
  // not cost the memory of the picture it claims.
  const size_t total = static_cast<size_t>(rowBytes * height);
  if (available < total) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "TGAの画素データが足りません %zu %zu", available, total);
    return 6;
  }
  pixels_.assign(total, 0);
  const size_t row = static_cast<size_t>(rowBytes);
  const size_t fullRows = std::min<size_t>(available / row, height);
  if (!topDown) {
    std::memcpy(pixels_.data(), data + start, std::min(available, total));
  } else {
    for (size_t y = 0; y < fullRows; ++y) {
      // With a height of 4, file row 0 goes to buffer row 3 and file row 3 to buffer row 0.
      std::memcpy(pixels_.data() + (height - 1 - y) * row, data + start + y * row, row);
    }
    if (fullRows < height && available > fullRows * row) {
      std::memcpy(pixels_.data() + (height - 1 - fullRows) * row, data + start + fullRows * row,
                  available - fullRows * row);
    }
  }
  width_ = width;
  height_ = height;
  format_ = format;
  return 0;
}

}  // namespace ZelSDK
