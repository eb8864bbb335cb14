// The demo's layer pictures are where the game's own tables look for them: the picture numbers, the
// standing-character folders, the frame-animation presets and the image list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelAnimationPresets.h"
#include "scene/adv/ZelPictureFileName.h"
#include "game/scene/adv/DemoPackFolder.h"

using namespace ZelGame;

namespace {

using zeltest::DemoPackFolder;
bool Readable(const std::string& path) { return DemoPackFolder::Readable(path); }

TEST(DemoLayers, TheTablesNameFilesThatThePacksHold) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::Second);
  DemoPackFolder packs(ZelSDK::EditionId::Second);
  ASSERT_TRUE(std::filesystem::exists(packs.folder() / "adv.dat")) << packs.folder();

  std::map<int, std::string> images;
  LoadListFile("system\\imagelist.txt", images);
  for (int n : {90000001, 90000002, 90000003}) EXPECT_TRUE(images.count(n)) << n;
  for (unsigned int n : {1u, 385000u, 1000001u, 1000002u, 90000001u, 90000002u, 90100101u})
    EXPECT_TRUE(Readable(PictureFileName(n, images))) << n << " " << PictureFileName(n, images);
  EXPECT_TRUE(Readable("std\\s01\\s01000001.png"));
  EXPECT_TRUE(Readable("adv\\sprite\\demo.png"));
  const AnimationPreset& preset = kAnimationPresets[1];
  for (int f = preset.first; f <= preset.last; ++f) {
    char name[64];
    std::snprintf(name, sizeof name, preset.nameFormat, f);
    EXPECT_TRUE(Readable(name)) << name;
  }
  EXPECT_TRUE(Readable("script\\script011.txt"));
}

}  // namespace
