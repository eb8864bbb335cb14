// BMP reading of every variant the reader takes, its refusals, and the thumbnail writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace imgtest;

TEST(ImageFileBMP, ReadsEachVariantPixelForPixel) {
  struct Case {
    const char* name;
    BmpSpec spec;
    int format;
    int pitch;
  };
  auto spec = [](int w, int h, int bits) {
    BmpSpec s;
    s.width = w, s.height = h, s.bits = bits;
    return s;
  };
  BmpSpec topDown = spec(5, 3, 24);
  topDown.topDown = true;
  BmpSpec v5 = spec(4, 3, 32);
  v5.headerSize = 124, v5.compression = 3;
  BmpSpec fields40 = spec(3, 2, 32);
  fields40.compression = 3;
  BmpSpec pal16 = spec(6, 4, 8);
  pal16.paletteEntries = 16, pal16.coloursUsed = 16;
  BmpSpec pal16High = pal16;
  pal16High.firstIndex = 200;  // past the 16 entries: a black entry, never memory past the palette
  BmpSpec gap = spec(3, 3, 24);
  gap.gap = 10;
  BmpSpec palGap = spec(5, 2, 8);
  palGap.gap = 6;
  BmpSpec v4topDown8 = spec(9, 4, 8);
  v4topDown8.headerSize = 108, v4topDown8.topDown = true;
  const Case cases[] = {
      {"24-bit 1x1", spec(1, 1, 24), R8G8B8, 4},
      {"24-bit 3x2", spec(3, 2, 24), R8G8B8, 12},
      {"24-bit 5x3", spec(5, 3, 24), R8G8B8, 16},
      {"32-bit 4x3", spec(4, 3, 32), A8R8G8B8, 16},
      {"8-bit 256 entries", spec(7, 5, 8), P8_X8R8G8B8, 8},
      {"8-bit 16 entries", pal16, P8_X8R8G8B8, 8},
      {"8-bit index past the entries", pal16High, P8_X8R8G8B8, 8},
      {"24-bit top-down", topDown, R8G8B8, 16},
      {"32-bit V5 bit fields", v5, A8R8G8B8, 16},
      {"32-bit bit fields after a 40-byte header", fields40, A8R8G8B8, 12},
      {"24-bit gap before the rows", gap, R8G8B8, 12},
      {"8-bit gap before the rows", palGap, P8_X8R8G8B8, 8},
      {"8-bit V4 top-down", v4topDown8, P8_X8R8G8B8, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = MakeBmp(c.spec);
    CImageFileBMP bmp;
    ASSERT_EQ(bmp.Load(p.bytes), 0);
    EXPECT_EQ(bmp.GetWidth(), p.width);
    EXPECT_EQ(bmp.GetHeight(), p.height);
    EXPECT_EQ(bmp.GetFormat(), c.format);
    EXPECT_EQ(bmp.GetPitch(), c.pitch);
    EXPECT_EQ(FirstDifference(ToArgb(bmp), p.expect), -1);
    std::shared_ptr<ISurfaceBufferInfo> info;
    ASSERT_EQ(bmp.Lock(info), 0);
    EXPECT_EQ(info->GetPalette() != nullptr, c.format == P8_X8R8G8B8);
    // Stored bottom-up: the accessor's row 0 is the last row in memory.
    EXPECT_EQ(info->GetRow(0), bmp.Data() + (p.height - 1) * c.pitch);
  }
}

TEST(ImageFileBMP, PaletteEntriesFollowTheColoursUsedField) {
  BmpSpec s;
  s.bits = 8, s.paletteEntries = 16, s.coloursUsed = 16;
  CImageFileBMP bmp;
  ASSERT_EQ(bmp.Load(MakeBmp(s).bytes), 0);
  const uint8_t* pal = bmp.Palette();
  ASSERT_NE(pal, nullptr);
  EXPECT_EQ(pal[15 * 4 + 2], 255 - 15);
  for (int i = 16 * 4; i < 1024; ++i) ASSERT_EQ(pal[i], 0) << i;
}

TEST(ImageFileBMP, RefusesBadAndForeignFiles) {
  const Bytes good = MakeBmp({}).bytes;
  BmpSpec pal;
  pal.bits = 8;
  const Bytes good8 = MakeBmp(pal).bytes;
  auto with = [](Bytes b, size_t at, uint32_t v, int width = 4) {
    for (int i = 0; i < width; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    return b;
  };
  auto cut = [](const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + n); };
  BmpSpec rle = pal;
  rle.compression = 1;
  BmpSpec bits16;
  bits16.bits = 16;
  struct Case {
    const char* name;
    Bytes bytes;
    int code;
  };
  const Case cases[] = {
      {"not BM", with(good, 0, 'M' | ('B' << 8), 2), 1},
      {"file header cut", cut(good, 13), 2},
      {"information header cut", cut(good, 53), 3},
      {"palette cut", cut(good8, 54 + 1000), 4},
      {"rows cut", cut(good, good.size() - 1), 5},
      {"pixel offset past the end", with(good, 10, 0x7FFFFFF0), 5},
      {"core header", with(good, 14, 12), 6},
      {"header larger than the file", with(good, 14, 4000), 3},
      {"RLE8", MakeBmp(rle).bytes, 6},
      {"16 bits", MakeBmp(bits16).bytes, 6},
      {"1 bit", with(good, 28, 1, 2), 6},
      {"zero width", with(good, 18, 0), 7},
      {"negative width", with(good, 18, 0xFFFFFFFF), 7},
      {"zero height", with(good, 22, 0), 7},
      {"width 0x7FFFFFFF", with(good, 18, 0x7FFFFFFF), 7},
      {"height -2^31", with(good, 22, 0x80000000), 7},
      {"colours used 2^31", with(good8, 46, 0x80000000), 0},
  };
  zeltest::CapturedLog log;
  for (const Case& c : cases) {
    CImageFileBMP bmp;
    EXPECT_EQ(bmp.Load(c.bytes), c.code) << c.name;
  }
  EXPECT_TRUE(log.HasPrefix("BMPの"));
}

TEST(ImageFileBMP, ReaderIsReusable) {
  CImageFileBMP bmp;
  BmpSpec pal;
  pal.bits = 8;
  ASSERT_EQ(bmp.Load(MakeBmp(pal).bytes), 0);
  Picture p = MakeBmp({});
  ASSERT_EQ(bmp.Load(p.bytes), 0);
  EXPECT_EQ(bmp.Palette(), nullptr);
  EXPECT_EQ(FirstDifference(ToArgb(bmp), p.expect), -1);
  EXPECT_EQ(bmp.Load(Bytes(3, 0)), 2);
  std::shared_ptr<ISurfaceBufferInfo> info;
  bmp.Lock(info);
  EXPECT_EQ(info->GetWidth() * info->GetHeight(), 0);  // nothing to read after a failure
}

TEST(ImageFileBMP, ThumbnailFileLayoutAndReadBack) {
  zeltest::TempDir dir;
  CImageFileBMP bmp;
  ASSERT_EQ(bmp.Create(84, 63, R8G8B8), 0);
  EXPECT_EQ(bmp.GetPitch(), 252);
  ASSERT_EQ(bmp.Size(), 252u * 63);
  for (int y = 0; y < 63; ++y) {  // fill through the accessor, top row first
    std::shared_ptr<ISurfaceBufferInfo> info;
    bmp.Lock(info);
    uint8_t* row = info->GetRow(y);
    for (int x = 0; x < 84; ++x) {
      const Rgba c = Intent(x, y);
      row[x * 3] = c.b, row[x * 3 + 1] = c.g, row[x * 3 + 2] = c.r;
    }
  }
  ASSERT_EQ(bmp.Save("thumb000.dat"), 0);
  const std::string file = dir.Read("thumb000.dat");
  ASSERT_EQ(file.size(), 15930u);
  const unsigned char header[54] = {
      'B', 'M', 0x3A, 0x3E, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // size 15930, offset 54
      40, 0, 0, 0, 84, 0, 0, 0, 63, 0, 0, 0, 1, 0, 24, 0,   // header size, width, height, planes, bits
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(file.data(), header, 54), 0);
  // Bottom row first: the first stored pixel is (0, 62).
  EXPECT_EQ(static_cast<uint8_t>(file[54]), Intent(0, 62).b);

  // netpbm's independent reader sees the same picture.
  const std::string cmd = "bmptopnm thumb000.dat > thumb.ppm 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string ppm = dir.Read("thumb.ppm");
  const std::string head = "P6\n84 63\n255\n";
  ASSERT_EQ(ppm.compare(0, head.size(), head), 0);
  ASSERT_EQ(ppm.size(), head.size() + 84 * 63 * 3);
  for (int y = 0; y < 63; ++y)
    for (int x = 0; x < 84; ++x) {
      const Rgba c = Intent(x, y);
      const unsigned char* px = reinterpret_cast<const unsigned char*>(ppm.data()) + head.size() + (y * 84 + x) * 3;
      ASSERT_TRUE(px[0] == c.r && px[1] == c.g && px[2] == c.b) << x << "," << y;
    }

  // And the engine reads it back unchanged.
  CImageFileBMP again;
  ASSERT_EQ(again.Load(Bytes(file.begin(), file.end())), 0);
  EXPECT_EQ(ToArgb(again), ToArgb(bmp));
}

TEST(ImageFileBMP, PalettedPictureSavesItsPalette) {
  zeltest::TempDir dir;
  CImageFileBMP bmp;
  bmp.Create(3, 2, P8_X8R8G8B8);
  bmp.Palette()[5 * 4 + 2] = 0xC0;
  bmp.Data()[0] = 5;
  bmp.Save("p.bmp");
  const std::string file = dir.Read("p.bmp");
  ASSERT_EQ(file.size(), 54u + 1024 + 8);
  CImageFileBMP again;
  ASSERT_EQ(again.Load(Bytes(file.begin(), file.end())), 0);
  EXPECT_EQ(ToArgb(again)[3], 0xFFC00000u);  // stored row 0 is the bottom row: pixel (0, 1)
}

TEST(ImageFileBMP, SaveWithoutAFolderWritesNothing) {
  zeltest::TempDir dir;
  zeltest::CapturedLog log;
  CImageFileBMP bmp;
  bmp.Create(2, 2, R8G8B8);
  EXPECT_EQ(bmp.Save("missing/x.bmp"), 0);
  EXPECT_FALSE(log.lines.empty());
}
