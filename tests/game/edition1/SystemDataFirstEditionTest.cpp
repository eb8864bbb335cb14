/*
 * Compares the first edition's system data byte by byte with records built by hand, so that a
 * field moved to another offset fails even if its setter and getter still agree. The edition has
 * to be pinned before a record is filled or used, because it decides the offsets, the fields that
 * exist and the size of the file. The last test writes the record to disk, reads it back and tries
 * files of other sizes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelSystemData.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

// The size of this edition's record in bytes. The object's own buffer, `CSystemData::kSize`, is
// larger, so the bytes after this point must be checked separately.
constexpr int kSize = 206560;

// Copies the bytes instead of casting the pointer, which avoids any demand on the alignment of
// `offset`.
int ReadInt(const CSystemData& d, int offset) {
  int32_t v;
  std::memcpy(&v, d.Data() + offset, 4);
  return v;
}

// The first edition's whole record as it is written.
std::string RecordBytes(const CSystemData& d) { return std::string(reinterpret_cast<const char*>(d.Data()), kSize); }

CSystemData Defaults() {
  CSystemData d;
  d.SetDefaults();
  return d;
}

}  // namespace

TEST(SystemDataFirstEdition, DefaultsSitAtTheirOffsets) {
  ScopedEdition edition(EditionId::First);
  const CSystemData d = Defaults();
  // Starts with zeros, so the comparison also requires every byte not set below to be zero.
  std::string expected(kSize, '\0');
  auto put = [&](int offset, int32_t value) { std::memcpy(&expected[offset], &value, 4); };
  const char startup[] = {0, 0, 1, 1, 0, 1};  // bytes 4 to 9
  std::memcpy(&expected[4], startup, sizeof startup);
  put(12, 1);       // screen mode
  expected[18] = 1; // asynchronous loading, on every system; no snapshot byte at 19
  // Four integers at 20, 24, 28 and 32, then one byte for each at 36 to 39.
  for (int i = 0; i < 4; ++i) {
    put(20 + 4 * i, 5000);
    expected[36 + i] = 1;
  }
  expected[40] = expected[41] = expected[42] = 1;
  put(48, 5);
  put(52, 25);
  put(56, 204);
  const char font[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";  // "ＭＳ ゴシック"
  // One less than the array's size leaves out the terminator; the zero fill already supplies it.
  std::memcpy(&expected[60], font, sizeof font - 1);
  EXPECT_EQ(RecordBytes(d), expected);
  EXPECT_TRUE(d.GetAsyncLoading());
  EXPECT_FALSE(d.GetSnapShotOption());
  EXPECT_EQ(d.GetSaveListPage(), 0);
}

// Each case changes one field of a default record and expects exactly one byte to differ, or none
// where the field is absent or the index out of range.
TEST(SystemDataFirstEdition, AccessorsUseTheEditionsOffsets) {
  ScopedEdition edition(EditionId::First);
  struct Case {
    const char* name;
    std::function<void(CSystemData&)> set;
    int offset;  // the one byte that changes, -1 for none
    int value;
  };
  // A read mark sits at byte 732 + script * 1024 + line / 8, bit line % 8. For (3,17) that is byte
  // 732 + 3072 + 2 and bit 1, value 0x02; (199,8191) is the last bit, in byte 205531. Character
  // pages take one byte per character from 668, one bit per page.
  const Case cases[] = {
      {"chara page (0,0)", [](CSystemData& d) { d.SetCharaPageUnlocked(0, 0); }, 668, 0x01},
      {"chara page (63,7)", [](CSystemData& d) { d.SetCharaPageUnlocked(63, 7); }, 731, 0x80},
      {"line (0,0)", [](CSystemData& d) { d.SetLineRead(0, 0); }, 732, 0x01},
      {"line (3,17)", [](CSystemData& d) { d.SetLineRead(3, 17); }, 732 + 3 * 1024 + 2, 0x02},
      {"line (199,8191)", [](CSystemData& d) { d.SetLineRead(199, 8191); }, 205531, 0x80},
      {"save list page", [](CSystemData& d) { d.SetSaveListPage(7); }, 205532, 7},
      {"skip read text kept", [](CSystemData& d) { d.SetSkipReadText(true); }, 44, 1},
      {"chapter flag", [](CSystemData& d) { d.SetChapterFlag(2); }, 318, 1},
      {"chart flag", [](CSystemData& d) { d.SetChapterFlag2(63); }, 443, 1},
      {"replay byte", [](CSystemData& d) { d.UnlockMemory(31); }, 475, 1},
      // Fields this edition does not have.
      {"snapshot", [](CSystemData& d) { d.SetSnapShotOption(true); }, -1, 0},
      {"cg bit", [](CSystemData& d) { d.SetCGUnlocked(5); }, -1, 0},
      {"music bit", [](CSystemData& d) { d.SetBGMHeard(0); }, -1, 0},
      // Outside their regions: script 200 would reach the save-list page, character 64 the read marks.
      {"line (200,0)", [](CSystemData& d) { d.SetLineRead(200, 0); }, -1, 0},
      {"line (0,8192)", [](CSystemData& d) { d.SetLineRead(0, 8192); }, -1, 0},
      {"line (-1,0)", [](CSystemData& d) { d.SetLineRead(-1, 0); }, -1, 0},
      {"chara page (64,0)", [](CSystemData& d) { d.SetCharaPageUnlocked(64, 0); }, -1, 0},
      {"chara page (0,8)", [](CSystemData& d) { d.SetCharaPageUnlocked(0, 8); }, -1, 0},
  };
  for (const Case& c : cases) {
    CSystemData d = Defaults();
    std::string expected = RecordBytes(d);
    // Replaces the whole byte, which works because each of these bytes is zero in the defaults.
    // For the save list page it is the low byte of an integer.
    if (c.offset >= 0) expected[c.offset] = static_cast<char>(c.value);
    c.set(d);
    EXPECT_EQ(RecordBytes(d), expected) << c.name;
    // Nothing past the record's end either.
    for (int i = kSize; i < CSystemData::kSize; ++i) ASSERT_EQ(d.Data()[i], 0) << c.name;
  }

  CSystemData d = Defaults();
  d.SetLineRead(0, 9);
  d.SetLineRead(199, 8191);
  d.SetCharaPageUnlocked(5, 1);
  EXPECT_TRUE(d.IsLineRead(0, 9));
  EXPECT_TRUE(d.IsLineRead(199, 8191));
  EXPECT_FALSE(d.IsLineRead(200, 8191));
  // The CG bits are the bits from byte 732 on, within the read marks.
  EXPECT_TRUE(d.IsCGUnlocked(9));
  EXPECT_FALSE(d.IsCGUnlocked(8));
  EXPECT_TRUE(d.IsCGUnlocked(200 * 1024 * 8 - 1));
  EXPECT_FALSE(d.IsCGUnlocked(200 * 1024 * 8));
  EXPECT_FALSE(d.IsCGUnlocked(-1));
  EXPECT_FALSE(d.IsBGMHeard(0));
  // One unlocked page is enough to unlock the character.
  EXPECT_TRUE(d.IsCharaUnlocked(5));
  EXPECT_TRUE(d.IsCharaPageUnlocked(5, 1));
  EXPECT_FALSE(d.IsCharaPageUnlocked(5, 0));
  EXPECT_FALSE(d.IsCharaUnlocked(64));
}

// Pages 0 to 4 of character 2 have fixed answers whatever the record holds: 0 and 2 are open, 1, 3
// and 4 closed.
TEST(SystemDataFirstEdition, CharacterTwosFirstPagesAreFixed) {
  ScopedEdition edition(EditionId::First);
  CSystemData zeros;  // a record of zeros
  const bool fixed[5] = {true, false, true, false, false};
  for (int b = 0; b < 5; ++b) EXPECT_EQ(zeros.IsCharaPageUnlocked(2, b), fixed[b]) << b;
  // The character as a whole still goes by the stored bits, so the fixed open pages don't unlock
  // it.
  EXPECT_FALSE(zeros.IsCharaUnlocked(2));
  CSystemData all = Defaults();
  // With every bit set, pages 1, 3 and 4 must still read as closed, while 5 and 7 follow the
  // record.
  for (int b = 0; b < 8; ++b) all.SetCharaPageUnlocked(2, b);
  for (int b = 0; b < 5; ++b) EXPECT_EQ(all.IsCharaPageUnlocked(2, b), fixed[b]) << b;
  EXPECT_TRUE(all.IsCharaPageUnlocked(2, 5));
  EXPECT_TRUE(all.IsCharaPageUnlocked(2, 7));
  EXPECT_FALSE(all.IsCharaPageUnlocked(2, -1));
  // The neighbouring characters get no fixed pages.
  EXPECT_FALSE(zeros.IsCharaPageUnlocked(1, 0));
  EXPECT_FALSE(zeros.IsCharaPageUnlocked(3, 2));
  {
    ScopedEdition second(EditionId::Second);  // the rule is the first edition's only
    EXPECT_FALSE(zeros.IsCharaPageUnlocked(2, 0));
  }
}

TEST(SystemDataFirstEdition, FileRoundTripAndForeignSizes) {
  ScopedEdition edition(EditionId::First);
  zeltest::TempDir dir;
  // The relative path and the paths given to `dir` name the same place, so `dir` must be created
  // first.
  std::filesystem::create_directory("data");
  CSystemData d = Defaults();
  d.SetSaveListPage(2);
  d.SetSkipReadText(true);
  d.SetLineRead(4, 100);
  d.SetCharaPageUnlocked(7, 0);
  ASSERT_EQ(d.Save(), 0);
  const std::string file = dir.Read("data/system.dat");
  ASSERT_EQ(file.size(), static_cast<size_t>(kSize));
  EXPECT_EQ(file, RecordBytes(d));
  CSystemData loaded;
  loaded.Load();
  EXPECT_EQ(loaded.GetSaveListPage(), 2);
  // Reads the raw offset as well, so the value is known to sit where the file format puts it and
  // not only where the getter looks.
  EXPECT_EQ(ReadInt(loaded, 205532), 2);
  EXPECT_TRUE(loaded.GetSkipReadText());
  EXPECT_TRUE(loaded.IsLineRead(4, 100));
  EXPECT_TRUE(loaded.IsCharaUnlocked(7));

  // 206,559 bytes, and the second edition's record: not read, the defaults hold.
  zeltest::CapturedLog log;
  for (size_t size : {static_cast<size_t>(kSize - 1), static_cast<size_t>(259616)}) {
    SCOPED_TRACE(size);
    // No byte of the content is zero, so anything taken from a refused file would show in the
    // comparison with the defaults.
    dir.Write("data/system.dat", std::string(size, '\x07'));
    CSystemData other;
    // Gives the object a value that differs from the defaults, to prove that a refused load resets
    // it and doesn't just leave it alone.
    other.SetSaveListPage(9);
    other.Load();
    EXPECT_EQ(RecordBytes(other), RecordBytes(Defaults()));
    // Clears the way for the next size, so that no such file is left from the pass before.
    std::filesystem::remove("data/system.dat.bad");
  }
}
