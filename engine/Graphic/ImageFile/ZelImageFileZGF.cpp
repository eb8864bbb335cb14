/*
 * Unpacks the engine's own picture format into one heap block that holds the palette, if there is
 * one, and then the rows. Load refuses impossible header values before it allocates, has
 * InflateStream fill a local block, and moves that block into buffer_ only on success. palette_
 * and pixels_ are plain pointers into buffer_, so the three are set and dropped together.
 */
#include "Graphic/ImageFile/ZelImageFileZGF.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFileZGF";
constexpr size_t kHeader = 128;

// Inflates the one zlib stream into `out` (capacity bytes); bytes the stream holds beyond the capacity,
// up to `limit` in all, are unpacked and dropped. Returns the total unpacked count, or -1 when the stream
// is damaged, incomplete, or longer than `limit`.
int64_t InflateStream(const unsigned char* in, size_t inLength, uint8_t* out, size_t capacity, uint64_t limit) {
  // Zeroed fields make zlib use its default allocators.
  z_stream z = {};
  if (inflateInit(&z) != Z_OK) return -1;
  z.next_in = const_cast<Bytef*>(in);
  z.avail_in = static_cast<uInt>(inLength);
  z.next_out = out;
  z.avail_out = static_cast<uInt>(capacity);
  int result = inflate(&z, Z_FINISH);
  uint64_t total = capacity - z.avail_out;
  unsigned char spill[4096];
  // Z_BUF_ERROR with a full output means more data is waiting; with room left it means the input
  // ran out, which ends the loop. With capacity 100 and limit 5000, the spill takes 4096 bytes and
  // then 804.
  while (result == Z_BUF_ERROR && z.avail_out == 0 && total < limit) {
    z.next_out = spill;
    z.avail_out = static_cast<uInt>(std::min<uint64_t>(sizeof spill, limit - total));
    const uInt before = z.avail_out;
    result = inflate(&z, Z_FINISH);
    total += before - z.avail_out;
  }
  // Runs before the result is judged, so the zlib state is freed on failure as well.
  inflateEnd(&z);
  if (result != Z_STREAM_END || total > limit) return -1;
  return static_cast<int64_t>(total);
}

}  // namespace

const std::string& ZgfMagic() {
  // Built on the first call, so it is also ready for code that runs during static initialisation.
  static const std::string magic = "ZGFFile";
  return magic;
}

int CImageFileZGF::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kHeader) return 1;
  return std::memcmp(bytes.data(), ZgfMagic().data(), ZgfMagic().size()) == 0 ? 0 : 2;
}

void CImageFileZGF::Release() {
  buffer_.reset();
  pixels_ = nullptr;
  palette_ = nullptr;
}

int CImageFileZGF::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  // Release leaves the size fields as they were, so a null pixels_ is what marks an empty picture.
  const bool empty = pixels_ == nullptr;
  info = std::make_shared<ISurfaceBufferInfoNormal>(
      pixels_, palette_, empty ? 0 : static_cast<int>(width_), empty ? 0 : static_cast<int>(height_), format_,
      static_cast<ptrdiff_t>(width_) * GetFormatBitsPerPixel(format_) / 8);
  return 0;
}

int CImageFileZGF::Load(const std::vector<unsigned char>& bytes) {
  Release();
  const unsigned char* data = bytes.data();
  // Without a stream behind the header there is nothing to unpack.
  if (bytes.size() <= kHeader || bytes.size() > kImageMaxFileBytes) return 2;
  const uint32_t width = ReadLE32(data + 8);
  const uint32_t height = ReadLE32(data + 12);
  const uint32_t bits = ReadLE32(data + 16);
  const uint32_t unpackedSize = ReadLE32(data + 24);
  int format;
  size_t paletteBytes = 0;
  switch (bits) {
    case 8: format = P8_A8R8G8B8, paletteBytes = 1024; break;
    case 24: format = R8G8B8; break;
    case 32: format = A8R8G8B8; break;
    default:
      WarningLog(SourceLocation(kSource, __LINE__), 0, "ZGFの %u ビットカラーには対応していません", bits);
      return 4;
  }
  if (!ImageSidesAllowed(width, height) || !ImageBytesAllowed(int64_t{width} * height * (bits / 8))) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "ZGFの大きさ %u x %u は読み込めません", width, height);
    return 5;
  }
  // An 8-bit picture of 64 x 64 needs 1024 + 4096 = 5120 bytes.
  const size_t needed = paletteBytes + static_cast<size_t>(int64_t{width} * height * (bits / 8));
  if (unpackedSize < needed) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "ZGFの展開サイズ %u が %zu バイトに足りません", unpackedSize,
               needed);
    return 3;
  }
  // Deflate packs at most 1032 bytes into one, so a stream too short for the pixels is known at once.
  if (needed > (bytes.size() - kHeader) * uint64_t{1032}) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "ZGFの展開サイズ %zu バイトにはデータが足りません", needed);
    return 3;
  }
  // With nothrow a failed allocation gives null and becomes a load code. The block starts
  // uninitialised, which is fine because a load that fills less than all of it is refused below.
  std::shared_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[needed]);
  if (!buffer) return 5;
  // The capacity is what the picture needs, the limit what the header declares; extra bytes
  // between the two are tolerated.
  const int64_t unpacked = InflateStream(data + kHeader, bytes.size() - kHeader, buffer.get(), needed, unpackedSize);
  if (unpacked < 0) return 2;
  if (static_cast<uint64_t>(unpacked) < needed) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "ZGFの展開されたデータ %lld バイトが %zu バイトに足りません",
               static_cast<long long>(unpacked), needed);
    return 3;
  }
  buffer_ = std::move(buffer);
  palette_ = paletteBytes ? buffer_.get() : nullptr;
  pixels_ = buffer_.get() + paletteBytes;
  width_ = width;
  height_ = height;
  format_ = format;
  return 0;
}

}  // namespace ZelSDK
