// Headers that claim far more than their files hold are refused with the reader's failure code while the
// heap stays small; the largest picture the readers allow still loads when all its bytes are there.
#include <gtest/gtest.h>
#include <zlib.h>

#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ImageFile/ZelImageFileDDS.h"
#include "Graphic/ImageFile/ZelImageFilePNG.h"
#include "Graphic/ImageFile/ZelImageFileTarga.h"
#include "ImageGenerator.h"
#include "support/CapturedLog.h"
#include "support/PeakAllocation.h"

using namespace ZelSDK;
using namespace imgtest;
using zeltest::PeakAllocation;

namespace {

// A PNG chunk: length, type, data, CRC over type and data. `length` overrides the stated length.
void PutChunk(Bytes& b, const char* type, const Bytes& data, int64_t length = -1) {
  Put32BE(b, static_cast<uint32_t>(length >= 0 ? length : static_cast<int64_t>(data.size())));
  const size_t start = b.size();
  PutText(b, type);
  b.insert(b.end(), data.begin(), data.end());
  const uint32_t crc = static_cast<uint32_t>(crc32(0, &b[start], static_cast<uInt>(b.size() - start)));
  Put32BE(b, crc);
}

// A PNG of 1x1 whose second chunk is an ancillary chunk claiming `claimed` bytes (only a few are there).
Bytes PngWithAncillaryClaim(const char* type, uint32_t claimed) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  Put32BE(ihdr, 1), Put32BE(ihdr, 1);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  PutChunk(b, "IHDR", ihdr);
  Bytes body = {'k', 'e', 'y', 0};
  body.resize(50, 'x');
  PutChunk(b, type, body, claimed);
  return b;
}

struct Claim {
  const char* what;
  Bytes bytes;
  int code;
};

}  // namespace

TEST(ImageFileHeaderClaims, HugeClaimsAreRefusedWithoutTheirMemory) {
  if (!PeakAllocation::Available()) GTEST_SKIP() << "no allocator hooks in this build";
  // 16384 x 4096 at 32 bits: 256 MB, the largest block the readers allow, claimed by headers alone.
  TgaSpec tga;
  tga.width = 16384, tga.height = 4096, tga.bits = 32, tga.rowsPresent = 0, tga.footer = false;
  Bytes tgaHeader = MakeTga(tga).bytes;  // 18 bytes
  Bytes tgaFooter = tgaHeader;
  tga.footer = true;
  tgaFooter = MakeTga(tga).bytes;
  DdsSpec dds;
  dds.width = 16384, dds.height = 4096, dds.flags = 65;
  Bytes ddsHeader = MakeDdsHeader(dds);  // 128 bytes
  BmpSpec bmp;
  bmp.width = 1, bmp.height = 1, bmp.bits = 32;
  Bytes bmpHeader = MakeBmp(bmp).bytes;
  bmpHeader.resize(54);
  Set32LE(bmpHeader, 18, 16384), Set32LE(bmpHeader, 22, 4096);
  Bytes pngHeader = MakePng(PngSpec{}).bytes;
  pngHeader.resize(33);  // signature and IHDR only
  for (size_t at : {16u, 20u}) pngHeader[at] = 0, pngHeader[at + 1] = 0, pngHeader[at + 2] = at == 16 ? 0x40 : 0x10, pngHeader[at + 3] = 0;
  const uint32_t crc = static_cast<uint32_t>(crc32(0, &pngHeader[12], 17));
  for (int i = 0; i < 4; ++i) pngHeader[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));

  const Claim claims[] = {
      {"TGA header alone", tgaHeader, 6},
      {"TGA header and footer", tgaFooter, 6},
      {"DDS header alone", ddsHeader, 4},
      {"BMP header alone", bmpHeader, 5},
      {"PNG header alone", pngHeader, 5},
      {"PNG tEXt of 1.6 GB", PngWithAncillaryClaim("tEXt", 1'600'000'000u), 5},
      {"PNG sPLT of 1.9 GB", PngWithAncillaryClaim("sPLT", 1'900'000'000u), 5},
      {"PNG zTXt of 1.9 GB", PngWithAncillaryClaim("zTXt", 1'900'000'000u), 5},
      {"PNG iCCP of 1.9 GB", PngWithAncillaryClaim("iCCP", 1'900'000'000u), 5},
  };
  zeltest::CapturedLog log;
  for (const Claim& c : claims) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.bytes.size(), 200u);
    std::unique_ptr<IImageFile> reader;
    if (c.what[0] == 'T') reader = std::make_unique<CImageFileTarga>();
    else if (c.what[0] == 'D') reader = std::make_unique<CImageFileDDS>();
    else if (c.what[0] == 'B') reader = std::make_unique<CImageFileBMP>();
    else reader = std::make_unique<CImageFilePNG>();
    PeakAllocation peak;
    EXPECT_EQ(reader->Load(c.bytes), c.code);
    EXPECT_LT(peak.Largest(), size_t{1} << 20);
  }
}

TEST(ImageFileHeaderClaims, LargestPictureWithAllItsBytesLoads) {
  TgaSpec tga;
  tga.width = 4096, tga.height = 4096, tga.bits = 32;
  Picture p = MakeTga(tga);
  CImageFileTarga reader;
  ASSERT_EQ(reader.Load(p.bytes), 0);
  EXPECT_EQ(reader.GetWidth(), 4096);
  EXPECT_EQ(reader.GetHeight(), 4096);

  DdsSpec dds;
  dds.width = 4096, dds.height = 4096, dds.flags = 65, dds.a = 0xFF000000u;
  Bytes file = MakeDdsHeader(dds);
  file.resize(file.size() + size_t{4096} * 4096 * 4, 0x5A);
  CImageFileDDS ddsReader;
  ASSERT_EQ(ddsReader.Load(file), 0);
  EXPECT_EQ(ddsReader.GetWidth(), 4096);

  PngSpec png;
  png.width = 4096, png.height = 4096, png.colourType = PNG_COLOR_TYPE_RGBA;
  CImageFilePNG pngReader;
  ASSERT_EQ(pngReader.Load(MakePng(png).bytes), 0);
  EXPECT_EQ(pngReader.GetHeight(), 4096);
}
