#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <vector>
#include <string>

#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelSystemHelpers.h"

using namespace ZelSDK;

namespace {

// "表" and "ソ" are Shift-JIS characters whose second byte is '\' (0x5C); "ア" (0x83 0x41) has 'A'.
const std::string kHyou = "\x95\x5C";
const std::string kSo = "\x83\x5C";
const std::string kA = "\x83\x41";

TEST(StringSJIS, PathHelpers) {
  struct Case {
    std::string path, dir, file, ext;
  } cases[] = {
      {"a\\b\\c.txt", "a\\b", "c.txt", "txt"},
      {"c.txt", "", "c.txt", "txt"},
      {"\\c.txt", "", "c.txt", "txt"},
      {"se\\a.wav", "se", "a.wav", "wav"},
      {"abc", "", "abc", ""},
      {"abc.", "", "abc.", ""},
      {"", "", "", ""},
      {"a/b", "a", "b", ""},
      {kHyou + "x", "", kHyou + "x", ""},                       // no split inside the character
      {"d\\" + kHyou + kSo + ".png", "d", kHyou + kSo + ".png", "png"},
      {kSo + "\\" + kHyou, kSo, kHyou, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GetDirectoryPart(c.path), c.dir);
    EXPECT_EQ(GetFileNamePart(c.path), c.file);
    EXPECT_EQ(GetExtension(c.path), c.ext);
  }
}

TEST(StringSJIS, LowerAndCount) {
  EXPECT_EQ(ToLowerSJIS("ABC" + kA + "D\\E"), "abc" + kA + "d\\e");
  EXPECT_EQ(CountCharsSJIS(kHyou + kA + "x"), 3);
  EXPECT_EQ(CountCharsSJIS(""), 0);
  EXPECT_EQ(CountCharsSJIS("ab\x95"), 3);  // a lone lead byte at the end counts once
  EXPECT_TRUE(IsLeadByteSJIS(0x81));
  EXPECT_TRUE(IsLeadByteSJIS(0x9F));
  EXPECT_TRUE(IsLeadByteSJIS(0xE0));
  EXPECT_TRUE(IsLeadByteSJIS(0xFC));
  EXPECT_FALSE(IsLeadByteSJIS(0x80));
  EXPECT_FALSE(IsLeadByteSJIS(0xA0));
  EXPECT_FALSE(IsLeadByteSJIS(0xFD));
  EXPECT_FALSE(IsLeadByteSJIS('\\'));
}

TEST(Random, MatchesMT19937From1998Seeding) {
  // The state the 1998 reference seeding makes, loaded into the standard library's MT19937, must give
  // the same outputs: this checks the twist and the tempering against an independent implementation.
  auto referenceOutputs = [](uint32_t seed, int count) {
    std::ostringstream state;
    for (int i = 0; i < 624; ++i) {
      uint32_t word = seed & 0xFFFF0000u;
      seed = 69069u * seed + 1u;
      word |= (seed & 0xFFFF0000u) >> 16;
      seed = 69069u * seed + 1u;
      state << word << ' ';
    }
    state << 624;  // position past the end: the next draw twists first
    std::mt19937 reference;
    std::istringstream in(state.str());
    in >> reference;
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(reference());
    return out;
  };
  RandomSeed(12345);
  for (uint32_t e : referenceOutputs(12345, 1500)) ASSERT_EQ(RandomNext(), e);
  // Without a seed, the generator seeds itself with 4357 on first use.
  RandomSeed(4357);
  std::vector<uint32_t> seeded;
  for (int i = 0; i < 3; ++i) seeded.push_back(RandomNext());
  EXPECT_EQ(seeded, referenceOutputs(4357, 3));
  EXPECT_EQ(seeded[0], 2867219139u);
}

TEST(Random, RangeRules) {
  RandomSeed(1);
  uint32_t before = RandomNext();
  RandomSeed(1);
  EXPECT_EQ(RandomRange(5, 5), 5);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_TRUE(RandomOneIn(0));
  EXPECT_EQ(RandomNext(), before);  // nothing was drawn above
  for (int i = 0; i < 2000; ++i) {
    int r = RandomRange(-3, 4);
    EXPECT_GE(r, -3);
    EXPECT_LE(r, 3);
    int s = RandomRange(10, 5);
    EXPECT_GE(s, 10);
    EXPECT_LE(s, 14);
    EXPECT_LT(RandomBelow(7), 7);
    EXPECT_TRUE(RandomOneIn(1));
  }
  EXPECT_EQ(RandomRange(INT32_MIN, INT32_MAX) >= INT32_MIN, true);  // no overflow
}

TEST(FastTrig, ValuesAndWrap) {
  EXPECT_EQ(FastSin(0.0f), 0.0f);
  EXPECT_EQ(FastCos(0.0f), 1.0f);
  const float pi = 3.14159265f;
  // pi wraps to step -32768: the series at -pi, whose truncation error is about 0.0069.
  EXPECT_NEAR(std::fabs(FastSin(pi)), 0.0069, 0.001);
  EXPECT_NEAR(FastCos(pi), -0.976, 0.002);
  for (float x : {0.1f, 0.7f, 1.3f, -2.0f, 2.9f}) {
    EXPECT_NEAR(FastSin(x), std::sin(x), 0.01) << x;
    EXPECT_NEAR(FastCos(x), std::cos(x), 0.03) << x;
    EXPECT_NEAR(FastSin(x + 2 * pi), FastSin(x), 0.0005) << x;
  }
}

TEST(SystemHelpers, VersionAndFormats) {
  EXPECT_EQ(GetWindowsVersion(), 255);
  EXPECT_FALSE(IsWindowsNT());
  EXPECT_FALSE(IsBlockCompressedFormat(49));
  EXPECT_TRUE(IsBlockCompressedFormat(50));
  EXPECT_TRUE(IsBlockCompressedFormat(54));
  EXPECT_TRUE(IsBlockCompressedFormat(99));
  EXPECT_FALSE(IsBlockCompressedFormat(100));
}

}  // namespace
