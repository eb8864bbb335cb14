/*
 * Reads and writes uncompressed BMP pictures held in two byte vectors, one for the rows and one
 * for the palette. Load and Create fill the vectors and the size fields, Lock wraps them in an
 * accessor, and Save writes them out behind freshly built headers. Load checks each offset and
 * length against the byte count before it copies. Whether pixels_ is empty decides if there is a
 * picture at all, because the size fields can outlive the pixels.
 */
#include "Graphic/ImageFile/ZelImageFileBMP.h"

#include <algorithm>
#include <cstring>

#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFileBMP";
constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;

// Rounds a row up to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and give 12, 5 pixels
// of 8 bits give 8. The 64-bit width keeps the product from overflowing.
int64_t RowPitch(int64_t width, int bitsPerPixel) { return (width * bitsPerPixel / 8 + 3) & ~int64_t{3}; }

}  // namespace

// Needs the file header only, so a file of 14 to 53 bytes that starts with "BM" is accepted here
// and then refused by Load with code 3.
int CImageFileBMP::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kFileHeader) return 1;
  return bytes[0] == 'B' && bytes[1] == 'M' ? 0 : 2;
}

int CImageFileBMP::Create(int width, int height, int format) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const int bits = GetFormatBitsPerPixel(format);
  const int64_t pitch = RowPitch(width, bits);
  pixels_.assign(static_cast<size_t>(pitch * height), 0);
  palette_.assign(bits == 8 ? 1024 : 0, 0);
  width_ = static_cast<uint32_t>(width);
  height_ = height;
  format_ = format;
  pitch_ = static_cast<int>(pitch);
  return 0;
}

// The size, format and pitch fields keep their last values, which is why Lock tests pixels_ and
// not width_.
void CImageFileBMP::Release() {
  pixels_.clear();
  palette_.clear();
}

int CImageFileBMP::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  const bool empty = pixels_.empty();
  // The accessor is given raw pointers into the vectors, so a later Create, Load or Release makes
  // them stale.
  info = std::make_shared<ISurfaceBufferInfoReverse>(empty ? nullptr : pixels_.data(), Palette(),
                                                      empty ? 0 : static_cast<int>(width_), empty ? 0 : height_,
                                                      format_, pitch_);
  return 0;
}

int CImageFileBMP::Load(const std::vector<unsigned char>& bytes) {
  // Dropping the old picture first means that a refused file leaves no pixels behind.
  Release();
  if (bytes.size() > kImageMaxFileBytes) return 1;
  const unsigned char* data = bytes.data();
  const size_t size = bytes.size();
  if (size < kFileHeader) return 2;
  // 19778 is 0x4D42, the bytes 'B' (0x42) and 'M' (0x4D) read low byte first.
  if (ReadLE16(data) != 19778) return 1;
  const uint32_t pixelOffset = ReadLE32(data + 10);
  if (size < kFileHeader + kInfoHeader) return 3;

  const unsigned char* info = data + kFileHeader;
  const uint32_t headerSize = ReadLE32(info);
  // The sides are signed in the file. They go through int32_t to keep the sign and are held in 64
  // bits, so that negating the lowest 32-bit height below cannot overflow.
  const int64_t width = static_cast<int32_t>(ReadLE32(info + 4));
  const int64_t heightField = static_cast<int32_t>(ReadLE32(info + 8));
  const int bits = ReadLE16(info + 14);
  const uint32_t compression = ReadLE32(info + 16);
  const uint32_t coloursUsed = ReadLE32(info + 32);

  if (headerSize < kInfoHeader) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "BMPの情報ヘッダの大きさ %u には対応していません",
               headerSize);
    return 6;
  }
  // The size is at least 54 here, so the subtraction cannot wrap.
  if (headerSize > size - kFileHeader) return 3;

  int format;
  switch (bits) {
    case 8: format = P8_X8R8G8B8; break;
    case 24: format = R8G8B8; break;
    case 32: format = A8R8G8B8; break;
    default:
      WarningLog(SourceLocation(kSource, __LINE__), 0, "BMPの %d ビットカラーには対応していません", bits);
      return 6;
  }

  // The palette follows the information header; a 40-byte header with bit fields has the three colour
  // masks between them (larger headers hold the masks inside).
  size_t paletteStart = kFileHeader + headerSize;
  // Bit fields at a depth other than 32 fall to the next branch and are refused as an unsupported
  // compression.
  if (compression == kCompressionBitFields && bits == 32) {
    if (size < kFileHeader + kInfoHeader + 12) return 3;
    // The masks sit 40 bytes into the information header in both layouts. Only the 40-byte header
    // has them outside itself, which moves the palette start from 54 to 66.
    const unsigned char* masks = info + kInfoHeader;
    if (ReadLE32(masks) != 0x00FF0000u || ReadLE32(masks + 4) != 0x0000FF00u || ReadLE32(masks + 8) != 0x000000FFu) {
      WarningLog(SourceLocation(kSource, __LINE__), 0, "BMPのビットフィールドの並びには対応していません");
      return 6;
    }
    if (headerSize == kInfoHeader) paletteStart += 12;
  } else if (compression != kCompressionNone) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "BMPの圧縮形式 %u には対応していません", compression);
    return 6;
  }

  const bool topDown = heightField < 0;
  const int64_t height = topDown ? -heightField : heightField;
  // The order matters: the sides are bounded before RowPitch and the height are multiplied. A
  // 16384 x 16384 picture of 32 bits passes the first test and fails the second, as it needs 1
  // GiB.
  if (!ImageSidesAllowed(width, height) || !ImageBytesAllowed(RowPitch(width, bits) * height)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "BMPの大きさ %lld x %lld は読み込めません",
               static_cast<long long>(width), static_cast<long long>(heightField));
    return 7;
  }
  const int64_t pitch = RowPitch(width, bits);
  // These are set before the palette and rows are checked, so after codes 4 and 5 the getters give
  // the refused file's size while Lock gives 0 x 0.
  width_ = static_cast<uint32_t>(width);
  height_ = static_cast<int32_t>(height);
  format_ = format;
  pitch_ = static_cast<int>(pitch);

  size_t paletteEnd = paletteStart;
  if (bits == 8) {
    // A count of 0 means the full 256, and larger counts are cut to 256 so the copy fits the 1024
    // bytes. With 16 colours and a 40-byte header, 64 bytes are copied and paletteEnd is 118.
    const size_t entries = coloursUsed == 0 ? 256 : std::min<uint32_t>(coloursUsed, 256);
    palette_.assign(1024, 0);
    if (paletteStart > size || size - paletteStart < entries * 4) return 4;
    std::memcpy(palette_.data(), data + paletteStart, entries * 4);
    paletteEnd = paletteStart + entries * 4;
  }

  // The rows start at the file header's pixel offset; writers that leave it 0 (or point it into the
  // headers) get the rows straight after the palette.
  const size_t rowsStart = pixelOffset >= paletteEnd ? pixelOffset : paletteEnd;
  const size_t rowsBytes = static_cast<size_t>(pitch * height);
  // Testing rowsStart first keeps the subtraction from wrapping, and comparing the remainder
  // avoids a sum that could overflow.
  if (rowsStart > size || size - rowsStart < rowsBytes) return 5;
  pixels_.resize(rowsBytes);
  const unsigned char* rows = data + rowsStart;
  if (!topDown) {
    std::memcpy(pixels_.data(), rows, rowsBytes);
  } else {
    for (int64_t y = 0; y < height; ++y) {
      // Mirrors the row order: with a height of 3, file row 0 lands in stored row 2.
      std::memcpy(pixels_.data() + (height - 1 - y) * pitch, rows + y * pitch, static_cast<size_t>(pitch));
    }
  }
  return 0;
}

int CImageFileBMP::Save(const std::string& fileName) {
  CFileWrite file;
  if (file.Open(fileName, CFileWrite::kCreate) != 0) return 0;
  const uint32_t paletteBytes = static_cast<uint32_t>(palette_.size() == 1024 ? 1024 : 0);
  const uint32_t offset = static_cast<uint32_t>(kFileHeader + kInfoHeader) + paletteBytes;
  // Fields not set below stay 0. For Load, that reads as compression none and, in the colour
  // count, as a full 256-entry palette.
  unsigned char header[kFileHeader + kInfoHeader] = {};
  header[0] = 'B';
  header[1] = 'M';
  WriteLE32(header + 2, static_cast<uint32_t>(pixels_.size()) + offset);
  WriteLE32(header + 10, offset);
  unsigned char* info = header + kFileHeader;
  WriteLE32(info, kInfoHeader);
  WriteLE32(info + 4, width_);
  // Load and Create store no negative height, so the file is marked bottom-up, matching the row
  // order in pixels_.
  WriteLE32(info + 8, static_cast<uint32_t>(height_));
  WriteLE16(info + 12, 1);
  WriteLE16(info + 14, static_cast<uint32_t>(GetFormatBitsPerPixel(format_)));
  file.Write(header, sizeof header);
  if (paletteBytes) file.Write(palette_.data(), static_cast<int>(paletteBytes));
  // The rows already carry their padding to 4 bytes, so the block goes out in one piece.
  if (!pixels_.empty()) file.Write(pixels_.data(), static_cast<int>(pixels_.size()));
  file.Close();
  return 0;
}

}  // namespace ZelSDK
