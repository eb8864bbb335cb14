// Numbers drawn digit by digit from the rectangles of a sprite file.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Graphic/ZelSpriteFile.h"
#include "RenderDeviceFixture.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

// Digit d's cell is 4x4 pixels of red 10 + 20 d; rectangles 0 and 1 are something else (blue), so the
// digits are rectangles 2 to 11.
class DrawNumberTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    std::vector<uint32_t> px(48 * 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 48; ++x)
        px[size_t(y * 48 + x)] = x < 40 ? 0xFF000000u | uint32_t(10 + 20 * (x / 4)) << 16 : 0xFF0000FFu;
    ASSERT_TRUE(WritePng((dir_.path() / "n.png").string(), 48, 4, px));
    std::string text = "#filename n.png\n#rect 0 40 0 44 4\n#rect 1 44 0 48 4\n";
    for (int d = 0; d < 10; ++d)
      text += "#rect " + std::to_string(2 + d) + " " + std::to_string(4 * d) + " 0 " + std::to_string(4 * d + 4) + " 4\n";
    dir_.Write("n.txt", text);
    ASSERT_EQ(numbers_.Load("n.txt"), 0);
  }
  void TearDown() override {
    numbers_.Release();
    RenderDeviceTest::TearDown();
  }
  // The digits seen on row 101 from x = 0 to 199 ('.' where nothing was drawn), trimmed of blanks.
  std::string Draw(float x, int value, int alignment, int digits, int expectResult = 0) {
    device_.RenderBegin();
    Clear();
    EXPECT_EQ(device_.DrawNumber({x, 100}, value, numbers_, 2, alignment, digits), expectResult);
    device_.Flip();
    const auto px = ReadBack();
    std::string seen;
    for (int cx = 1; cx < 200; cx += 4) {
      const uint32_t c = At(px, cx, 101);
      seen += (c & 0xFFFFFF) == 0 ? '.' : char('0' + (int(Red(c)) - 10) / 20);
    }
    const size_t first = seen.find_first_not_of('.'), last = seen.find_last_not_of('.');
    return first == std::string::npos ? "" : std::to_string(first) + ":" + seen.substr(first, last - first + 1);
  }

  TempDir dir_;
  CSpriteFile numbers_;
};

TEST_F(DrawNumberTest, DigitsSignsCountsAndAlignments) {
  // "cell:digits": the 4-pixel cell the first drawn digit starts in.
  EXPECT_EQ(Draw(100, -42, 0, 0), "25:42");
  EXPECT_EQ(Draw(100, -42, 0, 4), "25:0042");
  EXPECT_EQ(Draw(100, 0, 0, 0), "25:0");
  EXPECT_EQ(Draw(100, 1234567, 0, 3), "25:567");  // exactly the count asked for, least significant kept
  EXPECT_EQ(Draw(100, 42, 1, 0), "23:42");        // leftwards: the last digit ends at the position
  EXPECT_EQ(Draw(100, 7, 1, 3), "22:007");
  EXPECT_EQ(Draw(100, 42, 2, 0), "");
  EXPECT_EQ(Draw(100, 42, -1, 0), "");
  EXPECT_EQ(Draw(20, INT_MIN, 0, 0), "5:2147483648");
  EXPECT_EQ(Draw(20, INT_MAX, 0, 0), "5:2147483647");
}

TEST_F(DrawNumberTest, DigitsWithoutARectangleAreSkipped) {
  // First rectangle 4: digits 8 and 9 would be rectangles 12 and 13, which the file does not have.
  device_.RenderBegin();
  Clear();
  EXPECT_EQ(device_.DrawNumber({100, 100}, 189, numbers_, 4, 0, 0), 1);
  EXPECT_EQ(device_.DrawNumber({100, 100}, 5, numbers_, INT_MAX, 0, 0), 1);
  CSpriteFile empty;
  EXPECT_EQ(device_.DrawNumber({100, 100}, 5, empty, 2, 0, 0), 1);
  device_.Flip();
  const auto px = ReadBack();
  EXPECT_EQ(int(Red(At(px, 101, 101))), 10 + 20 * 3);  // digit 1 drawn as rectangle 5 (cell 3)
  EXPECT_EQ(At(px, 105, 101) & 0xFFFFFF, 0u);
  EXPECT_EQ(At(px, 109, 101) & 0xFFFFFF, 0u);
}

}  // namespace
