// Picture numbers to file names.
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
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

TEST(PictureFileNameTest, TheFirstEditionFoldsPosesAndHasItsOwnPngList) {
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  const std::map<int, std::string> list = {{90000001, "adv\\demo\\rule.png"}};
  const struct {
    unsigned int n;
    const char* name;
  } rows[] = {
      {385000, "adv\\bg\\bg0385000.png"},
      {734010, "adv\\bg\\bg0734010.png"},
      {420010, "adv\\bg\\bg0420010.bmp"},  // PNG in the second edition only
      {745010, "adv\\bg\\bg0745010.bmp"},
      // Character 1: pose digits 10 to 19 fold onto 0 to 9; the other digits stay.
      {1091234, "std\\s01\\s01091234.txt"},
      {1101234, "std\\s01\\s01001234.txt"},
      {1195678, "std\\s01\\s01095678.txt"},
      {1205678, "std\\s01\\s01005678.txt"},  // every pose above 9 is taken modulo 10
      // Character 2: 15 to 29 onto 0 to 14.
      {2140001, "std\\s02\\s02140001.txt"},
      {2150001, "std\\s02\\s02000001.txt"},
      {2299999, "std\\s02\\s02149999.txt"},
      {3150001, "std\\s03\\s03150001.txt"},  // other characters are not folded
      {6000001, "std\\s06\\s06000001.txt"},
      {90000001, "adv\\demo\\rule.png"},
      {90100101, ""},  // no event picture is named from a number
  };
  for (const auto& r : rows) EXPECT_EQ(PictureFileName(r.n, list), r.name) << r.n;
  ZelSDK::ScopedEdition second(ZelSDK::EditionId::Second);
  EXPECT_EQ(PictureFileName(1101234, list), "std\\s01\\s01101234.txt");
  EXPECT_EQ(PictureFileName(420010, list), "adv\\bg\\bg0420010.png");
}
