// TGA reading: the three depths, both row orders, skipped fields, refusals.
#include <gtest/gtest.h>

#include "Graphic/ImageFile/ZelImageFileTarga.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace imgtest;

TEST(ImageFileTarga, ReadsEachVariantPixelForPixel) {
  struct Case {
    const char* name;
    TgaSpec spec;
    int format;
  };
  auto spec = [](int w, int h, int bits) {
    TgaSpec s;
    s.width = w, s.height = h, s.bits = bits;
    return s;
  };
  // Ten identification bytes after the 18-byte header move the pixels to offset 28, and the five
  // 3-byte map entries of the next spec move them to 33. A reader that does not skip these fields
  // decodes shifted colours.
  TgaSpec withId = spec(4, 3, 24);
  withId.idLength = 10;
  TgaSpec withMap = spec(3, 3, 32);
  withMap.colourMapLength = 5;
  TgaSpec topLeft = spec(5, 4, 16);
  topLeft.topLeft = true;
  const Case cases[] = {
      {"16-bit", spec(5, 3, 16), X1R5G5B5},
      {"24-bit 3x2", spec(3, 2, 24), R8G8B8},
      {"32-bit", spec(4, 3, 32), A8R8G8B8},
      {"identification field", withId, R8G8B8},
      {"colour map in a true-colour file", withMap, A8R8G8B8},
      {"top-left origin", topLeft, X1R5G5B5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = MakeTga(c.spec);
    CImageFileTarga tga;
    ASSERT_EQ(tga.Load(p.bytes), 0);
    EXPECT_EQ(tga.GetWidth(), p.width);
    EXPECT_EQ(tga.GetHeight(), p.height);
    EXPECT_EQ(tga.GetFormat(), c.format);
    std::shared_ptr<ISurfaceBufferInfo> info;
    tga.Lock(info);
    EXPECT_EQ(info->GetPitch(), p.width * c.spec.bits / 8);  // no padding: 3x2 24-bit has pitch 9
    EXPECT_EQ(FirstDifference(ToArgb(tga), p.expect), -1);
  }
}

// Pixel data shorter than the header says is refused (nothing is allocated for it); one byte short is
// enough.
TEST(ImageFileTarga, ShortPixelDataIsRefused) {
  zeltest::CapturedLog log;
  // Both row orders run through one object per pass, so a load must also succeed after a refused
  // one, and be refused again after a good one.
  for (bool topLeft : {false, true}) {
    TgaSpec s;
    s.width = 6, s.height = 20, s.bits = 24, s.rowsPresent = 10, s.topLeft = topLeft;
    CImageFileTarga tga;
    EXPECT_EQ(tga.Load(MakeTga(s).bytes), 6) << topLeft;
    s.rowsPresent = -1;
    Picture whole = MakeTga(s);
    ASSERT_EQ(tga.Load(whole.bytes), 0) << topLeft;
    // The file still has 359 pixel bytes and a 26-byte footer after the header, 385 in all and
    // more than the 360 needed. The refusal therefore depends on the footer not being counted as
    // pixels.
    whole.bytes.erase(whole.bytes.begin() + 18);  // one pixel byte fewer
    EXPECT_EQ(tga.Load(whole.bytes), 6) << topLeft;
  }
  EXPECT_TRUE(log.HasPrefix("TGAの画素データが足りません"));
}

TEST(ImageFileTarga, RefusesWhatItDoesNotRead) {
  zeltest::CapturedLog log;
  struct Case {
    const char* name;
    TgaSpec spec;
    int code;
  };
  // Only the header fields change. The generator still writes uncompressed three-byte pixels for
  // these specs, which does not matter as long as the header alone leads to the refusal.
  auto typed = [](int type, int bits) {
    TgaSpec s;
    s.type = type, s.bits = bits;
    return s;
  };
  TgaSpec zero;
  zero.width = 0;
  const Case cases[] = {
      {"RLE colour", typed(10, 24), 3},
      {"RLE colour-mapped", typed(9, 8), 3},
      {"RLE grey", typed(11, 8), 3},
      {"colour-mapped", typed(1, 8), 4},
      {"grey", typed(3, 8), 4},
      {"8-bit true colour", typed(2, 8), 4},
      {"15-bit", typed(2, 15), 4},
      {"zero width", zero, 5},
  };
  for (const Case& c : cases) {
    CImageFileTarga tga;
    EXPECT_EQ(tga.Load(MakeTga(c.spec).bytes), c.code) << c.name;
  }
  // The source line is taken from the first captured entry, so no fixed number is tied down here.
  // That needs a compressed type to stay first in the table above.
  EXPECT_TRUE(log.Has(".\\Graphic\\ImageFile\\ZelImageFileTarga", log.lines.at(0).line,
                      "TGAの圧縮ファイルはサポートしていません"));
  CImageFileTarga tga;
  // One byte less than the 18-byte header.
  EXPECT_EQ(tga.Load(Bytes(17, 0)), 2);
}

TEST(ImageFileTarga, LargestHeaderStaysWithinTheLimit) {
  TgaSpec s;
  s.width = 1, s.height = 1;
  Picture p = MakeTga(s);
  // Width is at 12 and height at 14, both little-endian. The product, 12884508675 bytes, does not
  // fit in 32 bits. Code 5, and not the 6 of short pixel data, shows that the size is judged
  // before the amount of data.
  p.bytes[12] = p.bytes[13] = p.bytes[14] = p.bytes[15] = 0xFF;  // 65535 x 65535 x 3 bytes
  CImageFileTarga tga;
  zeltest::CapturedLog log;
  EXPECT_EQ(tga.Load(p.bytes), 5);
}
