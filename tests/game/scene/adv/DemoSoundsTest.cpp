// The demo's sounds and menu pictures are where the game's own tables look for them: the system sounds,
// the sound list's effects, the voices by the voice folder table, and the pictures of the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelVoiceFiles.h"
#include "game/scene/adv/DemoPackFolder.h"

using namespace ZelGame;

namespace {

using zeltest::DemoPackFolder;
bool Readable(const std::string& path) { return DemoPackFolder::Readable(path); }

TEST(DemoSounds, TheTablesNameFilesThatThePacksHold) {
  for (ZelSDK::EditionId id : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(id);
    DemoPackFolder packs(id);
    ASSERT_TRUE(std::filesystem::exists(packs.folder() / "se.dat")) << packs.folder();

    for (const char* name : {"se\\system\\sys00.wav", "se\\system\\sys01.wav", "system\\menuwin001.png",
                             "system\\adv\\parts01.png", "system\\adv\\parts02.png"})
      EXPECT_TRUE(Readable(name)) << name;
    std::map<int, std::string> sounds;
    LoadListFile("system\\Soundlist.txt", sounds);
    EXPECT_EQ(sounds.size(), 2u);
    for (const auto& [number, name] : sounds) EXPECT_TRUE(Readable(name)) << number << " " << name;
    // A voice of a character above 39 and one of character 1, in the folder the table gives it.
    for (int voice : {40000001, 1000001}) EXPECT_TRUE(Readable(VoiceFileName(voice))) << VoiceFileName(voice);
  }
}

}  // namespace
