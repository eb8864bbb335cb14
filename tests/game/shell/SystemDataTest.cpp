/*
 * Checks CSystemData, a block of bytes holding settings and unlocks, along with its file and the
 * picture table. The tests name fields by byte offset because Save writes the block as it stands:
 * moving a field would change the meaning of files already saved. A file of the wrong size is
 * moved aside and the defaults are used. CGUnlockMap turns picture numbers into bit indices, which
 * MarkPictureSeen uses to set bits in the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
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

int ReadInt(const CSystemData& d, int offset) {
  int32_t v;
  std::memcpy(&v, d.Data() + offset, 4);
  return v;
}

// Passes the length, since the record is full of zero bytes and a plain C string would end at the
// first.
std::string RecordBytes(const CSystemData& d) {
  return std::string(reinterpret_cast<const char*>(d.Data()), CSystemData::kSize);
}

}  // namespace

TEST(SystemData, DefaultsSitAtTheirOffsets) {
  CSystemData d;
  d.SetDefaults();
  struct Byte {
    int offset;
    int value;
  };
  // Every non-zero byte default; asynchronous loading is off on Linux.
  const Byte bytes[] = {{4, 0},  {5, 0},  {6, 1},  {7, 1},  {8, 0},  {9, 1},  {16, 0}, {17, 0}, {18, 0},
                        {19, 0}, {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 0},
                        {44, 0}};
  for (const Byte& b : bytes) EXPECT_EQ(d.Data()[b.offset], b.value) << "offset " << b.offset;
  struct Int {
    int offset;
    int value;
  };
  const Int ints[] = {{0, 0}, {12, 1}, {20, 5000}, {24, 5000}, {28, 5000}, {32, 5000},
                      {48, 5}, {52, 25}, {56, 204}, {258460, 0}};
  for (const Int& i : ints) EXPECT_EQ(ReadInt(d, i.offset), i.value) << "offset " << i.offset;
  // "ＭＳ ゴシック" in Shift-JIS, zero-filled to the end of its 256 bytes.
  const char font[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
  // sizeof font counts the closing zero, 13 + 1 = 14 bytes, so the terminator is compared too and
  // the zero-fill check starts at 60 + 14 = 74.
  EXPECT_EQ(std::memcmp(d.Data() + 60, font, sizeof font), 0);
  for (int i = 60 + sizeof font; i < 316; ++i) ASSERT_EQ(d.Data()[i], 0) << i;
  EXPECT_EQ(d.GetFontName(), font);
  // Everything from the flags on is zero.
  for (int i = 316; i < CSystemData::kSize; ++i) ASSERT_EQ(d.Data()[i], 0) << i;
  EXPECT_EQ(d.GetVolume(3), 5000);
  EXPECT_TRUE(d.IsChannelEnabled(0));
  EXPECT_TRUE(d.IsVoiceGroupEnabled(1));
  EXPECT_EQ(d.GetWindowAlpha(), 204);
}

TEST(SystemData, AccessorsWriteTheirFieldsAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(CSystemData&)> set;
    // For bit fields this is the field's start + index / 8, and the value is 1 << (index % 8). CG
    // bit 15359 gives 476 + 1919 = 2395 and 0x80. Line (3,17) gives 2460 + 3 * 1024 + 2 = 5534 and
    // 0x02, as each first index owns 1024 bytes.
    int offset;   // the one byte that changes
    // A case may change one byte only. That is why volume 2 becomes 5001: 5000 is 0x1388 and 5001
    // is 0x1389, so on a little-endian machine just the low byte at offset 28 differs.
    int value;    // its new value
  };
  const Case cases[] = {
      {"hardware T&L", [](CSystemData& d) { d.SetHardwareTnL(true); }, 4, 1},
      {"back buffers", [](CSystemData& d) { d.SetMultiBackBuffer(true); }, 5, 1},
      {"v-sync", [](CSystemData& d) { d.SetVSync(false); }, 6, 0},
      {"frame skip", [](CSystemData& d) { d.SetFrameSkip(false); }, 7, 0},
      {"16-bit", [](CSystemData& d) { d.SetTexture16(true); }, 8, 1},
      {"support file", [](CSystemData& d) { d.SetSupportFile(false); }, 9, 0},
      {"screen mode", [](CSystemData& d) { d.SetScreenMode(2); }, 12, 2},
      {"movie", [](CSystemData& d) { d.SetHighQualityMovie(true); }, 16, 1},
      {"extend", [](CSystemData& d) { d.SetExtendScreen(true); }, 17, 1},
      {"async", [](CSystemData& d) { d.SetAsyncLoading(true); }, 18, 1},
      {"snapshot", [](CSystemData& d) { d.SetSnapShotOption(true); }, 19, 1},
      {"volume 2", [](CSystemData& d) { d.SetVolume(2, 5001); }, 28, 5001 & 0xFF},
      {"channel 3", [](CSystemData& d) { d.SetChannelEnabled(3, false); }, 39, 0},
      {"voice group 1", [](CSystemData& d) { d.SetVoiceGroupEnabled(1, false); }, 41, 0},
      {"effects", [](CSystemData& d) { d.SetEffectsEnabled(false); }, 42, 0},
      {"skip unread", [](CSystemData& d) { d.SetSkipUnread(true); }, 43, 1},
      {"skip read text", [](CSystemData& d) { d.SetSkipReadText(true); }, 44, 1},
      {"text speed", [](CSystemData& d) { d.SetTextSpeed(7); }, 48, 7},
      {"auto speed", [](CSystemData& d) { d.SetAutoSpeed(30); }, 52, 30},
      {"window alpha", [](CSystemData& d) { d.SetWindowAlpha(100); }, 56, 100},
      {"milestone 63", [](CSystemData& d) { d.SetChapterFlag(63); }, 379, 1},
      {"chart 0", [](CSystemData& d) { d.SetChapterFlag2(0); }, 380, 1},
      {"memory 31", [](CSystemData& d) { d.UnlockMemory(31); }, 475, 1},
      {"cg bit 0", [](CSystemData& d) { d.SetCGUnlocked(0); }, 476, 1},
      {"cg bit 15359", [](CSystemData& d) { d.SetCGUnlocked(15359); }, 2395, 0x80},
      {"chara page (2,3)", [](CSystemData& d) { d.SetCharaPageUnlocked(2, 3); }, 2398, 0x08},
      {"line (0,0)", [](CSystemData& d) { d.SetLineRead(0, 0); }, 2460, 1},
      {"line (3,17)", [](CSystemData& d) { d.SetLineRead(3, 17); }, 2460 + 3 * 1024 + 2, 0x02},
      {"line (249,8191)", [](CSystemData& d) { d.SetLineRead(249, 8191); }, 258459, 0x80},
      {"save list page", [](CSystemData& d) { d.SetSaveListPage(12); }, 258460, 12},
      {"music bit 0", [](CSystemData& d) { d.SetBGMHeard(0); }, 258464, 1},
      {"music bit 9215", [](CSystemData& d) { d.SetBGMHeard(9215); }, CSystemData::kSize - 1, 0x80},
  };
  for (const Case& c : cases) {
    CSystemData d;
    d.SetDefaults();
    std::string expected = RecordBytes(d);
    expected[c.offset] = static_cast<char>(c.value);
    c.set(d);
    // Compares the whole record, so a setter that also writes into a neighbouring field fails.
    EXPECT_EQ(RecordBytes(d), expected) << c.name;
  }
  CSystemData d;
  d.SetDefaults();
  d.SetCGUnlocked(15359);
  d.SetBGMHeard(9215);
  d.SetLineRead(249, 8191);
  d.SetCharaPageUnlocked(5, 1);
  EXPECT_TRUE(d.IsCGUnlocked(15359));
  // Bit 15358 shares a byte with 15359, so this shows that the getter tests one bit and not the
  // byte.
  EXPECT_FALSE(d.IsCGUnlocked(15358));
  EXPECT_TRUE(d.IsBGMHeard(9215));
  EXPECT_TRUE(d.IsLineRead(249, 8191));
  EXPECT_TRUE(d.IsCharaUnlocked(5));
  EXPECT_TRUE(d.IsCharaPageUnlocked(5, 1));
  EXPECT_FALSE(d.IsCharaPageUnlocked(5, 0));
  EXPECT_EQ(d.GetChapterFlag(3), 0);
}

TEST(SystemData, IndicesOutsideTheFieldsReadZeroAndWriteNothing) {
  CSystemData d;
  d.SetDefaults();
  const std::string before = RecordBytes(d);
  // Unchecked, volume 4 would be written at 20 + 4 * 4 = 36, over the channel switches.
  d.SetVolume(4, 1);
  d.SetVolume(-1, 1);
  d.SetChannelEnabled(4, false);
  d.SetVoiceGroupEnabled(2, false);
  d.SetChapterFlag(64);
  d.SetChapterFlag2(-1);
  d.UnlockMemory(32);
  d.SetCGUnlocked(15360);
  d.SetCGUnlocked(-1);
  d.SetCharaPageUnlocked(64, 0);
  d.SetCharaPageUnlocked(0, 8);
  d.SetLineRead(250, 0);
  d.SetLineRead(0, 8192);
  d.SetLineRead(-1, 5);
  d.SetBGMHeard(9216);
  EXPECT_EQ(RecordBytes(d), before);
  EXPECT_EQ(d.GetVolume(4), 0);
  EXPECT_FALSE(d.IsChannelEnabled(-1));
  EXPECT_FALSE(d.IsLineRead(250, 0));
  EXPECT_FALSE(d.IsBGMHeard(-3));
}

TEST(SystemData, FontNameIsBoundedAndNeverSplitsACharacter) {
  CSystemData d;
  d.SetDefaults();
  // A damaged file without a terminating zero: the name stops at the field's end.
  std::memset(d.Data() + 60, 'A', 256);
  // 255, not 256: the field's last byte is kept for the terminator even when a file has filled it.
  EXPECT_EQ(d.GetFontName(), std::string(255, 'A'));
  // 300 bytes of double-byte characters: 127 of them fit in 255 bytes.
  std::string wide;
  for (int i = 0; i < 150; ++i) wide += "\x82\xA0";
  d.SetFontName(wide);
  EXPECT_EQ(d.GetFontName(), wide.substr(0, 254));
  // The field was full of 'A' before, so this zero was written by SetFontName. It stands where the
  // 128th character would have begun.
  EXPECT_EQ(d.Data()[60 + 254], 0);
  d.SetFontName("abc\x82");  // a lone lead byte at the end is dropped
  EXPECT_EQ(d.GetFontName(), "abc");
}

TEST(SystemData, SavesAndLoadsTheRawRecord) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  CSystemData d;
  d.SetDefaults();
  std::memcpy(d.Data(), "\x11\x22\x33\x44", 4);  // the reserved field is written as 0 whatever it holds
  d.SetScreenMode(7);                            // read back raw, as stored
  d.SetCGUnlocked(1234);
  // The last bit of the record, so a file that stopped short would lose it.
  d.SetBGMHeard(9215);
  ASSERT_EQ(d.Save(), 0);
  const std::string file = dir.Read("data/system.dat");
  ASSERT_EQ(file.size(), 259616u);
  EXPECT_EQ(file.substr(0, 4), std::string(4, '\0'));
  // Holds only if Save clears the first four bytes in the object as well as in the file, since d
  // held 11 22 33 44 there.
  EXPECT_EQ(file, RecordBytes(d));

  CSystemData loaded;
  EXPECT_EQ(loaded.Load(), 0);
  EXPECT_EQ(RecordBytes(loaded), file);
  EXPECT_EQ(loaded.GetScreenMode(), 7);
  EXPECT_TRUE(loaded.IsCGUnlocked(1234));
  EXPECT_FALSE(std::filesystem::exists("data/system.dat.bad"));
}

TEST(SystemData, MissingOrWrongSizedFileGivesDefaultsAndKeepsTheFileAside) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  CSystemData defaults;
  defaults.SetDefaults();
  {
    CSystemData d;
    // 0 is not the default, so the comparison shows that Load resets the object when there is no
    // file. That case counts as success.
    d.SetScreenMode(0);
    EXPECT_EQ(d.Load(), 0);  // no file at all
    EXPECT_EQ(RecordBytes(d), RecordBytes(defaults));
  }
  // Each damaged start keeps its own copy: .bad, .bad2, .bad3, ...; none replaces an older one. The
  // player is not told: nothing reaches warning_log.txt, the trace is a level-0 line.
  zeltest::CapturedLog log;
  const std::string kept[] = {"data/system.dat.bad", "data/system.dat.bad2", "data/system.dat.bad3",
                              "data/system.dat.bad4"};
  int n = 0;
  // One byte short, one byte long, empty, and the size of a first-edition file: just the exact
  // size for the edition in force is accepted.
  for (size_t size : {259615u, 259617u, 0u, 206560u}) {
    const std::string content(size, static_cast<char>('\x05' + n));
    dir.Write("data/system.dat", content);
    CSystemData d;
    EXPECT_EQ(d.Load(), 0);
    EXPECT_EQ(RecordBytes(d), RecordBytes(defaults)) << size;
    // The damaged file is kept, not overwritten by the defaults the game writes later.
    EXPECT_FALSE(std::filesystem::exists("data/system.dat"));
    EXPECT_EQ(dir.Read(kept[n]), content) << size;
    // Writes a good system.dat, which the copy kept aside must survive. The next round puts
    // damaged content in its place.
    ASSERT_EQ(d.Save(), 0);
    EXPECT_EQ(dir.Read(kept[n]), content);
    ++n;
  }
  EXPECT_EQ(dir.Read(kept[0]), std::string(259615u, '\x05'));
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_FALSE(std::filesystem::exists("warning_log.txt"));
}

// A file too large to read (sparse, with a good record at its start) is set aside too, and the defaults
// are used: otherwise the defaults written at exit would replace it.
TEST(SystemData, FileTooLargeToReadIsKeptAside) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  CSystemData good;
  good.SetDefaults();
  // Tells the two outcomes apart: 0 after loading would mean that the good start of the file was
  // used, 1 means the defaults.
  good.SetScreenMode(0);
  ASSERT_EQ(good.Save(), 0);
  // The ull is needed: 3 << 30 is 3221225472, too large for a 32-bit int.
  std::filesystem::resize_file("data/system.dat", 3ull << 30);
  zeltest::CapturedLog log;
  CSystemData d;
  EXPECT_EQ(d.Load(), 0);
  EXPECT_EQ(d.GetScreenMode(), 1);
  EXPECT_FALSE(std::filesystem::exists("data/system.dat"));
  EXPECT_EQ(std::filesystem::file_size("data/system.dat.bad"), 3ull << 30);
  EXPECT_FALSE(std::filesystem::exists("warning_log.txt"));
}

TEST(SystemData, FirstEditionFileSizeComesFromTheProfile) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  // Stays in force to the end of the test, so the save and both loads go by the first edition's
  // size.
  ScopedEdition first(EditionId::First);
  CSystemData d;
  d.SetDefaults();
  d.SetHardwareTnL(true);
  ASSERT_EQ(d.Save(), 0);
  EXPECT_EQ(dir.Read("data/system.dat").size(), 206560u);
  CSystemData loaded;
  loaded.Load();
  EXPECT_TRUE(loaded.GetHardwareTnL());
  // A second-edition file does not fit the first edition.
  dir.Write("data/system.dat", std::string(259616, '\0'));
  loaded.Load();
  EXPECT_TRUE(std::filesystem::exists("data/system.dat.bad"));
  // The rejected file was all zeros, so a volume of 5000 can only come from the defaults.
  EXPECT_EQ(loaded.GetVolume(0), 5000);
}

TEST(SystemData, CharacterPageCounts) {
  const int expected[40] = {1, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2,
                            4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 40; ++i) EXPECT_EQ(GetCharaPageCount(i), expected[i]) << i;
  // An index outside the table has 0 pages, so a loop over its pages does not run.
  EXPECT_EQ(GetCharaPageCount(40), 0);
  EXPECT_EQ(GetCharaPageCount(-1), 0);
}

TEST(CGUnlockMap, FillsFromTheTableAndLooksUp) {
  CGUnlockMap map;
  // -1 means not found, as it does before Fill. 0 could not serve for that, because it is the real
  // bit of picture 92200101.
  EXPECT_EQ(map.Lookup(92200101), -1);
  map.Fill();
  EXPECT_EQ(map.Lookup(92200101), 0);
  EXPECT_EQ(map.Lookup(92200201), 16);
  EXPECT_EQ(map.Lookup(90301001), 32);
  EXPECT_EQ(map.Lookup(90301002), 33);
  EXPECT_EQ(map.Lookup(12345), -1);
  map.Insert(12345, 7);
  map.Insert(12345, 9);  // a later pair replaces an earlier one
  EXPECT_EQ(map.Lookup(12345), 9);
}

TEST(CGUnlockMap, ShownPicturesUnlockTheirBitsAndTheirImplications) {
  CGUnlockMap map;
  map.Fill();
  auto unlocked = [&](const CSystemData& d) {
    std::vector<int> bits;
    for (int b = 0; b < 15360; ++b)
      if (d.IsCGUnlocked(b)) bits.push_back(b);
    return bits;
  };
  struct Case {
    int picture;
    std::vector<int> pictures;  // the pictures whose bits end up set
  };
  // Implications need not be mutual: 90101801 also unlocks 90101802, but not the other way round.
  // 92520405 unlocks 92520402 to 92520409 without 92520401, while 92520401 unlocks all nine.
  const Case cases[] = {
      {12345678, {}},
      {92200101, {92200101}},
      {90301002, {90301002}},
      {90101801, {90101801, 90101802}},
      {90101802, {90101802}},
      {90107202, {90107201, 90107202}},
      {92520405, {92520402, 92520403, 92520404, 92520405, 92520406, 92520407, 92520408, 92520409}},
      {92520401, {92520401, 92520402, 92520403, 92520404, 92520405, 92520406, 92520407, 92520408, 92520409}},
      {92520410, {}},
  };
  for (const Case& c : cases) {
    CSystemData d;
    d.SetDefaults();
    MarkPictureSeen(d, map, c.picture);
    std::vector<int> expected;
    // A picture missing from the map would give -1, which unlocked never returns, so a wrong row
    // fails. The sort is needed because unlocked lists the bits in rising order, which need not be
    // the order of the picture numbers.
    for (int p : c.pictures) expected.push_back(map.Lookup(p));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unlocked(d), expected) << c.picture;
  }
  // An empty map (the first edition fills none) unlocks nothing.
  CSystemData d;
  d.SetDefaults();
  MarkPictureSeen(d, CGUnlockMap(), 92520405);
  EXPECT_TRUE(unlocked(d).empty());
}

TEST(SystemData, ShellRecordSettingsOfBothEditions) {
  const ZelSDK::EditionProfile& second = ZelSDK::EditionProfileOf(EditionId::Second);
  const ZelSDK::EditionProfile& first = ZelSDK::EditionProfileOf(EditionId::First);
  EXPECT_EQ(second.systemDataSize, 259616);
  EXPECT_EQ(first.systemDataSize, 206560);
  // The 8 bytes beside the flags are the story record's first int and its position: 8 + 4 * 210 =
  // 848 and 8 + 4 * 200 = 808.
  EXPECT_EQ(8 + 4 * second.storyFlagCount, 848);
  EXPECT_EQ(8 + 4 * first.storyFlagCount, 808);
  EXPECT_TRUE(second.hasCGUnlockMap && second.storyUnlocksSystemData && second.quickSaveShowsNotice &&
              second.settingsHasSnapshotFix);
  // With || every one of the four must be off; with && a single one off would be enough to pass.
  EXPECT_FALSE(first.hasCGUnlockMap || first.storyUnlocksSystemData || first.quickSaveShowsNotice ||
               first.settingsHasSnapshotFix);
}
