/*
 * Checks the 16-bit pixel and DXT block rules on the CPU alone, with no device or surface. The
 * unpack, pack and block table tests compare against literal values, so they do not depend on the
 * reference code. The direct conversion test instead runs over all 65536 words and takes its
 * expected result from the RefRead and RefWrite pair. Colours are compared as Rec values in the
 * order alpha, red, green, blue.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "BlitReference.h"
#include "Graphic/Blit/ZelPixelFormat.h"

using namespace ZelSDK;
using test::Rec;

namespace {

Rec Split(uint32_t c) { return {int(c >> 24), int((c >> 16) & 255), int((c >> 8) & 255), int(c & 255)}; }

// A field is shifted to the top of its byte and its own high bits fill the gap. In 0x8410 red is
// 16 of 31, giving (16 << 3) | (16 >> 2) = 132, while green is 32 of 63, giving (32 << 2) | (32 >>
// 4) = 130. A 4-bit field is doubled: 0xA becomes 0xAA = 170.
TEST(PixelRules, ReadRuleWidensByBitReplication) {
  const struct {
    uint16_t word;
    uint32_t (*unpack)(uint16_t);
    Rec expected;
  } cases[] = {
      {0x8410, &UnpackR5G6B5, {255, 132, 130, 132}},
      {0xFFFF, &UnpackR5G6B5, {255, 255, 255, 255}},
      {0x0001, &UnpackR5G6B5, {255, 0, 0, 8}},
      {0x0020, &UnpackR5G6B5, {255, 0, 4, 0}},
      {0x0010, &UnpackX1R5G5B5, {255, 0, 0, 132}},  // blue field 16, like red field 16
      {0x4000, &UnpackX1R5G5B5, {255, 132, 0, 0}},
      {0x8000, &UnpackX1R5G5B5, {255, 0, 0, 0}},    // bit 15 ignored, alpha 255
      {0x8011, &UnpackA1R5G5B5, {255, 0, 0, 140}},
      {0x7FFF, &UnpackA1R5G5B5, {0, 255, 255, 255}},
      {0x8A5F, &UnpackA4R4G4B4, {136, 170, 85, 255}},
      {0x0F01, &UnpackA4R4G4B4, {0, 255, 0, 17}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.unpack(c.word)), c.expected) << std::hex << c.word;
}

TEST(PixelRules, WriteRuleTruncatesAndKeepsBit15) {
  // Low bits are dropped without rounding: red 0x08 >> 3 = 1, green 0x80 >> 2 = 32 and blue 0xFF
  // >> 3 = 31 make 0x0800 | 0x0400 | 0x001F = 0x0C1F. One-bit alpha is the top bit of the byte, so
  // it turns on between 127 and 128.
  const uint32_t colour = MakeChannelRecord(0x80, 0x08, 0x80, 0xFF);
  uint16_t w = 0;
  PackR5G6B5(w, colour);
  EXPECT_EQ(w, 0x0C1F);
  PackA1R5G5B5(w, colour);
  EXPECT_EQ(w, 0x861F);
  PackA4R4G4B4(w, colour);
  EXPECT_EQ(w, 0x808F);
  PackA1R5G5B5(w, MakeChannelRecord(127, 0, 0, 0));
  EXPECT_EQ(w, 0x0000);
  PackA1R5G5B5(w, MakeChannelRecord(128, 0, 0, 0));
  EXPECT_EQ(w, 0x8000);
  // PackX1R5G5B5 reads its destination, so w is seeded first: bit 15 keeps the old value whatever
  // the source alpha is.
  w = 0x8000;
  PackX1R5G5B5(w, MakeChannelRecord(0, 0xFF, 0x07, 0x08));
  EXPECT_EQ(w, 0x8000 | 0x7C00 | 0x0001);
  w = 0x7FFF;
  PackX1R5G5B5(w, MakeChannelRecord(255, 0, 0, 0));
  EXPECT_EQ(w, 0x0000);
}

// The direct 16-bit conversions equal the read rule followed by the write rule for every word.
TEST(PixelRules, DirectSixteenBitConversionsMatchReadThenWrite) {
  // The counter is wider than the word, as a uint16_t would wrap to 0 and never reach 65536.
  for (uint32_t s = 0; s < 65536; ++s) {
    // The reference works on bytes in memory order, low byte first; the expected word is put
    // together the same way below.
    const uint8_t src[2] = {uint8_t(s), uint8_t(s >> 8)};
    uint8_t expected[2] = {};
    uint16_t got = 0;
    test::RefWrite(A1R5G5B5, expected, test::RefRead(A4R4G4B4, src, nullptr));
    ConvertA4R4G4B4ToA1R5G5B5(got, uint16_t(s));
    ASSERT_EQ(got, expected[0] | (expected[1] << 8)) << s;
    test::RefWrite(A4R4G4B4, expected, test::RefRead(A1R5G5B5, src, nullptr));
    ConvertA1R5G5B5ToA4R4G4B4(got, uint16_t(s));
    ASSERT_EQ(got, expected[0] | (expected[1] << 8)) << s;
  }
}

TEST(PixelRules, DxtColourTable) {
  const struct {
    uint16_t c0, c1;
    // Three-colour mode needs both this flag and colour0 <= colour1; the first case sets the flag
    // and still gets four colours.
    bool allowThree;
    Rec colors[4];
  } cases[] = {
      // Four-colour mode (colour0 > colour1): thirds truncated one by one.
      {0xF800, 0x0000, true, {{255, 255, 0, 0}, {255, 0, 0, 0}, {255, 170, 0, 0}, {255, 85, 0, 0}}},
      // Equal colours with DXT1: three-colour mode, index 3 keeps the colour with alpha 0.
      {0x8410, 0x8410, true, {{255, 132, 130, 132}, {255, 132, 130, 132}, {255, 132, 130, 132}, {0, 132, 130, 132}}},
      // The same block without the three-colour mode: each third of 130 truncated gives 129 (132 stays 132).
      {0x8410, 0x8410, false, {{255, 132, 130, 132}, {255, 132, 130, 132}, {255, 132, 129, 132}, {255, 132, 129, 132}}},
      // colour0 < colour1: midpoint (E0 + E1) >> 1 in three-colour mode, thirds in four-colour mode.
      {0x0000, 0x001F, true, {{255, 0, 0, 0}, {255, 0, 0, 255}, {255, 0, 0, 127}, {0, 0, 0, 127}}},
      {0x0000, 0x001F, false, {{255, 0, 0, 0}, {255, 0, 0, 255}, {255, 0, 0, 85}, {255, 0, 0, 170}}},
      {0x0020, 0x0020, false, {{255, 0, 4, 0}, {255, 0, 4, 0}, {255, 0, 3, 0}, {255, 0, 3, 0}}},
  };
  for (const auto& c : cases) {
    DXTCOLORBLOCK block{c.c0, c.c1, 0};
    uint32_t colors[4];
    block.GetColorTable(colors, c.allowThree);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Split(colors[i]), c.colors[i]) << std::hex << c.c0 << " " << c.c1 << " " << c.allowThree << " " << i;
    }
  }
}

TEST(PixelRules, DxtAlphaTableBothBranches) {
  const struct {
    uint8_t a0, a1;
    uint8_t alphas[8];
  } cases[] = {
      {255, 0, {255, 0, 219, 182, 146, 109, 73, 36}},
      {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
      {10, 10, {10, 10, 10, 10, 10, 10, 0, 255}},
      {100, 30, {100, 30, 90, 80, 70, 60, 50, 40}},
      {31, 30, {31, 30, 31, 31, 31, 30, 30, 30}},
  };
  for (const auto& c : cases) {
    DXTALPHABLOCK block{c.a0, c.a1, {}};
    uint8_t alphas[8];
    block.GetAlphaTable(alphas);
    // The casts make the end values print as numbers, since a uint8_t would be streamed as a
    // character.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(alphas[i], c.alphas[i]) << int(c.a0) << " " << int(c.a1) << " " << i;
  }
}

}  // namespace
