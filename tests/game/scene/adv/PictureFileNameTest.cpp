// Picture numbers to file names.
#include <gtest/gtest.h>

#include "scene/adv/ZelPictureFileName.h"
#include "support/CapturedLog.h"

using namespace ZelGame;

TEST(PictureFileNameTest, EachRangeNamesItsFile) {
  const std::map<int, std::string> list = {{90000001, "adv\\demo\\rule.png"}};
  const struct {
    unsigned int n;
    const char* name;
  } rows[] = {
      {1, "adv\\bg\\bg0000001.bmp"},
      {385000, "adv\\bg\\bg0385000.png"},
      {745010, "adv\\bg\\bg0745010.png"},
      {745011, "adv\\bg\\bg0745011.bmp"},
      {999999, "adv\\bg\\bg0999999.bmp"},
      {1000001, "std\\s01\\s01000001.txt"},
      {52123456, "std\\s52\\s52123456.txt"},
      {90000001, "adv\\demo\\rule.png"},
      {90100101, "adv\\event\\01\\01_001_01.bmp"},
      {92345678, "adv\\event\\23\\23_456_78.bmp"},
  };
  for (const auto& r : rows) EXPECT_EQ(PictureFileName(r.n, list), r.name) << r.n;
  zeltest::CapturedLog log;
  EXPECT_EQ(PictureFileName(53000000, list), "");  // no folder for character 53
  EXPECT_EQ(log.lines.size(), 1u);
}
