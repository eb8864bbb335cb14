/*
 * Runs the packing tool as a child process on a small source tree, then mounts its output in the
 * engine's pack manager and reads the members back through the file reader and the table parser.
 * The tool gets relative names while the checks use the temporary folder's path, so that folder
 * must be the current directory for as long as the test runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

std::string AsString(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// Returns the raw status from std::system, which callers only compare with 0. The tool's stderr is
// dropped, so the runs that are meant to fail stay quiet.
int RunPackTool(const std::string& arguments) {
  const std::string command = std::string(ZEL_BINARY_DIR) + "/zelpack " + arguments + " 2>/dev/null";
  return std::system(command.c_str());
}

// The pack writer names members as the engine asks for them: Shift-JIS, lowered, '\' separators, below
// the pack's top folder.
TEST(PackTool, BuildsPacksTheEngineReads) {
  zeltest::TempDir dir;
  // One repeated byte shrinks to almost nothing, which the size comparison with the stored pack
  // below relies on.
  const std::string text(5000, 'r');
  dir.Write("src/System/BGMDATA.txt", "#row 0,0,0,\"bgm\\a.ogg\"");
  dir.Write("src/System/big.txt", text);
  dir.Write(reinterpret_cast<const char*>(u8"src/表/ソフト.TXT"), "sjis");
  dir.Write("src/empty", "");
  ASSERT_EQ(RunPackTool("src out.dat"), 0);
  CPackFileManager& packs = CPackFileManager::GetInstance();
  // The manager is a singleton, so mounts from other tests are cleared first and this test's own
  // at the end.
  packs.RemoveAll();
  ASSERT_EQ(packs.AddPackFile("out.dat"), 0);
  EXPECT_EQ(packs.Find("out")->GetEntryCount(), 4);
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ReadWholeFile("out\\system\\big.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), text);
  EXPECT_EQ(ReadWholeFile("out\\表\\ソフト.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), "sjis");
  EXPECT_EQ(ReadWholeFile("out\\empty", bytes), 0);
  CDataFileParser table;
  EXPECT_EQ(table.Load("OUT\\System\\BGMDATA.txt"), 0);

  // A big repetitive file is packed by default and stored with --store.
  const auto packedSize = std::filesystem::file_size(dir.path() / "out.dat");
  ASSERT_EQ(RunPackTool("--store src stored.dat"), 0);
  EXPECT_GT(std::filesystem::file_size(dir.path() / "stored.dat"), packedSize + 4000);
  ASSERT_EQ(RunPackTool("--deflate src out.dat"), 0);
  ASSERT_EQ(packs.AddPackFile("out.dat"), 0);
  EXPECT_EQ(ReadWholeFile("out\\empty", bytes), 0);
  EXPECT_EQ(ReadWholeFile("out\\system\\big.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), text);
  packs.RemoveAll();

  // Names that collide once lowered, a missing folder and bad options are refused.
  dir.Write("clash/A.txt", "1");
  // Needs a case-sensitive file system; elsewhere both writes would land in one file and nothing
  // would collide.
  dir.Write("clash/a.txt", "2");
  EXPECT_NE(RunPackTool("clash clash.dat"), 0);
  // A refused run must not leave a pack behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "clash.dat"));
  EXPECT_NE(RunPackTool("nothing x.dat"), 0);
  EXPECT_NE(RunPackTool("--bogus src x.dat"), 0);
}

}  // namespace
