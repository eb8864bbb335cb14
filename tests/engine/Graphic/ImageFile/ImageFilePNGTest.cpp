// PNG reading of the three accepted colour types, its refusals and damaged streams, and the writer.
#include <gtest/gtest.h>

#include "Graphic/ImageFile/ZelImageFilePNG.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace imgtest;

namespace {

PngSpec Spec(int w, int h, int type, int depth = 8) {
  PngSpec s;
  s.width = w, s.height = h, s.colourType = type, s.depth = depth;
  return s;
}

// Offset of the first chunk of that type.
size_t ChunkAt(const Bytes& b, const char* type) {
  for (size_t p = 8; p + 8 <= b.size();) {
    const uint32_t n = (b[p] << 24) | (b[p + 1] << 16) | (b[p + 2] << 8) | b[p + 3];
    if (std::memcmp(&b[p + 4], type, 4) == 0) return p;
    p += 12 + n;
  }
  return 0;
}

}  // namespace

TEST(ImageFilePNG, ReadsEachColourTypePixelForPixel) {
  struct Case {
    const char* name;
    PngSpec spec;
    int format;
  };
  PngSpec pal16 = Spec(10, 10, PNG_COLOR_TYPE_PALETTE);
  pal16.paletteEntries = 16;
  PngSpec trns = Spec(6, 3, PNG_COLOR_TYPE_PALETTE);
  trns.transparency = true;
  const Case cases[] = {
      {"RGB", Spec(5, 3, PNG_COLOR_TYPE_RGB), R8G8B8},
      {"RGBA 3x1", Spec(3, 1, PNG_COLOR_TYPE_RGBA), A8R8G8B8},
      {"RGBA", Spec(33, 17, PNG_COLOR_TYPE_RGBA), A8R8G8B8},
      {"palette 256", Spec(7, 9, PNG_COLOR_TYPE_PALETTE), P8_X8R8G8B8},
      {"palette 16, 10x10", pal16, P8_X8R8G8B8},
      {"palette with transparency, loaded opaque", trns, P8_X8R8G8B8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = MakePng(c.spec);
    CImageFilePNG png;
    ASSERT_EQ(png.Load(p.bytes), 0);
    EXPECT_EQ(png.GetWidth(), p.width);
    EXPECT_EQ(png.GetHeight(), p.height);
    EXPECT_EQ(png.GetFormat(), c.format);
    std::shared_ptr<ISurfaceBufferInfo> info;
    png.Lock(info);
    EXPECT_EQ(info->GetPitch(), p.width * GetFormatBitsPerPixel(c.format) / 8);
    EXPECT_EQ(info->GetRow(p.height - 1), info->GetBits() + info->GetPitch() * (p.height - 1));
    EXPECT_EQ(FirstDifference(ToArgb(png), p.expect), -1);
  }
}

TEST(ImageFilePNG, MemoryLayoutOfRgbaAndPalette) {
  Picture rgba = MakePng(Spec(3, 1, PNG_COLOR_TYPE_RGBA));
  CImageFilePNG png;
  ASSERT_EQ(png.Load(rgba.bytes), 0);
  for (int x = 0; x < 3; ++x) {
    const Rgba c = Intent(x, 0);
    const uint8_t want[4] = {c.b, c.g, c.r, c.a};
    EXPECT_EQ(std::memcmp(png.Pixels() + x * 4, want, 4), 0) << x;
  }
  PngSpec s = Spec(10, 10, PNG_COLOR_TYPE_PALETTE);
  s.paletteEntries = 16;
  ASSERT_EQ(png.Load(MakePng(s).bytes), 0);
  std::shared_ptr<ISurfaceBufferInfo> info;
  png.Lock(info);
  // One block: the 1024-byte palette area, then the 100 indices.
  EXPECT_EQ(info->GetBits(), info->GetPalette() + 1024);
  const uint8_t* pal = info->GetPalette();
  EXPECT_EQ(pal[4 * 15 + 2], 255 - 15);
  EXPECT_EQ(pal[4 * 15 + 3], 0);
  for (int i = 16 * 4; i < 1024; ++i) ASSERT_EQ(pal[i], 0);
}

TEST(ImageFilePNG, RefusesOtherDepthsInterlaceAndGrey) {
  struct Case {
    const char* name;
    PngSpec spec;
    int code;
  };
  PngSpec interlaced = Spec(9, 9, PNG_COLOR_TYPE_RGB);
  interlaced.interlace = true;
  const Case cases[] = {
      {"16-bit RGB", Spec(3, 3, PNG_COLOR_TYPE_RGB, 16), 2},
      {"16-bit RGBA", Spec(3, 3, PNG_COLOR_TYPE_RGBA, 16), 2},
      {"1-bit palette", Spec(8, 2, PNG_COLOR_TYPE_PALETTE, 1), 2},
      {"2-bit palette", Spec(8, 2, PNG_COLOR_TYPE_PALETTE, 2), 2},
      {"4-bit palette", Spec(8, 2, PNG_COLOR_TYPE_PALETTE, 4), 2},
      {"interlaced", interlaced, 3},
      {"grey", Spec(3, 3, PNG_COLOR_TYPE_GRAY), 4},
      {"grey with alpha", Spec(3, 3, PNG_COLOR_TYPE_GA), 4},
  };
  for (const Case& c : cases) {
    PngSpec s = c.spec;
    if (s.colourType == PNG_COLOR_TYPE_PALETTE) s.paletteEntries = 1 << std::min(s.depth, 8);
    CImageFilePNG png;
    EXPECT_EQ(png.Load(MakePng(s).bytes), c.code) << c.name;
  }
}

TEST(ImageFilePNG, DamagedStreamsFailWithoutReadingPastTheEnd) {
  const Bytes good = MakePng(Spec(40, 30, PNG_COLOR_TYPE_RGB)).bytes;
  const size_t idat = ChunkAt(good, "IDAT");
  ASSERT_GT(idat, 0u);
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
  Bytes badCrc = good;
  badCrc[idat + 8 + 3] ^= 0x40;
  Bytes badSignature = good;
  badSignature[1] = 'Q';
  Bytes noIdat = cut(idat);
  const Bytes iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  noIdat.insert(noIdat.end(), iend.begin(), iend.end());
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", Bytes()},
      {"signature only", cut(8)},
      {"after the header chunk", cut(33)},
      {"half the pixel data", cut(idat + (good.size() - idat) / 2)},
      {"bad CRC", badCrc},
      {"bad signature", badSignature},
      {"no pixel data", noIdat},
  };
  for (const Case& c : cases) {
    zeltest::CapturedLog log;
    CImageFilePNG png;
    EXPECT_EQ(png.Load(c.bytes), 5) << c.name;
    EXPECT_TRUE(log.HasPrefix("PNGの読み込みでエラー")) << c.name;
    std::shared_ptr<ISurfaceBufferInfo> info;
    png.Lock(info);
    EXPECT_EQ(info->GetBits(), nullptr);
  }
}

TEST(ImageFilePNG, HugeHeaderIsRefusedBeforeAllocating) {
  // IHDR of 100000 x 100000 with a tiny stream behind it.
  Bytes b = MakePng(Spec(1, 1, PNG_COLOR_TYPE_RGBA)).bytes;
  for (size_t at : {16u, 20u}) b[at] = 0, b[at + 1] = 0x01, b[at + 2] = 0x86, b[at + 3] = 0xA0;
  const uint32_t crc = crc32(0, &b[12], 17);
  for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  zeltest::CapturedLog log;
  CImageFilePNG png;
  EXPECT_EQ(png.Load(b), 6);
  EXPECT_TRUE(log.HasPrefix("PNGの大きさ"));

  // Within the limit, but with far too few bytes left for the rows: a cut stream, known before the
  // rows are allocated.
  for (size_t at : {16u, 20u}) b[at] = 0, b[at + 1] = 0, b[at + 2] = 0x20, b[at + 3] = 0;  // 8192: 256 MiB of rows
  const uint32_t crc2 = crc32(0, &b[12], 17);
  for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<unsigned char>(crc2 >> (24 - 8 * i));
  EXPECT_EQ(png.Load(b), 5);
}

TEST(ImageFilePNG, WrittenFilesReadBackThroughLibpng) {
  zeltest::TempDir dir;
  struct Case {
    int format;
    int colourType;  // what the file must say
    bool opaque;
  };
  const Case cases[] = {{A8R8G8B8, PNG_COLOR_TYPE_RGBA, false},
                        {X8R8G8B8, PNG_COLOR_TYPE_RGBA, true},
                        {R8G8B8, PNG_COLOR_TYPE_RGB, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const int w = 13, h = 7, bpp = GetFormatBitsPerPixel(c.format) / 8;
    CImageFilePNG png;
    ASSERT_EQ(png.Create(w, h, c.format), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgba v = Intent(x, y);
        uint8_t* px = png.Pixels() + (y * w + x) * bpp;
        px[0] = v.b, px[1] = v.g, px[2] = v.r;
        if (bpp == 4) px[3] = c.format == X8R8G8B8 ? 0 : v.a;  // an X byte of 0 must not become alpha
      }
    ASSERT_EQ(png.Save("out.png"), 0);
    const std::string file = dir.Read("out.png");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(static_cast<uint8_t>(file[25]), c.colourType);

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    ASSERT_EQ(image.width, unsigned(w));
    ASSERT_EQ(image.height, unsigned(h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgba v = Intent(x, y);
        const uint8_t* px = &rgba[(y * w + x) * 4];
        ASSERT_TRUE(px[0] == v.r && px[1] == v.g && px[2] == v.b && px[3] == (c.opaque ? 255 : v.a))
            << x << "," << y;
      }
    // The engine's reader gets the same pixels back.
    CImageFilePNG again;
    ASSERT_EQ(again.Load(Bytes(file.begin(), file.end())), 0);
    EXPECT_EQ(FirstDifference(ToArgb(again), ToArgb(png)), -1);  // X8R8G8B8 converts as opaque
  }
}

TEST(ImageFilePNG, FormatsWithoutAPngFormAreNotWritten) {
  zeltest::TempDir dir;
  zeltest::CapturedLog log;
  CImageFilePNG png;
  png.Create(4, 4, R5G6B5);
  EXPECT_EQ(png.Save("x.png"), 0);
  EXPECT_EQ(dir.Read("x.png"), "");
  EXPECT_TRUE(log.HasPrefix("PNGに書き出せない"));
}
