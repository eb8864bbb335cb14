// DDS reading: the format table with checked masks, block sizes, short data, refusals.
#include <gtest/gtest.h>

#include "Graphic/ImageFile/ZelImageFileDDS.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace imgtest;

TEST(ImageFileDDS, UncompressedFormatsPixelForPixel) {
  struct Case {
    const char* name;
    DdsSpec spec;
    int format;
    bool alpha;
  };
  auto spec = [](uint32_t flags, uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    DdsSpec s;
    s.width = 7, s.height = 5, s.flags = flags, s.bits = bits, s.r = r, s.g = g, s.b = b, s.a = a;
    return s;
  };
  const Case cases[] = {
      {"A8R8G8B8", spec(65, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), A8R8G8B8, true},
      {"X8R8G8B8", spec(64, 32, 0xFF0000, 0xFF00, 0xFF, 0), X8R8G8B8, false},
      {"A8B8G8R8, turned to blue first", spec(65, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000), A8R8G8B8, true},
      {"R8G8B8", spec(64, 24, 0xFF0000, 0xFF00, 0xFF, 0), R8G8B8, false},
      {"B8G8R8, turned to blue first", spec(64, 24, 0xFF, 0xFF00, 0xFF0000, 0), R8G8B8, false},
      {"A4R4G4B4", spec(65, 16, 0x0F00, 0x00F0, 0x000F, 0xF000), A4R4G4B4, true},
      {"X4R4G4B4, opaque", spec(64, 16, 0x0F00, 0x00F0, 0x000F, 0), A4R4G4B4, false},
      {"R5G6B5", spec(64, 16, 0xF800, 0x07E0, 0x001F, 0), R5G6B5, false},
      {"A1R5G5B5", spec(65, 16, 0x7C00, 0x03E0, 0x001F, 0x8000), A1R5G5B5, true},
      {"X1R5G5B5", spec(64, 16, 0x7C00, 0x03E0, 0x001F, 0), X1R5G5B5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = MakeDdsUncompressed(c.spec, c.alpha);
    CImageFileDDS dds;
    ASSERT_EQ(dds.Load(p.bytes), 0);
    EXPECT_EQ(dds.GetWidth(), 7);
    EXPECT_EQ(dds.GetHeight(), 5);
    EXPECT_EQ(dds.GetFormat(), c.format);
    std::shared_ptr<ISurfaceBufferInfo> info;
    dds.Lock(info);
    EXPECT_EQ(info->GetPitch(), 7 * int(c.spec.bits) / 8);
    EXPECT_EQ(FirstDifference(ToArgb(dds), p.expect), -1);
  }
}

TEST(ImageFileDDS, UnknownPixelFormatsLoadWithoutPixels) {
  DdsSpec lum;
  lum.flags = 0x20000, lum.bits = 8, lum.r = 0xFF, lum.g = lum.b = 0;
  DdsSpec eight;
  eight.flags = 64, eight.bits = 8, eight.r = 0xE0, eight.g = 0x1C, eight.b = 0x03;
  DdsSpec dx10;
  dx10.flags = 4, dx10.fourCC = "DX10";
  DdsSpec oddMasks;
  oddMasks.flags = 64, oddMasks.bits = 32, oddMasks.r = 0xFF00, oddMasks.g = 0xFF0000, oddMasks.b = 0xFF;
  for (const DdsSpec& s : {lum, eight, dx10, oddMasks}) {
    Bytes b = MakeDdsHeader(s);
    b.resize(b.size() + 64, 7);
    CImageFileDDS dds;
    EXPECT_EQ(dds.Load(b), 0);
    EXPECT_EQ(dds.GetFormat(), UNKNOWN);
    EXPECT_EQ(dds.Size(), 0u);
  }
}

TEST(ImageFileDDS, BlockFormatsHoldWholeBlocksOfTheTopLevel) {
  struct Case {
    const char* code;
    int width, height;
    int format;
    size_t bytes;
    int pitch;
  };
  const Case cases[] = {
      {"DXT1", 256, 256, DXT1, 32768, 128}, {"DXT5", 256, 256, DXT5, 65536, 256},
      {"DXT2", 8, 8, DXT2, 64, 8},          {"DXT3", 8, 4, DXT3, 32, 8},
      {"DXT4", 4, 4, DXT4, 16, 4},          {"DXT1", 4, 3, DXT1, 8, 2},
      {"DXT1", 6, 6, DXT1, 32, 3},          {"DXT5", 1, 1, DXT5, 16, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    DdsSpec s;
    s.width = c.width, s.height = c.height, s.flags = 4, s.fourCC = c.code;
    Bytes b = MakeDdsHeader(s);
    for (size_t i = 0; i < c.bytes; ++i) b.push_back(static_cast<unsigned char>(i * 7 + 1));
    b.insert(b.end(), c.bytes, 0xEE);  // mip levels behind the top level are not read
    CImageFileDDS dds;
    ASSERT_EQ(dds.Load(b), 0);
    EXPECT_EQ(dds.GetFormat(), c.format);
    EXPECT_EQ(dds.Size(), c.bytes);
    std::shared_ptr<ISurfaceBufferInfo> info;
    dds.Lock(info);
    EXPECT_EQ(info->GetPitch(), c.pitch);
    EXPECT_EQ(std::memcmp(info->GetBits(), b.data() + 128, c.bytes), 0);
  }
}

TEST(ImageFileDDS, Dxt1BlockDecodesThroughTheBlitter) {
  // One block: colour0 pure red, colour1 pure blue (four-colour mode), index of pixel i = i % 4.
  DdsSpec s;
  s.width = s.height = 4, s.flags = 4, s.fourCC = "DXT1";
  Bytes b = MakeDdsHeader(s);
  Put16LE(b, 0xF800), Put16LE(b, 0x001F);
  Put32LE(b, 0xE4E4E4E4);  // 0,1,2,3 in each row
  CImageFileDDS dds;
  ASSERT_EQ(dds.Load(b), 0);
  const std::vector<uint32_t> got = ToArgb(dds);
  const uint32_t row[4] = {0xFFFF0000, 0xFF0000FF, Word(255, 170, 0, 85), Word(255, 85, 0, 170)};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(got[i], row[i % 4]) << i;
}

TEST(ImageFileDDS, ShortDataAndBadHeadersAreRefused) {
  Picture p = MakeDdsUncompressed({}, false);
  CImageFileDDS dds;
  zeltest::CapturedLog log;
  for (size_t cut : {size_t{1}, size_t{20}, size_t{64}}) {
    EXPECT_EQ(dds.Load(Bytes(p.bytes.begin(), p.bytes.end() - static_cast<std::ptrdiff_t>(cut))), 4) << cut;
  }
  EXPECT_TRUE(log.HasPrefix("DDSの画素データが足りません"));
  ASSERT_EQ(dds.Load(p.bytes), 0);

  Bytes huge = MakeDdsHeader({});
  Set32LE(huge, 12, 65536), Set32LE(huge, 16, 65536);
  EXPECT_EQ(dds.Load(huge), 3);
  Bytes zero = MakeDdsHeader({});
  Set32LE(zero, 16, 0);
  EXPECT_EQ(dds.Load(zero), 3);
  Bytes notDds = p.bytes;
  notDds[3] = 'X';
  EXPECT_EQ(dds.Load(notDds), 2);
  EXPECT_EQ(dds.Load(Bytes{'D', 'D'}), 2);
  // A description cut short reads as zeros: no size, refused.
  EXPECT_EQ(dds.Load(Bytes{'D', 'D', 'S', ' ', 4, 0}), 3);
}
