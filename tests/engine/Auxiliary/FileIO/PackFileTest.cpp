#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"
#include "tools/ZelPackWriter.h"

using namespace ZelSDK;

namespace {

std::string AsString(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }
std::vector<unsigned char> Bytes(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

class PackFileTest : public ::testing::Test {
 protected:
  void SetUp() override { CPackFileManager::GetInstance().RemoveAll(); }
  void TearDown() override { CPackFileManager::GetInstance().RemoveAll(); }

  void Write(const std::string& file, const std::vector<zeltools::PackMember>& members, int buckets = 0) {
    std::vector<unsigned char> pack;
    ASSERT_TRUE(zeltools::BuildPack(members, pack, buckets));
    dir_.Write(file, AsString(pack));
  }
  int Mount(const std::string& file) { return CPackFileManager::GetInstance().AddPackFile(file); }
  // The member's bytes, or "<missing>".
  std::string ReadMember(const std::string& path) {
    std::vector<unsigned char> bytes;
    return ReadWholeFile(path, bytes) == 0 ? AsString(bytes) : "<missing>";
  }

  zeltest::TempDir dir_;
};

TEST_F(PackFileTest, HashSignExtendsHighBytes) {
  EXPECT_EQ(CPackFile::HashName("a", 1), 0x308u);
  EXPECT_EQ(CPackFile::HashName("\x81", 1), 0xFFFFFC08u);
  EXPECT_EQ(CPackFile::HashName("ab", 2), (0x61u << 3) ^ (0x62u << 3));
}

TEST_F(PackFileTest, StoredAndPackedMembersAnswerByPackNameInAnyCase) {
  std::string big(100000, 'z');
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  Write("adv.dat", {{"bg\\room.txt", Bytes("stored room"), false},
                    {"bg\\big.bin", Bytes(big), true},
                    {"empty.txt", {}, false},
                    {"Upper.txt", Bytes("never"), false}});
  ASSERT_EQ(Mount("adv.dat"), kPackLoaded);
  EXPECT_EQ(ReadMember("adv\\bg\\room.txt"), "stored room");
  EXPECT_EQ(ReadMember("ADV/BG/Room.TXT"), "stored room");
  EXPECT_EQ(ReadMember("adv\\bg\\big.bin"), big);
  EXPECT_EQ(ReadMember("adv\\empty.txt"), "");
  EXPECT_EQ(ReadMember("adv.dat\\bg\\room.txt"), "<missing>");
  EXPECT_EQ(ReadMember("bg\\room.txt"), "<missing>");
  EXPECT_EQ(ReadMember("room.txt"), "<missing>");  // a path without a folder never asks the packs
  // Requests are lowered, so a stored name with capitals can never be found.
  EXPECT_EQ(ReadMember("adv\\Upper.txt"), "<missing>");

  // Members of one pack read at the same time keep their own positions.
  CFileRead a, b;
  ASSERT_EQ(a.Open("adv\\bg\\room.txt"), 0);
  ASSERT_EQ(b.Open("adv\\bg\\room.txt"), 0);
  char x[6], y[3];
  EXPECT_EQ(a.Read(x, 6), 6);
  EXPECT_EQ(b.Read(y, 3), 3);
  EXPECT_EQ(std::string(x, 6), "stored");
  EXPECT_EQ(std::string(y, 3), "sto");
  EXPECT_EQ(a.Read(x, 5), 5);
  EXPECT_EQ(std::string(x, 5), " room");
}

TEST_F(PackFileTest, DeepestFolderIsTriedFirstAndFallsThrough) {
  Write("system.dat", {{"cgmode\\thumb.txt", Bytes("outer"), false}, {"cgmode\\only.txt", Bytes("outer only"), true}});
  Write("system/cgmode.dat", {{"thumb.txt", Bytes("inner"), true}});
  ASSERT_EQ(Mount("system.dat"), 0);
  ASSERT_EQ(Mount("system\\cgmode.dat"), 0);
  EXPECT_EQ(ReadMember("system\\CGMode\\thumb.txt"), "inner");
  EXPECT_EQ(ReadMember("system\\CGMode\\only.txt"), "outer only");
}

TEST_F(PackFileTest, LaterMountUnderTheSameNameReplacesTheEarlier) {
  Write("se.dat", {{"a.wav", Bytes("first"), false}});
  ASSERT_EQ(Mount("se.dat"), 0);
  EXPECT_EQ(ReadMember("se\\a.wav"), "first");
  Write("se2.dat", {{"a.wav", Bytes("second"), false}});
  std::rename("se2.dat", "se.pak");
  ASSERT_EQ(Mount("se.pak"), 0);  // also named "se"
  EXPECT_EQ(ReadMember("se\\a.wav"), "second");
  EXPECT_EQ(CPackFileManager::GetInstance().Find("se")->GetPath(), "se.pak");
}

TEST_F(PackFileTest, MembersSharingABucketAreToldApartByLengthAndBytes) {
  Write("std.dat", {{"ab", Bytes("1"), false}, {"ba", Bytes("2"), true}, {"abc", Bytes("3"), false},
                    {"a", Bytes("4"), false}},
        /*buckets*/ 1);
  ASSERT_EQ(Mount("std.dat"), 0);
  EXPECT_EQ(ReadMember("std\\ab"), "1");
  EXPECT_EQ(ReadMember("std\\ba"), "2");
  EXPECT_EQ(ReadMember("std\\abc"), "3");
  EXPECT_EQ(ReadMember("std\\a"), "4");
  EXPECT_EQ(ReadMember("std\\abcd"), "<missing>");
}

TEST_F(PackFileTest, ShiftJisMemberNamesKeepTheirSecondBytes) {
  // "表" and "ソ" have 0x5C ('\') as second byte, "ア" has 0x41 ('A'), which must not be lowered.
  Write("voice.dat", {{"表\\ソ.ogg", Bytes("so"), false}, {"ア\\x.txt", Bytes("a"), true}});
  ASSERT_EQ(Mount("voice.dat"), 0);
  EXPECT_EQ(ReadMember("voice\\表\\ソ.ogg"), "so");
  EXPECT_EQ(ReadMember("Voice/表/ソ.OGG"), "so");
  EXPECT_EQ(ReadMember("voice\\ア\\X.TXT"), "a");
}

TEST_F(PackFileTest, MissingOrWrongPacksFindNothing) {
  EXPECT_EQ(Mount("bgm.dat"), kPackCannotOpen);
  dir_.Write("script.dat", std::string("ZAF0") + std::string(300, '\0'));
  EXPECT_EQ(Mount("script.dat"), kPackBadMagic);
  EXPECT_EQ(ReadMember("script\\script000.txt"), "<missing>");
  EXPECT_EQ(ReadMember("bgm\\a.ogg"), "<missing>");
  // A wrong pack under the deeper name falls through to the next shorter one.
  Write("adv.dat", {{"bg\\a.txt", Bytes("outer"), false}});
  dir_.Write("adv/bg.dat", "junk");
  ASSERT_EQ(Mount("adv.dat"), 0);
  EXPECT_EQ(Mount("adv\\bg.dat"), kPackBadMagic);
  EXPECT_EQ(ReadMember("adv\\bg\\a.txt"), "outer");
}

// Field offsets inside a pack built from two members "aa" (stored) and "bb" (packed).
constexpr size_t kEntry0 = 256;
constexpr size_t kEntry1 = 256 + 24 + 3;

struct Damage {
  const char* what;
  size_t at;       // byte offset of the field to change
  int32_t value;
  int loadResult;  // expected Load result
  const char* stillReadable;  // "aa", "bb" or "" when nothing can be read
};

TEST_F(PackFileTest, DamagedPacksAreRefusedOrTheirMembersNotFound) {
  std::vector<unsigned char> good;
  std::string packedText(3000, 'p');
  ASSERT_TRUE(zeltools::BuildPack({{"aa", Bytes("stored"), false}, {"bb", Bytes(packedText), true}}, good));
  const int32_t fileSize = static_cast<int32_t>(good.size());
  const Damage cases[] = {
      {"directory size below the header", 16, 100, kPackBadHeader, ""},
      {"directory size past the file", 16, fileSize + 1, kPackBadHeader, ""},
      {"negative entry count", 8, -1, kPackBadHeader, ""},
      {"no buckets", 12, 0, kPackBadHeader, ""},
      {"negative buckets", 12, -5, kPackBadHeader, ""},
      {"huge bucket count", 12, 0x7FFFFFFF, kPackBadHeader, ""},
      {"more entries than the directory holds", 8, 3, kPackBadDirectory, ""},
      {"entry length 0", kEntry0, 0, kPackBadDirectory, ""},
      {"entry length negative", kEntry0, -30, kPackBadDirectory, ""},
      {"entry length past the directory", kEntry1, 100, kPackBadDirectory, ""},
      {"entry without room for its NUL", kEntry0, 26, kPackBadDirectory, ""},
      {"bucket outside the table", kEntry1 + 16, 99, kPackBadDirectory, ""},
      {"negative bucket", kEntry0 + 16, -1, kPackBadDirectory, ""},
      {"unknown kind", kEntry0 + 20, 7, kPackLoaded, "bb"},
      {"negative unpacked size of a stored member", kEntry0 + 12, -1, kPackLoaded, "bb"},
      {"negative data offset", kEntry0 + 4, -4, kPackLoaded, "bb"},
      {"packed data past the file", kEntry1 + 8, fileSize, kPackLoaded, "aa"},
      {"packed data offset past the file", kEntry1 + 4, fileSize + 10, kPackLoaded, "aa"},
      {"unpacked size larger than the data holds", kEntry1 + 12, 3001, kPackLoaded, "aa"},
      {"unpacked size smaller than the data holds", kEntry1 + 12, 2999, kPackLoaded, "aa"},
      {"huge unpacked size", kEntry1 + 12, 0x7FFFFFFF, kPackLoaded, "aa"},
      {"negative packed unpacked size", kEntry1 + 12, -8, kPackLoaded, "aa"},
      {"zero stored size of a packed member", kEntry1 + 8, 0, kPackLoaded, "aa"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> bad = good;
    zeltools::PutInt32(bad, c.at, c.value);
    dir_.Write("adv.dat", AsString(bad));
    zeltest::CapturedLog log;
    EXPECT_EQ(Mount("adv.dat"), c.loadResult);
    const std::string readable = c.stillReadable;
    EXPECT_EQ(ReadMember("adv\\aa"), readable == "aa" ? "stored" : "<missing>");
    EXPECT_EQ(ReadMember("adv\\bb"), readable == "bb" ? packedText : "<missing>");
    EXPECT_TRUE(log.HasPrefix("パックファイル"));
  }

  // A name whose NUL is missing from its entry (the name runs into the next entry).
  std::vector<unsigned char> bad = good;
  bad[kEntry0 + 24 + 2] = 'x';
  dir_.Write("adv.dat", AsString(bad));
  EXPECT_EQ(Mount("adv.dat"), kPackBadDirectory);
  // Damaged zlib bytes.
  bad = good;
  size_t dataOffset = static_cast<size_t>(good[kEntry1 + 4] | good[kEntry1 + 5] << 8);
  bad[dataOffset + 5] ^= 0xFF;
  bad[dataOffset + 6] ^= 0xFF;
  dir_.Write("adv.dat", AsString(bad));
  EXPECT_EQ(Mount("adv.dat"), kPackLoaded);
  EXPECT_EQ(ReadMember("adv\\bb"), "<missing>");
  // A header that announces entries over an empty directory (directory size = header size).
  bad = good;
  bad.resize(CPackFile::kHeaderSize);
  zeltools::PutInt32(bad, 16, CPackFile::kHeaderSize);
  dir_.Write("adv.dat", AsString(bad));
  EXPECT_EQ(Mount("adv.dat"), kPackBadDirectory);
  // Shorter than a header, with the magic.
  dir_.Write("adv.dat", "ZAF1" + std::string(100, '\0'));
  EXPECT_EQ(Mount("adv.dat"), kPackBadHeader);
  dir_.Write("adv.dat", "ZA");
  EXPECT_EQ(Mount("adv.dat"), kPackBadMagic);
}

// The reader takes only what it needs from the header (the bytes at 4 and from 20 on are free), reads a
// stored member through the window of its unpacked size (its stored size is not used), and of two entries
// with the same name in one bucket finds the earlier one in directory order.
TEST_F(PackFileTest, ReaderUsesOnlyItsFieldsAndTheDirectoryOrder) {
  std::vector<unsigned char> pack;
  ASSERT_TRUE(zeltools::BuildPack({{"aa", Bytes("0123456789"), false}, {"aa", Bytes("later"), false}}, pack));
  for (size_t i = 4; i < 8; ++i) pack[i] = 0xAB;
  for (size_t i = 20; i < 256; ++i) pack[i] = static_cast<unsigned char>(i);
  struct Case {
    const char* what;
    size_t at;
    int32_t value;
    const char* expected;
  } cases[] = {
      {"as built", 0, 0, "0123456789"},
      {"stored size 0", kEntry0 + 8, 0, "0123456789"},
      {"stored size larger than the member", kEntry0 + 8, 77, "0123456789"},
      {"unpacked size 4", kEntry0 + 12, 4, "0123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> changed = pack;
    if (c.at) zeltools::PutInt32(changed, c.at, c.value);
    dir_.Write("adv.dat", AsString(changed));
    ASSERT_EQ(Mount("adv.dat"), kPackLoaded);
    EXPECT_EQ(ReadMember("adv\\aa"), c.expected);
  }
}

TEST_F(PackFileTest, StoredMemberRunningPastThePackIsNotFound) {
  std::vector<unsigned char> pack;
  ASSERT_TRUE(zeltools::BuildPack({{"aa", Bytes("0123456789"), false}, {"bb", Bytes("end"), false}}, pack));
  // The last member's data ends the file: one byte more than it holds, or a huge size, runs past it.
  for (int32_t size : {4, 0x7FFFFFF0}) {
    SCOPED_TRACE(size);
    std::vector<unsigned char> bad = pack;
    zeltools::PutInt32(bad, kEntry1 + 12, size);
    dir_.Write("adv.dat", AsString(bad));
    ASSERT_EQ(Mount("adv.dat"), 0);
    zeltest::CapturedLog log;
    EXPECT_EQ(ReadMember("adv\\bb"), "<missing>");
    EXPECT_TRUE(log.HasPrefix("パックファイルのメンバーが不正です"));
    EXPECT_EQ(ReadMember("adv\\aa"), "0123456789");
  }
  // A pack cut short after mounting: the member's reader counts only the bytes that are there.
  dir_.Write("adv.dat", AsString(pack));
  ASSERT_EQ(Mount("adv.dat"), 0);
  CFileRead file;
  ASSERT_EQ(file.Open("adv\\bb"), 0);
  std::filesystem::resize_file(dir_.path() / "adv.dat", pack.size() - 1);
  char buffer[8];
  EXPECT_EQ(file.Read(buffer, 3), 2);
  EXPECT_EQ(std::string(buffer, 2), "en");
}

}  // namespace

namespace {

// Streams read on their own threads: members and loose files opened from several threads at once share
// no state but the read-only registry and the translator's listing cache.
TEST_F(PackFileTest, MembersAndLooseFilesReadFromSeveralThreads) {
  std::vector<zeltools::PackMember> members;
  for (int i = 0; i < 50; ++i)
    members.push_back({"m" + std::to_string(i) + ".txt", Bytes(std::string(100 + i, static_cast<char>('a' + i % 26))),
                       i % 2 == 0});
  Write("se.dat", members);
  for (int i = 0; i < 10; ++i) dir_.Write("Loose/F" + std::to_string(i) + ".TXT", std::to_string(i));
  ASSERT_EQ(Mount("se.dat"), 0);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      std::vector<unsigned char> bytes;
      for (int round = 0; round < 100; ++round) {
        const int i = (round * 7 + t) % 50;
        if (ReadWholeFile("se\\M" + std::to_string(i) + ".txt", bytes) != 0 ||
            AsString(bytes) != std::string(100 + i, static_cast<char>('a' + i % 26)))
          ++wrong;
        const int j = (round + t) % 10;
        if (ReadWholeFile("loose\\f" + std::to_string(j) + ".txt", bytes) != 0 || AsString(bytes) != std::to_string(j))
          ++wrong;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
