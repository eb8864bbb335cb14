#include "scene/adv/ZelPictureFileName.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelStdFolders.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelPictureFileName";

// Sorted: looked up by binary search.
constexpr unsigned int kPngBackgrounds[] = {
    385000, 420010, 420020, 420510, 422510, 422520, 430000, 430500, 730000, 730010, 731000, 731010,
    732000, 732010, 733000, 733010, 734000, 734010, 735000, 735010, 740000, 740010, 740100, 740110,
    741000, 741010, 742000, 742010, 743000, 743010, 743100, 743110, 744000, 744010, 745000, 745010};

}  // namespace

bool IsPngBackground(unsigned int number) {
  return std::binary_search(std::begin(kPngBackgrounds), std::end(kPngBackgrounds), number);
}

std::string PictureFileName(unsigned int number, const std::map<int, std::string>& imageList) {
  char name[64];
  if (number <= 999999) {
    std::snprintf(name, sizeof name, IsPngBackground(number) ? "adv\\bg\\bg%07u.png" : "adv\\bg\\bg%07u.bmp",
                  number);
    return name;
  }
  if (number < 90000000) {
    const unsigned int character = number / 1000000;
    if (character >= unsigned(kStdFolderCount)) {
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "立ち絵のフォルダがありません %u", number);
      return std::string();
    }
    std::snprintf(name, sizeof name, "std\\%s\\s%08u.txt", kStdFolderNames[character], number);
    return name;
  }
  const auto it = imageList.find(static_cast<int>(number));
  if (it != imageList.end()) return it->second;
  const unsigned int m = number % 90000000;
  std::snprintf(name, sizeof name, "adv\\event\\%02u\\%02u_%03u_%02u.bmp", m / 100000, m / 100000, (m / 100) % 1000,
                m % 100);
  return name;
}

}  // namespace ZelGame
