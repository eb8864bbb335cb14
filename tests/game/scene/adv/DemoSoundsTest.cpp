// The demo's sounds and menu pictures are where the game's own tables look for them: the system sounds,
// the sound list's effects, the voices by the voice folder table, and the pictures of the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelVoiceFiles.h"
#include "shell/ZelPackMount.h"

using namespace ZelGame;

namespace {

bool Readable(const std::string& path) {
  ZelSDK::CFileRead file;
  return file.Open(path) == 0 && file.GetSize() > 0;
}

TEST(DemoSounds, TheTablesNameFilesThatThePacksHold) {
  for (ZelSDK::EditionId id : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    ZelSDK::ScopedEdition edition(id);
    const std::filesystem::path folder =
        std::filesystem::path(ZEL_BINARY_DIR) / (id == ZelSDK::EditionId::Second ? "second-edition" : "first-edition");
    ASSERT_TRUE(std::filesystem::exists(folder / "se.dat")) << folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    MountPackArchives();

    for (const char* name : {"se\\system\\sys00.wav", "se\\system\\sys01.wav", "system\\menuwin001.png",
                             "system\\adv\\parts01.png", "system\\adv\\parts02.png"})
      EXPECT_TRUE(Readable(name)) << name;
    std::map<int, std::string> sounds;
    LoadListFile("system\\Soundlist.txt", sounds);
    EXPECT_EQ(sounds.size(), 2u);
    for (const auto& [number, name] : sounds) EXPECT_TRUE(Readable(name)) << number << " " << name;
    // A voice of a character above 39 and one of character 1, in the folder the table gives it.
    for (int voice : {40000001, 1000001}) EXPECT_TRUE(Readable(VoiceFileName(voice))) << VoiceFileName(voice);

    ZelSDK::CPackFileManager::GetInstance().RemoveAll();
    std::filesystem::current_path(previous);
  }
}

}  // namespace
