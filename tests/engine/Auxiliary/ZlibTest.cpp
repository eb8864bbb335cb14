#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelZlib.h"

using namespace ZelSDK;

namespace {

TEST(Zlib, RoundTripsWithZlibFramingInBothEditions) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    SCOPED_TRACE(Edition().zlibVersion);
    std::vector<unsigned char> zeros(1000, 0), packed(1000);
    int packedLength = -1;
    ASSERT_EQ(DeflateBuffer(zeros.data(), 1000, packed.data(), 1000, packedLength), 0);
    EXPECT_LT(packedLength, 100);
    EXPECT_EQ(packed[0], 0x78);  // a zlib header, not raw deflate or gzip
    EXPECT_EQ((packed[0] * 256 + packed[1]) % 31, 0);
    // The system library reads it back.
    std::vector<unsigned char> check(1000, 1);
    uLongf checkLength = 1000;
    ASSERT_EQ(uncompress(check.data(), &checkLength, packed.data(), static_cast<uLong>(packedLength)), Z_OK);
    EXPECT_EQ(check, zeros);

    std::vector<unsigned char> out(1000, 7);
    int outLength = -1;
    EXPECT_EQ(InflateBuffer(packed.data(), packedLength, out.data(), 1000, outLength), 0);
    EXPECT_EQ(outLength, 1000);
    EXPECT_EQ(out, zeros);
    EXPECT_EQ(InflateBuffer(packed.data(), packedLength, out.data(), 999, outLength), 2);
  }
  EXPECT_STREQ(EditionProfileOf(EditionId::Second).zlibVersion, "1.2.2");
  EXPECT_STREQ(EditionProfileOf(EditionId::First).zlibVersion, "1.1.4");
}

TEST(Zlib, FailuresReportTwo) {
  std::mt19937 random(5);
  std::vector<unsigned char> noise(100), out(100);
  for (auto& b : noise) b = static_cast<unsigned char>(random());
  int length = 0;
  EXPECT_EQ(DeflateBuffer(noise.data(), 100, out.data(), 100, length), 2);  // does not fit
  EXPECT_EQ(InflateBuffer(noise.data(), 100, out.data(), 100, length), 2);  // not a zlib stream
  EXPECT_EQ(InflateBuffer(noise.data(), -1, out.data(), 100, length), 2);
  EXPECT_EQ(DeflateBuffer(noise.data(), 100, out.data(), -1, length), 2);
  // A stream cut short does not reach its end.
  std::vector<unsigned char> packed(200);
  ASSERT_EQ(DeflateBuffer(noise.data(), 100, packed.data(), 200, length), 0);
  EXPECT_EQ(InflateBuffer(packed.data(), length - 1, out.data(), 100, length), 2);
  // Empty data packs and unpacks.
  ASSERT_EQ(DeflateBuffer(nullptr, 0, packed.data(), 200, length), 0);
  int empty = -1;
  EXPECT_EQ(InflateBuffer(packed.data(), length, nullptr, 0, empty), 0);
  EXPECT_EQ(empty, 0);
  // Without a source buffer nothing is read, whatever length comes with it: both calls see empty input.
  ASSERT_EQ(DeflateBuffer(nullptr, 50, packed.data(), 200, length), 0);
  EXPECT_EQ(InflateBuffer(packed.data(), length, out.data(), 100, empty), 0);
  EXPECT_EQ(empty, 0);
}

}  // namespace
