/*
 * Builds one small pack, saves it under two archive names in a temporary folder, mounts the
 * edition's archives and checks which names the pack manager then finds and what a read through
 * them gives. The manager is a shared singleton, so each edition's pass empties it before mounting
 * and again at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelEdition.h"
#include "shell/ZelPackMount.h"
#include "support/TempDir.h"
#include "tools/ZelPackWriter.h"

using namespace ZelSDK;

namespace {

TEST(PackMount, MountsTheEditionsPacksInOrderAndIgnoresMissingOnes) {
  const char* const second[] = {"adv", "bgm", "script", "se", "sec", "std", "system", "voice"};
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    zeltest::TempDir dir;
    CPackFileManager& packs = CPackFileManager::GetInstance();
    packs.RemoveAll();
    std::vector<unsigned char> pack;
    ASSERT_TRUE(zeltools::BuildPack({{"bgmdata.txt", {'#', 'b'}, true}}, pack));
    dir.Write("system.dat", std::string(pack.begin(), pack.end()));
    dir.Write("sec.dat", std::string(pack.begin(), pack.end()));

    ZelGame::MountPackArchives();
    for (const char* name : second) {
      SCOPED_TRACE(name);
      const bool expected = id == EditionId::Second || std::string(name) != "sec";
      EXPECT_EQ(packs.Find(name) != nullptr, expected);
    }
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ReadWholeFile("system\\BGMDATA.txt", bytes), 0);
    // Under First, sec.dat lies on disk but is not mounted, so the read gives 1, as it does for an
    // absent pack.
    EXPECT_EQ(ReadWholeFile("sec\\bgmdata.txt", bytes), id == EditionId::Second ? 0 : 1);
    EXPECT_EQ(ReadWholeFile("adv\\bgmdata.txt", bytes), 1);  // mounted, missing, finds nothing
    packs.RemoveAll();
  }
}

}  // namespace
