// Packed pictures: the three depths, and headers or streams that do not match.
#include <gtest/gtest.h>

#include "Graphic/ImageFile/ZelImageFileLimits.h"
#include "Graphic/ImageFile/ZelImageFileZGF.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace imgtest;

TEST(ImageFileZGF, ReadsEachDepthPixelForPixel) {
  struct Case {
    int width, height, bits, format;
    size_t unpacked;
  };
  // The unpacked sizes are 4 x 4 x 4 = 64, 1024 palette bytes + 16 x 16 = 1280, and 5 x 3 x 3 =
  // 45. The last has a pitch of 15, so a reader that pads rows to four bytes would fail.
  const Case cases[] = {{4, 4, 32, A8R8G8B8, 64}, {16, 16, 8, P8_A8R8G8B8, 1280}, {5, 3, 24, R8G8B8, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    ZgfSpec s;
    s.width = c.width, s.height = c.height, s.bits = c.bits;
    Picture p = MakeZgf(s);
    EXPECT_EQ(ReadLE32(p.bytes.data() + 24), c.unpacked);
    CImageFileZGF zgf;
    ASSERT_EQ(zgf.Load(p.bytes), 0);
    EXPECT_EQ(zgf.GetWidth(), c.width);
    EXPECT_EQ(zgf.GetHeight(), c.height);
    EXPECT_EQ(zgf.GetFormat(), c.format);
    std::shared_ptr<ISurfaceBufferInfo> info;
    zgf.Lock(info);
    EXPECT_EQ(info->GetPitch(), c.width * c.bits / 8);
    EXPECT_EQ(info->GetPalette() != nullptr, c.bits == 8);
    if (c.bits == 8) {
      // The pixels must follow the 256 four-byte palette entries directly in one block.
      EXPECT_EQ(info->GetBits(), info->GetPalette() + 1024);
    }
    EXPECT_EQ(FirstDifference(ToArgb(zgf), p.expect), -1);
  }
}

TEST(ImageFileZGF, HeaderAndStreamMustAgree) {
  auto make = [](auto change) {
    ZgfSpec s;
    change(s);
    return MakeZgf(s).bytes;
  };
  const Bytes good = MakeZgf({}).bytes;
  Bytes huge = good;
  // 0x10000 x 0x10000 is 2^32, which becomes 0 in 32-bit arithmetic, so the limit check has to
  // work in a wider type or divide.
  Set32LE(huge, 8, 0x10000), Set32LE(huge, 12, 0x10000);
  Bytes large = good;  // 16384 x 4096 x 4 bytes from a stream of a few bytes
  // These 256 MiB agree with the size field and pass the size limit, so code 3 can only come from
  // the stream being too short.
  Set32LE(large, 8, 16384), Set32LE(large, 12, 4096), Set32LE(large, 24, 16384u * 4096 * 4);
  Bytes damaged = good;
  damaged[128 + 5] ^= 0xFF;
  struct Case {
    const char* name;
    Bytes bytes;
    int code;
  };
  // Cutting four bytes removes just the checksum that ends a zlib stream, and that is already a
  // refusal. A size field of 63 gives 3 although its 64-byte stream is also longer than the field,
  // which would give 2, so the field is compared with the pixels first.
  const Case cases[] = {
      {"header only", Bytes(good.begin(), good.begin() + 128), 2},
      {"under a header", Bytes(good.begin(), good.begin() + 100), 2},
      {"stream cut", Bytes(good.begin(), good.end() - 4), 2},
      {"stream damaged", damaged, 2},
      {"stream longer than the size field", make([](ZgfSpec& s) { s.unpackBytes = 80, s.sizeField = 64; }), 2},
      {"size field smaller than the pixels", make([](ZgfSpec& s) { s.sizeField = 63; }), 3},
      {"stream shorter than the pixels", make([](ZgfSpec& s) { s.unpackBytes = 40, s.sizeField = 64; }), 3},
      {"size field 0xFFFFFFFF, short stream", make([](ZgfSpec& s) { s.unpackBytes = 10, s.sizeField = 0xFFFFFFFF; }), 3},
      {"16 bits", make([](ZgfSpec& s) { s.bits = 16; }), 4},
      {"0 bits", make([](ZgfSpec& s) { s.bits = 0; }), 4},
      {"zero width", make([](ZgfSpec& s) { s.width = 0; }), 5},
      {"huge", huge, 5},
      {"large picture, tiny stream", large, 3},
  };
  zeltest::CapturedLog log;
  for (const Case& c : cases) {
    CImageFileZGF zgf;
    EXPECT_EQ(zgf.Load(c.bytes), c.code) << c.name;
    std::shared_ptr<ISurfaceBufferInfo> info;
    zgf.Lock(info);
    // A refused load must leave no pixel pointer behind, yet Lock still has to supply an info
    // object, since it is dereferenced here.
    EXPECT_EQ(info->GetBits(), nullptr) << c.name;
  }
  // A size field larger than the pixels need, with the stream ending inside it, is what older files have.
  CImageFileZGF zgf;
  // The pixels need 64 bytes, the stream gives 70 and the field allows 100: the field is an upper
  // bound, and the six extra bytes do not matter.
  EXPECT_EQ(zgf.Load(make([](ZgfSpec& s) { s.unpackBytes = 70, s.sizeField = 100; })), 0);
  EXPECT_EQ(zgf.Load(make([](ZgfSpec& s) { s.sizeField = 0xFFFFFFFF; })), 0);
}
