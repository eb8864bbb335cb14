/*
 * Runs the save-slot code against real files in a temporary folder: path, date and comment
 * formatting first, then the slot index, then whole saves and loads. Game wires story, system data
 * and index into one CSaveGame, whose calls to its host end up as text in FakeHost, so a test can
 * compare the files written as well as the order of the calls. Where the stored result matters, a
 * second index or system data object is loaded from disk, because the object that did the saving
 * would still hold the values in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

// Notes a call as text instead of acting on it, so one vector comparison covers the slot, the
// arguments and the order. SaveResume writes nothing here, which is why the tests look for its
// call and not for a resume file.
struct FakeHost : ISaveGameHost {
  void SaveResume(int slot) override { calls.push_back("resume " + std::to_string(slot)); }
  void StartAdventure(int slot, bool fromResume) override {
    calls.push_back("start " + std::to_string(slot) + (fromResume ? " resume" : " story"));
  }
  void ShowNotice(int type) override { calls.push_back("notice " + std::to_string(type)); }
  void ResetFrameTimer() override { calls.push_back("timer"); }
  std::vector<std::string> calls;
};

// std::tm counts years from 1900 and months from 0, so At(2005, 3, 2, 9, 5) stores 105 and 2 for
// year and month.
std::tm At(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

// A game's members in a temporary folder, with a fixed clock for the save dates.
struct Game {
  zeltest::TempDir dir;
  CSystemData data;
  CStoryProgress story;
  CSaveDataIndex index;
  FakeHost host;
  // Built from the four members above, so it has to stay declared after them.
  CSaveGame saves{data, story, index, host};
  Game() {
    std::filesystem::create_directory("data");
    data.SetDefaults();
    story.SetSystemData(&data);
    SetLocalTimeSource([] { return At(2005, 3, 2, 9, 5); });
  }
  // The time source is set outside this object and would outlive it, leaving the fixed date in
  // force for later tests.
  ~Game() { SetLocalTimeSource(nullptr); }
};

}  // namespace

TEST(SaveData, SlotFilePaths) {
  EXPECT_EQ(MakeSaveDataPath(7), "data/SaveData007.dat");
  // Three digits are a minimum width, not a limit: 7 is padded to 007, while 1000 keeps its four
  // digits.
  EXPECT_EQ(MakeSaveDataPath(999), "data/SaveData999.dat");
  EXPECT_EQ(MakeSaveDataPath(1000), "data/SaveData1000.dat");
  EXPECT_EQ(MakeThumbnailPath(12), "data/thumb012.dat");
  EXPECT_EQ(MakeResumePath(3), "data/resume003.dat");
}

TEST(SaveData, DatesKeepTwoDigitsInEveryField) {
  EXPECT_EQ(FormatSaveDate(At(2005, 3, 2, 9, 5)), "05/03/02 09:05");
  EXPECT_EQ(FormatSaveDate(At(1999, 12, 31, 23, 59)), "99/12/31 23:59");
  // The year is cut to its last two digits. tm_year is 200 here and 105 for 2005, so printing it
  // directly would break the fixed width.
  EXPECT_EQ(FormatSaveDate(At(2100, 1, 1, 0, 0)), "00/01/01 00:00");
}

TEST(SaveData, IndexRoundTripsThroughThePackedFile) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  CSaveDataIndex index;
  EXPECT_EQ(index.Load(), 0);  // no file: no saved games
  EXPECT_TRUE(index.Entries().empty());
  index.SetChapter(5, 3);
  index.SetProtect(5, 1);
  index.SetDate(5, "05/03/02 09:05");
  // The comma, space and semicolon must come back as part of the text and not split the record.
  index.SetComment(5, "テスト, ;セーブ");
  index.SetResume(5, -1);
  index.SetComment(999, "quick");
  index.SetResume(1000, 0);
  // Asking with Exists must not create the slot, or 6 would turn up among the saved records below.
  EXPECT_FALSE(index.Exists(6));
  ASSERT_EQ(index.Save(), 0);
  EXPECT_EQ(dir.Read("data/comm.dat").substr(0, 7), "ZFPFile");

  // Records in ascending slot order with six values each.
  ZelSDK::CDataFileParser parser;
  ASSERT_EQ(parser.Load("data/comm.dat"), 0);
  std::vector<int> slots;
  while (auto tag = parser.GetNextTag()) {
    EXPECT_EQ(tag->GetName(), "savedataindex");
    EXPECT_EQ(tag->GetValueCount(), 6);
    slots.push_back(tag->GetNumber(0, -1));
  }
  EXPECT_EQ(slots, (std::vector<int>{5, 999, 1000}));

  CSaveDataIndex loaded;
  ASSERT_EQ(loaded.Load(), 0);
  ASSERT_EQ(loaded.Entries().size(), 3u);
  const SaveDataEntry& e = loaded.Get(5);
  EXPECT_EQ(e.chapter, 3);
  EXPECT_EQ(e.protect, 1);
  EXPECT_EQ(e.date, "05/03/02 09:05");
  EXPECT_EQ(e.comment, "テスト, ;セーブ");
  EXPECT_EQ(e.resume, -1);
  EXPECT_TRUE(loaded.Exists(1000));

  // Erasing the last slots is kept too.
  loaded.Erase(5);
  loaded.Erase(999);
  loaded.Erase(1000);
  // An index with no entries must still replace the file, otherwise slot 5 would return at the
  // next load.
  ASSERT_EQ(loaded.Save(), 0);
  CSaveDataIndex empty;
  empty.SetComment(1, "stale");
  EXPECT_EQ(empty.Load(), 0);
  EXPECT_FALSE(empty.Exists(5));
}

TEST(SaveData, GetInsertsAnEmptyEntry) {
  CSaveDataIndex index;
  // Get adds a slot it does not find, with zero and empty values, so only Exists can tell whether
  // a slot was there before.
  const SaveDataEntry& e = index.Get(42);
  EXPECT_TRUE(index.Exists(42));
  EXPECT_EQ(e.chapter, 0);
  EXPECT_EQ(e.resume, 0);
  EXPECT_TRUE(e.comment.empty());
}

TEST(SaveData, DamagedIndexIsKeptAsideAndTheIndexKeepsWhatItHeld) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  // A packed header whose stream does not inflate.
  std::string bad = "ZFPFile";
  bad.resize(128, '\0');
  bad[8] = 100;
  bad += "not a zlib stream";
  dir.Write("data/comm.dat", bad);
  zeltest::CapturedLog log;
  CSaveDataIndex index;
  // Put in before Load to show that a failed load, which answers 1, leaves the entries in memory
  // alone.
  index.SetComment(3, "kept");
  EXPECT_EQ(index.Load(), 1);
  EXPECT_EQ(index.Get(3).comment, "kept");
  EXPECT_EQ(dir.Read("data/comm.dat.bad"), bad);
  // The damaged file is moved, not copied, so the next start finds no index and begins with an
  // empty one.
  EXPECT_FALSE(std::filesystem::exists("data/comm.dat"));
  // The player is not told: the trace is a level-0 line, nothing reaches warning_log.txt.
  EXPECT_TRUE(log.HasPrefix("セーブデータの一覧を読めません"));
  EXPECT_FALSE(std::filesystem::exists("warning_log.txt"));
  // A second damaged start keeps its own copy beside the first.
  dir.Write("data/comm.dat", bad + "2");
  EXPECT_EQ(index.Load(), 1);
  EXPECT_EQ(dir.Read("data/comm.dat.bad"), bad);
  EXPECT_EQ(dir.Read("data/comm.dat.bad2"), bad + "2");
  EXPECT_FALSE(std::filesystem::exists("warning_log.txt"));
}

TEST(SaveData, HostileIndexRecordsAreKeptOrDefaulted) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  // Index text without the packed header is read as well, so the records can be spelled out here.
  dir.Write("data/comm.dat",
            "#savedataindex -5 1 0 \"a\" \"b\" -1\n"
            "#savedataindex 100000 1 0 \"a\" \"b\" -1\n"
            "#other 7 1 1\n"
            "#savedataindex 8 \"x\" 0 12 \"c\"\n"
            "#savedataindex 9\n");
  zeltest::CapturedLog log;  // the parser logs the mistyped values
  CSaveDataIndex index;
  EXPECT_EQ(index.Load(), 0);
  // Every slot number is kept: it only names the slot's files.
  ASSERT_EQ(index.Entries().size(), 4u);
  // The count above has to come before these reads, since Get would insert a lost slot and hide
  // the loss. The four are -5, 100000, 8 and 9; the #other line is skipped for its tag name.
  EXPECT_EQ(index.Get(-5).comment, "b");
  EXPECT_EQ(index.Get(100000).resume, -1);
  // Slot 8 has text where the chapter belongs and a number where the date belongs. Each wrong
  // value falls back to its own default, while the comment beside them survives. Values cut off at
  // the end of a record, such as its resume, default the same way.
  EXPECT_EQ(index.Get(8).chapter, 0);
  EXPECT_EQ(index.Get(8).date, "");
  EXPECT_EQ(index.Get(8).comment, "c");
  EXPECT_EQ(index.Get(8).resume, 0);
  EXPECT_EQ(index.Get(9).comment, "");
  EXPECT_FALSE(index.Exists(7));
}

TEST(SaveData, CommentsCannotBreakTheIndex) {
  EXPECT_EQ(SanitizeSaveComment("plain"), "plain");
  // A plain quote would end the quoted string in the record, so it is replaced by the double-byte
  // closing quote 81 68.
  EXPECT_EQ(SanitizeSaveComment("say \"hi\""), "say \x81\x68hi\x81\x68");
  EXPECT_EQ(SanitizeSaveComment("ab\x82"), "ab");              // lone lead byte at the end
  // 82 A0 is a whole character and stays; the last 82 has no second byte and is dropped.
  EXPECT_EQ(SanitizeSaveComment("\x82\xA0\x82"), "\x82\xA0");
  EXPECT_EQ(SanitizeSaveComment("\x81\x68"), "\x81\x68");      // a double-byte character stays whole

  Game g;
  // Texts picked to upset the parser: one imitates a record, one ends in a lead byte that could
  // swallow the closing quote, and the others hold separators, quotes and a line break.
  const std::string comments[] = {"\"#savedataindex,5,1,1,\"x\",\"y\",0", "end\x82", "semi;colon \"q\"", "改行\nあり"};
  int slot = 1;
  for (const std::string& comment : comments) g.saves.SaveToSlot(slot++, comment, -1);
  CSaveDataIndex loaded;
  ASSERT_EQ(loaded.Load(), 0);
  ASSERT_EQ(loaded.Entries().size(), 4u);
  slot = 1;
  for (const std::string& comment : comments) {
    EXPECT_EQ(loaded.Get(slot).comment, SanitizeSaveComment(comment)) << slot;
    EXPECT_EQ(loaded.Get(slot).resume, -1) << slot;
    EXPECT_EQ(loaded.Get(slot).date, "05/03/02 09:05");
    ++slot;
  }
}

TEST(SaveData, SaveToSlotWritesEveryFile) {
  Game g;
  g.story.SetPosition(41);  // chapter 3
  g.story.SetFlag(2, 5);
  g.data.SetCGUnlocked(77);
  EXPECT_EQ(g.saves.SaveToSlot(4, "first", -1), 0);
  EXPECT_EQ(g.host.calls, (std::vector<std::string>{"resume 4", "timer"}));
  // The story record takes 848 bytes here and 808 in the First edition, as the quick-save test
  // checks.
  EXPECT_EQ(g.dir.Read("data/SaveData004.dat").size(), 848u);
  EXPECT_EQ(g.dir.Read("data/system.dat").size(), 259616u);
  const SaveDataEntry& e = g.index.Get(4);
  EXPECT_EQ(e.chapter, 3);
  EXPECT_EQ(e.comment, "first");
  EXPECT_EQ(e.date, "05/03/02 09:05");

  // A second save replaces the slot; without resume -1 no thumbnail and resume file are asked for.
  g.host.calls.clear();
  g.story.SetPosition(90);
  g.saves.SaveToSlot(4, "second", 0);
  EXPECT_EQ(g.host.calls, (std::vector<std::string>{"timer"}));
  CSaveDataIndex loaded;
  loaded.Load();
  EXPECT_EQ(loaded.Entries().size(), 1u);
  EXPECT_EQ(loaded.Get(4).comment, "second");
  EXPECT_EQ(loaded.Get(4).chapter, 8);
  EXPECT_EQ(loaded.Get(4).resume, 0);
  // The unlock was set before the first save and is read back from disk, so saving a slot stores
  // the system data too.
  CSystemData data;
  data.Load();
  EXPECT_TRUE(data.IsCGUnlocked(77));
}

// Slots outside 0..9999 stay in the index, and a file that holds them is written back as the writer
// writes it.
TEST(SaveData, AnySlotNumberIsSavedAndKept) {
  Game g;
  g.story.SetPosition(41);
  EXPECT_EQ(g.saves.SaveToSlot(-5, "minus", -1), 0);
  EXPECT_EQ(g.saves.SaveToSlot(12, "twelve", 0), 0);
  EXPECT_EQ(g.saves.SaveToSlot(10000, "big", 0), 0);
  // The sign counts towards the three-character width, so -5 becomes -05.
  EXPECT_TRUE(std::filesystem::exists("data/SaveData-05.dat"));
  EXPECT_TRUE(std::filesystem::exists("data/SaveData10000.dat"));
  const std::string written = g.dir.Read("data/comm.dat");
  CSaveDataIndex loaded;
  ASSERT_EQ(loaded.Load(), 0);
  ASSERT_EQ(loaded.Entries().size(), 3u);
  EXPECT_EQ(loaded.Get(-5).comment, "minus");
  EXPECT_EQ(loaded.Get(-5).resume, -1);
  EXPECT_EQ(loaded.Get(10000).comment, "big");
  ASSERT_EQ(loaded.Save(), 0);
  // Loading and saving again must give the same bytes, so record order and value formatting cannot
  // depend on how the entries came in.
  EXPECT_EQ(g.dir.Read("data/comm.dat"), written);
}

TEST(SaveData, LoadGameRestoresTheStoryAndStartsTheAdventure) {
  Game g;
  g.story.SetPosition(33);
  g.story.SetFlag(9, 1);
  g.saves.SaveToSlot(2, "resumable", -1);
  g.story.SetPosition(120);
  g.saves.SaveToSlot(3, "story only", 0);

  // Clears the position and flag, so the values checked next can only come from the slot's file.
  g.story.Reset();
  g.host.calls.clear();
  EXPECT_EQ(g.saves.LoadGame(2), 0);
  EXPECT_EQ(g.story.GetPosition(), 33);
  EXPECT_EQ(g.story.GetFlag(9), 1);
  EXPECT_EQ(g.saves.LoadGame(3), 0);
  EXPECT_EQ(g.story.GetPosition(), 120);
  // The resume value stored in the index picks the way in: -1 for slot 2 starts from the resume, 0
  // for slot 3 from the story alone.
  EXPECT_EQ(g.host.calls, (std::vector<std::string>{"start 2 resume", "start 3 story"}));

  // A slot whose story record is missing or damaged starts nothing and changes nothing.
  zeltest::CapturedLog log;
  g.host.calls.clear();
  EXPECT_EQ(g.saves.LoadGame(8), 1);
  g.dir.Write("data/SaveData003.dat", "short");
  EXPECT_EQ(g.saves.LoadGame(3), 1);
  EXPECT_TRUE(g.host.calls.empty());
  EXPECT_EQ(g.story.GetPosition(), 120);
  // The failed load must not look slot 8 up through Get, which would leave an empty entry in the
  // index.
  EXPECT_FALSE(g.index.Exists(8));
}

TEST(SaveData, QuickSaveAndQuickLoadPerEdition) {
  {
    Game g;
    EXPECT_FALSE(g.saves.HasQuickSave());
    g.story.SetPosition(61);
    g.saves.QuickSave("q1");
    g.story.SetPosition(62);
    g.saves.QuickSave("q2");  // always overwrites slot 999
    EXPECT_TRUE(g.saves.HasQuickSave());
    EXPECT_EQ(g.index.Entries().size(), 1u);
    EXPECT_EQ(g.index.Get(999).comment, "q2");
    g.story.SetPosition(0);
    g.saves.LoadQuickSave();
    EXPECT_EQ(g.story.GetPosition(), 62);
    // The notice comes before the work it announces, with 1 for saving and 2 for loading. A quick
    // save also asks for a resume, so loading it starts from there.
    EXPECT_EQ(g.host.calls, (std::vector<std::string>{"notice 1", "resume 999", "timer", "notice 1", "resume 999",
                                                      "timer", "notice 2", "start 999 resume"}));
    EXPECT_TRUE(std::filesystem::exists("data/SaveData999.dat"));
  }
  {
    // Declared before the Game so that the edition is in force while the Game is built, used and
    // destroyed. First shows no notices, but the other host calls stay the same.
    ScopedEdition first(EditionId::First);
    Game g;
    g.saves.QuickSave("q");
    g.saves.LoadQuickSave();
    EXPECT_EQ(g.host.calls, (std::vector<std::string>{"resume 999", "timer", "start 999 resume"}));
    EXPECT_EQ(g.dir.Read("data/SaveData999.dat").size(), 808u);
  }
}
