/*
 * Turns the bytes of a flattened Photoshop picture into one buffer of interleaved engine pixels.
 * Load checks the signature through Probe, drops the old picture, then walks the file's sections
 * with one running position that is checked against the bytes left before it moves. The colour
 * planes, stored one after another, are either copied raw or unpacked row by row through
 * CPackBitsCodec, and kPlaneOffset puts each sample in its place within the pixel. Size and format
 * are stored only after the last row has been decoded, and Lock describes the buffer to callers.
 */
#include "Graphic/ImageFile/ZelImageFilePSD.h"

#include <algorithm>
#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFilePSD";
// Load reads fixed fields up to byte 25, so Probe's test against this length covers all of those
// reads.
constexpr size_t kHeader = 26;

// Byte offset of plane k (red, green, blue, alpha) inside an engine pixel.
constexpr int kPlaneOffset[4] = {2, 1, 0, 3};

}  // namespace

ptrdiff_t CPackBitsCodec::Decode(const uint8_t* packed, size_t length, uint8_t* output, size_t capacity) const {
  size_t in = 0, out = 0;
  while (in < length) {
    const unsigned h = packed[in++];
    // 128 carries no data: nothing is read or written for it.
    if (h == 128) continue;
    if (h > 128) {
      // A repeat run: 129 to 255 stand for 128 down to 2 copies of the next byte, so 254 gives 3
      // copies.
      const size_t count = 257 - h;
      if (in >= length || count > capacity - out) return -1;
      std::memset(output + out, packed[in++], count);
      out += count;
    } else {
      // A literal run: 0 to 127 stand for 1 to 128 bytes copied as they are, so 2 copies 3 bytes.
      // The tests subtract from the remaining space, which cannot wrap because in and out never
      // pass their limits.
      const size_t count = h + 1;
      if (count > length - in || count > capacity - out) return -1;
      std::memcpy(output + out, packed + in, count);
      in += count;
      out += count;
    }
  }
  return static_cast<ptrdiff_t>(out);
}

int CImageFilePSD::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kHeader) return 1;
  return std::memcmp(bytes.data(), "8BPS", 4) == 0 ? 0 : 2;
}

void CImageFilePSD::Release() {
  version_ = channels_ = depth_ = colourMode_ = 0;
  width_ = height_ = 0;
  pixels_.clear();
  format_ = UNKNOWN;
}

int CImageFilePSD::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  const bool empty = pixels_.empty();
  // The pointer leads straight into pixels_, so it goes stale with the next Release or successful
  // Load.
  info = std::make_shared<ISurfaceBufferInfoNormal>(empty ? nullptr : pixels_.data(), nullptr,
                                                     empty ? 0 : static_cast<int>(width_),
                                                     empty ? 0 : static_cast<int>(height_), format_,
                                                     static_cast<ptrdiff_t>(width_) * GetFormatBitsPerPixel(format_) / 8);
  return 0;
}

int CImageFilePSD::Load(const std::vector<unsigned char>& bytes) {
  // A file refused here leaves the previous picture in place; any later failure comes after
  // Release has dropped it.
  if (Probe(bytes) != 0 || bytes.size() > kImageMaxFileBytes) return 1;
  Release();
  const unsigned char* data = bytes.data();
  const size_t size = bytes.size();
  const int version = ReadBE16(data + 4);
  const int channels = ReadBE16(data + 12);
  const uint32_t height = ReadBE32(data + 14);
  const uint32_t width = ReadBE32(data + 18);
  const int depth = ReadBE16(data + 22);
  const int mode = ReadBE16(data + 24);
  if (mode != 3) return 3;
  if (version != 1 || depth != 8) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDの版 %d / チャンネルの深さ %d には対応していません",
               version, depth);
    return 4;
  }

  size_t pos = kHeader;
  auto truncated = [&](const char* what) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDの%sがファイルの終わりを越えています", what);
    return 5;
  };
  // Colour-mode data and image resources: skipped by their lengths.
  for (const char* what : {"カラーモードデータ", "画像リソース"}) {
    if (size - pos < 4) return truncated(what);
    const uint32_t length = ReadBE32(data + pos);
    pos += 4;
    if (length > size - pos) return truncated(what);
    pos += length;
  }
  // Layer and mask information: only the layer count is read.
  if (size - pos < 4) return truncated("レイヤー情報");
  const uint32_t layerSection = ReadBE32(data + pos);
  pos += 4;
  if (layerSection > size - pos) return truncated("レイヤー情報");
  int layerCount = 0;
  // The section opens with a 4-byte length and then the 2-byte count, hence the 6 bytes needed.
  // The cast restores the sign: FF FF reads as 65535 and becomes -1.
  if (layerSection >= 6 && ReadBE32(data + pos) >= 2) layerCount = static_cast<int16_t>(ReadBE16(data + pos + 4));
  pos += layerSection;

  const int format = layerCount < 0 ? A8R8G8B8 : R8G8B8;
  const int planes = layerCount < 0 ? 4 : 3;
  const int step = planes;
  if (channels < planes) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDのチャンネル数 %d では画像になりません", channels);
    return 4;
  }
  // The product is taken in 64 bits; in 32 bits, 65536 x 65536 would come out as 0.
  if (!ImageSidesAllowed(width, height) || !ImageBytesAllowed(int64_t{width} * height * planes)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDの大きさ %u x %u は読み込めません", width, height);
    return 6;
  }
  const int64_t planeBytes = int64_t{width} * height;
  if (size - pos < 2) return truncated("画像データ");
  const int compression = ReadBE16(data + pos);
  pos += 2;
  if (compression > 1) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDの圧縮形式 %d には対応していません", compression);
    return 4;
  }

  const size_t plane = static_cast<size_t>(planeBytes);
  if (compression == 0) {
    if (static_cast<uint64_t>(size - pos) < static_cast<uint64_t>(plane) * planes) return truncated("画像データ");
    pixels_.assign(plane * planes, 0);
    uint8_t* pixels = pixels_.data();
    for (int k = 0; k < planes; ++k) {
      const uint8_t* src = data + pos + k * plane;
      uint8_t* dst = pixels + kPlaneOffset[k];
      // With 3 planes, red sample i lands at byte 3 * i + 2.
      for (size_t i = 0; i < plane; ++i) dst[i * step] = src[i];
    }
  } else {
    // A table of 16-bit packed row lengths for every row of every channel, then the packed rows in the
    // same order; the planes decoded come first.
    const uint64_t tableBytes = uint64_t{2} * static_cast<uint64_t>(channels) * height;
    // The table counts every channel, also those not decoded, because the packed rows begin only
    // after the whole table.
    if (size - pos < tableBytes) return truncated("行の長さの表");
    const uint8_t* table = data + pos;
    pos += static_cast<size_t>(tableBytes);
    // The packed rows of the decoded planes must all be in the file before the picture is allocated.
    uint64_t packedBytes = 0;
    for (size_t i = 0; i < size_t{height} * planes; ++i) packedBytes += ReadBE16(table + 2 * i);
    if (packedBytes > size - pos) return truncated("圧縮された行");
    pixels_.assign(plane * planes, 0);
    uint8_t* pixels = pixels_.data();
    std::vector<uint8_t> row(width);
    const CPackBitsCodec codec;
    for (int k = 0; k < planes; ++k) {
      for (uint32_t y = 0; y < height; ++y) {
        // Entries run plane by plane: with a height of 10, row 3 of plane 1 is entry 13, at table
        // byte 26.
        const size_t length = ReadBE16(table + 2 * (static_cast<size_t>(k) * height + y));
        if (length > size - pos) return truncated("圧縮された行");
        // Both -1 and a short row fail here, as Decode itself accepts output that ends early.
        if (codec.Decode(data + pos, length, row.data(), width) != static_cast<ptrdiff_t>(width)) {
          WarningLog(SourceLocation(kSource, __LINE__), 0, "PSDの圧縮された行 %u が1行になりません", y);
          return 5;
        }
        pos += length;
        uint8_t* dst = pixels + (size_t{y} * width) * step + kPlaneOffset[k];
        for (uint32_t x = 0; x < width; ++x) dst[size_t{x} * step] = row[x];
      }
    }
  }
  version_ = version;
  channels_ = channels;
  width_ = width;
  height_ = height;
  depth_ = depth;
  colourMode_ = mode;
  format_ = format;
  return 0;
}

}  // namespace ZelSDK
