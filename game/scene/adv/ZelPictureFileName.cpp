/*
 * Builds a relative path from a picture number by testing its ranges from the lowest up. Nothing
 * here looks whether the file exists, and an empty string means that the number has no name.
 */
#include "scene/adv/ZelPictureFileName.h"

#include <algorithm>
#include <cstdio>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelStdFolders.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelPictureFileName";

// The first edition's standing-character numbers carry more poses than its folders have files: character
// 1's pose digits 10 to 19 name the files of poses 0 to 9, character 2's 15 to 29 those of 0 to 14.
unsigned int FoldPose(unsigned int number) {
  // Character 1 with 1130203 splits into pose 13 and rest 203 and becomes 1030203; character 2
  // folds by 15, so pose 17 becomes 2.
  const unsigned int group = number / 1000000, pose = (number / 10000) % 100;
  const unsigned int rest = ((number / 100) % 100) * 100 + number % 100;
  if (group == 1 && pose > 9) return 1000000 + (pose % 10) * 10000 + rest;
  if (group == 2 && pose > 14) return 2000000 + (pose % 15) * 10000 + rest;
  return number;
}

}  // namespace

bool IsPngBackground(unsigned int number) {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  // The binary search needs the edition's list in ascending order; an edition without a list has
  // no PNG backgrounds.
  const unsigned* list = edition.pngBackgrounds;
  return list && std::binary_search(list, list + edition.pngBackgroundCount, number);
}

std::string PictureFileName(unsigned int number, const std::map<int, std::string>& imageList) {
  char name[64];
  if (number <= 999999) {
    std::snprintf(name, sizeof name, IsPngBackground(number) ? "adv\\bg\\bg%07u.png" : "adv\\bg\\bg%07u.bmp",
                  number);
    return name;
  }
  if (number < 90000000) {
    if (ZelSDK::Edition().pictureFoldsPoses) number = FoldPose(number);
    const unsigned int character = number / 1000000;
    // The character number indexes kStdFolderNames below, so it must be checked first.
    if (character >= unsigned(kStdFolderCount)) {
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "立ち絵のフォルダがありません %u", number);
      return std::string();
    }
    std::snprintf(name, sizeof name, "std\\%s\\s%08u.txt", kStdFolderNames[character], number);
    return name;
  }
  // The image list goes first, so an entry overrides the name made from the digits.
  const auto it = imageList.find(static_cast<int>(number));
  if (it != imageList.end()) return it->second;
  if (!ZelSDK::Edition().pictureNamesEvents) return std::string();
  // 90100101 leaves 100101, which gives adv\event\01\01_001_01.bmp.
  const unsigned int m = number % 90000000;
  std::snprintf(name, sizeof name, "adv\\event\\%02u\\%02u_%03u_%02u.bmp", m / 100000, m / 100000, (m / 100) % 1000,
                m % 100);
  return name;
}

}  // namespace ZelGame
