// PSD merged-image reading: raw and PackBits, with and without transparency, extra channels, refusals.
#include <gtest/gtest.h>

#include "Graphic/ImageFile/ZelImageFilePSD.h"
#include "ImageGenerator.h"
#include "ImageTestUtil.h"
#include "support/CapturedLog.h"

using namespace ZelSDK;
using namespace imgtest;

namespace {

// The generator draws x / 2, so nine pixels make four equal pairs and one left over, and a packed
// row holds runs as well as a literal. Four rows in three channels also give the 24-byte length
// table that the patched offsets further down count on.
PsdSpec Spec(int channels, int layers, int compression) {
  PsdSpec s;
  s.width = 9, s.height = 4, s.channels = channels, s.layerCount = layers, s.compression = compression;
  return s;
}

}  // namespace

TEST(ImageFilePSD, PackBitsRows) {
  const CPackBitsCodec codec;
  struct Case {
    Bytes packed;
    Bytes unpacked;
  };
  // A control byte c above 0x80 repeats the next byte 257 - c times, one below 0x80 copies the
  // next c + 1 bytes, and 0x80 does nothing. The last case mixes them: 0x80 is skipped, 0x00
  // copies the 9, and 0xFF writes 4 twice.
  const Case cases[] = {
      {{0xFE, 0x07}, {7, 7, 7}},
      {{0x02, 0x01, 0x02, 0x03}, {1, 2, 3}},
      {{0x80}, {}},
      {{0x80, 0x00, 0x09, 0xFF, 0x04}, {9, 4, 4}},
  };
  for (const Case& c : cases) {
    uint8_t out[8] = {};
    const ptrdiff_t n = codec.Decode(c.packed.data(), c.packed.size(), out, sizeof out);
    // This has to end the test on a mismatch, because a result of -1 would put out + n before out
    // in the next line.
    ASSERT_EQ(n, static_cast<ptrdiff_t>(c.unpacked.size()));
    EXPECT_EQ(Bytes(out, out + n), c.unpacked);
  }
  // Three bytes of room keep the two reasons for -1 apart: the overruns carry enough input but ask
  // for four bytes, while the cut inputs ask for three, which would fit.
  uint8_t out[3];
  const Bytes overrun = {0xFD, 0x01};        // four bytes into a row of three
  const Bytes literalOverrun = {0x03, 1, 2, 3, 4};
  const Bytes missingByte = {0xFE};          // a run without its byte
  const Bytes missingLiteral = {0x02, 1, 2}; // a literal cut short
  for (const Bytes& b : {overrun, literalOverrun, missingByte, missingLiteral})
    EXPECT_EQ(codec.Decode(b.data(), b.size(), out, sizeof out), -1);
}

TEST(ImageFilePSD, ReadsEachVariantPixelForPixel) {
  struct Case {
    const char* name;
    PsdSpec spec;
    int format;
  };
  // The sign of the layer count decides the format, not the number of channels: four channels with
  // a count of 2 are still read as R8G8B8. A fifth channel is filled with 0x99, so taking it for
  // alpha shows up in the pixel check.
  const Case cases[] = {
      {"raw RGB", Spec(3, 0, 0), R8G8B8},
      {"PackBits RGB", Spec(3, 1, 1), R8G8B8},
      {"raw RGBA", Spec(4, -1, 0), A8R8G8B8},
      {"PackBits RGBA", Spec(4, -2, 1), A8R8G8B8},
      {"raw, 5 channels without transparency", Spec(5, 0, 0), R8G8B8},
      {"PackBits, 5 channels with transparency", Spec(5, -1, 1), A8R8G8B8},
      {"4 channels, non-negative layer count", Spec(4, 2, 1), R8G8B8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture p = MakePsd(c.spec);
    CImageFilePSD psd;
    ASSERT_EQ(psd.Load(p.bytes), 0);
    EXPECT_EQ(psd.GetWidth(), p.width);
    EXPECT_EQ(psd.GetHeight(), p.height);
    EXPECT_EQ(psd.GetFormat(), c.format);
    std::shared_ptr<ISurfaceBufferInfo> info;
    psd.Lock(info);
    // Rows carry no padding: nine R8G8B8 pixels take 27 bytes, not 28.
    EXPECT_EQ(info->GetPitch(), p.width * GetFormatBitsPerPixel(c.format) / 8);
    EXPECT_EQ(FirstDifference(ToArgb(psd), p.expect), -1);
  }
}

TEST(ImageFilePSD, RefusesWhatItDoesNotRead) {
  struct Case {
    const char* name;
    Bytes bytes;
    int code;
  };
  // Changes the spec before the file is built, so the later fields and data follow the change. The
  // byte patches below instead alter one place in a finished file.
  auto make = [](auto change) {
    PsdSpec s = Spec(3, 0, 1);
    change(s);
    return MakePsd(s).bytes;
  };
  const Bytes good = MakePsd(Spec(3, 0, 1)).bytes;
  const Bytes goodRaw = MakePsd(Spec(3, 0, 0)).bytes;
  auto cut = [](const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + n); };
  Bytes hugeResources = good;
  hugeResources[30] = 0x7F;  // image-resource length far past the end
  Bytes runOverflow = good;
  // First packed row (after header 26 + 4 + 4+6 + 4+10 + 2 + table 2 x 3 x 4): a run longer than the row.
  const size_t firstRow = 26 + 4 + 10 + 14 + 2 + 24;
  // 0x81 asks for 257 - 129 = 128 copies where the row holds nine pixels.
  runOverflow[firstRow] = 0x81, runOverflow[firstRow + 1] = 0x00;
  Bytes longCount = good;
  longCount[56] = 0xFF, longCount[57] = 0xFF;  // first row's packed length runs past the end
  Bytes hugeSize = good;
  hugeSize[18] = 0x40;  // width 0x40000009
  Bytes zip = good;
  zip[55] = 2;
  // The cuts sit close to the edges: 25 bytes is one short of the header, and 60 leaves four of
  // the 24 table bytes that start at 56.
  const Case cases[] = {
      {"not PSD", Bytes(30, 'x'), 1},
      {"too short", cut(good, 25), 1},
      {"grey", make([](PsdSpec& s) { s.mode = 1; }), 3},
      {"CMYK", make([](PsdSpec& s) { s.mode = 4, s.channels = 4; }), 3},
      {"indexed", make([](PsdSpec& s) { s.mode = 2, s.channels = 1; }), 3},
      {"16 bits per channel", make([](PsdSpec& s) { s.depth = 16; }), 4},
      {"large document version", make([](PsdSpec& s) { s.version = 2; }), 4},
      {"transparency without its channel", make([](PsdSpec& s) { s.layerCount = -1; }), 4},
      {"zip compression", zip, 4},
      {"zero width", make([](PsdSpec& s) { s.width = 0; }), 6},
      {"huge size", hugeSize, 6},
      {"section past the end", hugeResources, 5},
      {"row-count table cut", cut(good, 60), 5},
      {"packed rows cut", cut(good, good.size() - 3), 5},
      {"raw planes cut", cut(goodRaw, goodRaw.size() - 1), 5},
      {"run past its row", runOverflow, 5},
      {"packed length past the end", longCount, 5},
  };
  zeltest::CapturedLog log;
  for (const Case& c : cases) {
    CImageFilePSD psd;
    EXPECT_EQ(psd.Load(c.bytes), c.code) << c.name;
  }
}
