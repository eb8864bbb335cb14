// The demo's layer pictures are where the game's own tables look for them: the picture numbers, the
// standing-character folders, the frame-animation presets and the image list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
  ASSERT_TRUE(Readable("script\\script011.txt"));

  // Every picture that scenario 11 names by number is in the packs: the pictures of "<LoadBG>", "<Load>"
  // and "<LoadBG2>", the image-list entries of "<SpriteLoad>" and "<SetBGMask>" (but -1), and the rule
  // pictures of "<Erase>" type 6.
  std::vector<unsigned char> bytes;
  ASSERT_EQ(ZelSDK::ReadWholeFile("script\\script011.txt", bytes), 0);
  std::istringstream script(std::string(bytes.begin(), bytes.end()));
  int named = 0;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line[0] != '<' || line.find('>') == std::string::npos) continue;
    std::istringstream words(line.substr(1, line.find('>') - 1));
    std::string tag;
    std::vector<long long> args;
    words >> tag;
    for (long long v; words >> v;) args.push_back(v);
    std::string path;
    if ((tag == "LoadBG" || tag == "Load" || tag == "LoadBG2") && args.size() >= 2)
      path = PictureFileName(unsigned(args[1]), images);
    else if ((tag == "SpriteLoad" || tag == "SetBGMask") && args.size() >= 2 && args[1] != -1)
      path = images.count(int(args[1])) ? images[int(args[1])] : "(no entry " + std::to_string(args[1]) + ")";
    else if (tag == "Erase" && args.size() >= 4 && args[1] == 6)
      path = PictureFileName(unsigned(args[3]), images);
    else
      continue;
    ++named;
    EXPECT_TRUE(Readable(path)) << line << " names " << path;
  }
  EXPECT_GE(named, 9);  // the nine the script names now: fewer would mean its lines were not read
}

}  // namespace
