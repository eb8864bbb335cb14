/*
 * Checks the three IFileRead readers against each other, then the lookup that turns an engine path
 * into a loose file or a pack member. A test puts files into its temporary folder, adds a pack to
 * the shared CPackFileManager where needed, and reads through ReadWholeFile, which tries the loose
 * file first. Paths are relative, so the results depend on the current directory, which one test
 * moves and has to put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileReadFileRange.h"
#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Auxiliary/FileIO/ZelFileReadNormal.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"
#include "tools/ZelPackWriter.h"

using namespace ZelSDK;

namespace {

const std::string kTwenty = "0123456789abcdefghij";

std::string AsString(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }
std::vector<unsigned char> Bytes(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

// A failed ASSERT here only returns from this helper and the calling test runs on, so the caller
// must check the pack itself, as it does with AddPackFile.
void WritePack(const zeltest::TempDir& dir, const std::string& file, const std::vector<zeltools::PackMember>& members) {
  std::vector<unsigned char> pack;
  ASSERT_TRUE(zeltools::BuildPack(members, pack));
  dir.Write(file, AsString(pack));
}

class FileReadTest : public ::testing::Test {
 protected:
  // The pack manager is one object for the whole process, so packs left by another test would
  // answer lookups here. TearDown runs before dir_ is destroyed, so packs are dropped while their
  // folder still exists.
  void SetUp() override { CPackFileManager::GetInstance().RemoveAll(); }
  void TearDown() override { CPackFileManager::GetInstance().RemoveAll(); }
  zeltest::TempDir dir_;
};

// The three readers over the same 20 bytes: a whole file, a window of a bigger file, and memory.
struct ReaderCase {
  const char* name;
  std::function<std::shared_ptr<IFileRead>(const zeltest::TempDir&)> make;
  bool clampsCurrent;  // Seek from the current position stays inside 0..size
};

TEST_F(FileReadTest, ReadersAgreeOnSeekAndShortReads) {
  dir_.Write("whole.bin", kTwenty);
  // The filler on both sides shows up in the results if the range reader starts before offset 7 or
  // runs past its 20 bytes.
  dir_.Write("window.bin", "xxxxxxx" + kTwenty + "yyyy");
  // Static, so that the lambda below can use it without a capture.
  static const std::string memory = kTwenty;
  const ReaderCase cases[] = {
      {"normal",
       [](const zeltest::TempDir&) {
         auto r = std::make_shared<CFileReadNormal>();
         EXPECT_EQ(r->Open("whole.bin"), 0);
         return std::shared_ptr<IFileRead>(r);
       },
       false},
      {"range",
       [](const zeltest::TempDir&) {
         auto r = std::make_shared<CFileReadFileRange>();
         EXPECT_EQ(r->Open("window.bin", 7, 20), 0);
         return std::shared_ptr<IFileRead>(r);
       },
       true},
      {"memory",
       [](const zeltest::TempDir&) {
         auto r = std::make_shared<CFileReadMemory>();
         EXPECT_EQ(r->Open(memory.data(), 20), 0);
         return std::shared_ptr<IFileRead>(r);
       },
       true},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<IFileRead> r = c.make(dir_);
    EXPECT_EQ(r->GetSize(), 20);
    char buffer[32] = {};
    EXPECT_EQ(r->Read(buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), "01234");

    EXPECT_EQ(r->Seek(0, kSeekEnd), 0);
    EXPECT_EQ(r->GetPosition(), 20);
    EXPECT_EQ(r->Read(buffer, 1), 0);

    // 10 bytes are asked for at 16 but only 4 remain: a short read returns the count it got and
    // stops at the end.
    r->Seek(16, kSeekBegin);
    EXPECT_EQ(r->Read(buffer, 10), 4);
    EXPECT_EQ(std::string(buffer, 4), "ghij");
    EXPECT_EQ(r->GetPosition(), 20);

    r->Seek(3, kSeekBegin);
    r->Seek(10, kSeekCurrent);
    EXPECT_EQ(r->GetPosition(), 13);
    EXPECT_EQ(r->Read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "de");
    // The relative seek is held at both ends: 3 - 5 gives 0 rather than -2, and 18 + 100 gives 20.
    // The plain file reader makes no such promise, so it skips this part.
    if (c.clampsCurrent) {
      r->Seek(3, kSeekBegin);
      r->Seek(-5, kSeekCurrent);
      EXPECT_EQ(r->GetPosition(), 0);
      r->Seek(18, kSeekBegin);
      r->Seek(100, kSeekCurrent);
      EXPECT_EQ(r->GetPosition(), 20);
    }
    r->Close();
    EXPECT_EQ(r->GetSize(), 0);
    EXPECT_EQ(r->Read(buffer, 1), 0);
  }
}

TEST_F(FileReadTest, RangePastTheFileIsLoggedAndReadsOnlyRealBytes) {
  dir_.Write("short.bin", std::string(120, 'q'));
  zeltest::CapturedLog log;
  CFileReadFileRange range;
  // The range wants bytes 100 to 150 of a 120-byte file. Open still succeeds and only logs, and
  // GetSize repeats the 50 asked for, so callers must go by what Read returns.
  ASSERT_EQ(range.Open("short.bin", 100, 50), 0);
  EXPECT_TRUE(log.Has(".\\Auxiliary\\FileIO\\ZelFileReadFileRange", 58, "指定されたファイルサイズが不正です 100-150"));
  EXPECT_EQ(range.GetSize(), 50);
  char buffer[64];
  // Only the 20 bytes the file has are counted, never stale buffer bytes.
  EXPECT_EQ(range.Read(buffer, 50), 20);
  EXPECT_EQ(range.Read(buffer, 50), 0);
}

TEST_F(FileReadTest, MemoryReaderKeepsItsShareAlive) {
  std::shared_ptr<unsigned char[]> data(new unsigned char[3]{'a', 'b', 'c'});
  CFileReadMemory reader;
  reader.Open(data, 3);
  // Drops the caller's share; the bytes now live only through the one the reader holds.
  data.reset();
  char out[3];
  EXPECT_EQ(reader.Read(out, 3), 3);
  EXPECT_EQ(std::string(out, 3), "abc");
}

TEST_F(FileReadTest, OpenFailureIsLoggedWithThePath) {
  zeltest::CapturedLog log;
  CFileRead file;
  EXPECT_EQ(file.Open("system\\missing.txt"), 1);
  EXPECT_TRUE(log.Has(".\\Auxiliary\\FileIO\\ZelFileRead", 81, "ファイルのオープンに失敗 system\\missing.txt"));
  std::vector<unsigned char> bytes{1, 2};
  EXPECT_EQ(ReadWholeFile("system\\missing.txt", bytes), 1);
  // A folder exists but is no file, as on Windows.
  std::filesystem::create_directory(dir_.path() / "folder");
  // A true result therefore does not promise that the path can be opened.
  EXPECT_TRUE(FileExists("folder"));
  EXPECT_EQ(file.Open("folder"), 1);
}

TEST_F(FileReadTest, ReadWholeFileReadsLooseFilesAndEmptyOnes) {
  dir_.Write("data/a.bin", kTwenty);
  dir_.Write("data/empty.bin", "");
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ReadWholeFile("data\\a.bin", bytes), 0);
  EXPECT_EQ(AsString(bytes), kTwenty);
  // Old contents show that reading an empty file clears the vector rather than leaving it alone.
  bytes = {9, 9};
  EXPECT_EQ(ReadWholeFile("data/empty.bin", bytes), 0);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(FileReadTest, LooseFileWinsOverPackAndEitherSeparatorFindsMembers) {
  // The pack's name stands for the folder: mouse.txt inside system.dat answers to
  // system\mouse.txt. Upper and lower case and the kind of slash do not matter, so
  // system/CGMode/thumb.txt finds cgmode\thumb.txt.
  WritePack(dir_, "system.dat",
            {{"mouse.txt", Bytes("packed mouse"), true}, {"cgmode\\thumb.txt", Bytes("thumbs"), false}});
  ASSERT_EQ(CPackFileManager::GetInstance().AddPackFile("system.dat"), 0);
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ReadWholeFile("system\\mouse.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), "packed mouse");
  EXPECT_EQ(ReadWholeFile("system/CGMode/thumb.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), "thumbs");
  EXPECT_FALSE(FileExists("system\\mouse.txt"));  // packs do not count

  // Written after the pack was added and already read from, so the loose file has to be looked for
  // on each read.
  dir_.Write("system/mouse.txt", "loose mouse");
  EXPECT_EQ(ReadWholeFile("system\\mouse.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), "loose mouse");
}

TEST_F(FileReadTest, LooseLookupIgnoresCaseAndConvertsShiftJisNames) {
  dir_.Write("System/Mouse.TXT", "cursor");
  // UTF-8 names on disk; the engine asks in Shift-JIS, with a second byte 0x5C in both names.
  dir_.Write(reinterpret_cast<const char*>(u8"表/ソフト.txt"), "sjis");
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ReadWholeFile("system\\mouse.txt", bytes), 0);
  EXPECT_EQ(AsString(bytes), "cursor");
  EXPECT_EQ(ReadWholeFile("SYSTEM/MOUSE.txt", bytes), 0);
  EXPECT_TRUE(FileExists("system\\MOUSE.TXT"));
  // Both 表 (95 5C) and ソ (83 5C) contain the byte of a backslash. Splitting the path byte by byte
  // would cut these names in two.
  EXPECT_EQ(ReadWholeFile("表\\ソフト.TXT", bytes), 0);
  EXPECT_EQ(AsString(bytes), "sjis");

  // A file that appears later is found: the cached listing follows the folder.
  EXPECT_FALSE(FileExists("system\\Later.txt"));
  // The lookup just before missed, so an answer remembered from then would now be wrong.
  dir_.Write("System/LATER.txt", "late");
  EXPECT_TRUE(FileExists("system\\later.txt"));
}

TEST_F(FileReadTest, PathsLeavingTheGameFolderAreRefusedAndLogged) {
  std::filesystem::create_directory(dir_.path() / "game");
  dir_.Write("outside.txt", "secret");
  dir_.Write("game/inside.txt", "fine");
  // The game folder becomes the current directory with outside.txt right above it, so the relative
  // paths below lead to a file that exists and fail because they are refused, not because nothing
  // is there.
  std::filesystem::current_path(dir_.path() / "game");
  const std::string inside = (dir_.path() / "game" / "inside.txt").string();
  const std::string outside = (dir_.path() / "outside.txt").string();

  struct Case {
    std::string path;
    bool opens;
  } cases[] = {
      {"..\\outside.txt", false},
      {"../outside.txt", false},
      {"sub\\..\\..\\outside.txt", false},
      {outside, false},
      {"C:\\outside.txt", false},
      {"c:outside.txt", false},
      {inside, true},  // an absolute path the program built inside its own folder
      {".\\inside.txt", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    zeltest::CapturedLog log;
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ReadWholeFile(c.path, bytes), c.opens ? 0 : 1);
    if (c.opens) {
      EXPECT_EQ(AsString(bytes), "fine");
    } else {
      EXPECT_TRUE(log.HasPrefix("ゲームフォルダの外を指すパスは開けません"));
      // FileExists follows the same rule and does not reveal that a file outside is present.
      EXPECT_FALSE(FileExists(c.path));
    }
  }
  // The current directory belongs to the whole process, so it is moved back out of the game folder
  // before the temporary folder goes away.
  std::filesystem::current_path(dir_.path());
}

}  // namespace
