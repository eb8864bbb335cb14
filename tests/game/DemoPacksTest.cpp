/*
 * Runs the same check for each edition: enter the build folder of that edition, mount its packs,
 * and load two tables by their in-game paths. The pack manager and the current directory are
 * shared by the whole process, so each round clears and restores them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "shell/ZelPackMount.h"

using namespace ZelSDK;

namespace {

// The demo build puts its packs beside both programs; the game mounts and reads them.
TEST(DemoPacks, BothProgramsFindTheDemoTables) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    const std::filesystem::path folder =
        std::filesystem::path(ZEL_BINARY_DIR) / (id == EditionId::Second ? "second-edition" : "first-edition");
    ASSERT_TRUE(std::filesystem::exists(folder / "system.dat")) << folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // Drops packs mounted earlier, so that a table found below comes from this edition's folder.
    CPackFileManager::GetInstance().RemoveAll();
    ZelGame::MountPackArchives();
    CDataFileParser demo, music;
    EXPECT_EQ(demo.Load("system\\demo.txt"), 0);
    auto tag = demo.GetNextTag();
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->GetName(), "demo");
    EXPECT_EQ(music.Load("system\\BGMDATA.txt"), 0);
    // Restricts the first edition only: its folder must have no sec.dat, while the second passes
    // with or without one.
    EXPECT_FALSE(std::filesystem::exists(folder / "sec.dat") && id == EditionId::First);
    CPackFileManager::GetInstance().RemoveAll();
    std::filesystem::current_path(previous);
  }
}

}  // namespace
