/*
 * Checks how CStoryProgress stores the story's state and picks the scene that follows. Most tests
 * set a position and some flags, pass the finished scene in through DecideNext's first argument
 * and read the next one back from the same variable, with the scenario or movie in StoryNextInput.
 * Chapter ends also write chart flags, milestones and character pages to the attached CSystemData.
 * The captured log serves as a second result, because a position without a row is logged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Copies the bytes, because a cast of a byte pointer to int* could be misaligned and would break
// the aliasing rules.
int ReadInt(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Gives each progress its own default system data, so that what a decision unlocks can be read
// back from data and no case sees another's unlocks.
struct Story {
  CSystemData data;
  CStoryProgress story;
  Story() {
    data.SetDefaults();
    story.SetSystemData(&data);
  }
};

}  // namespace

// The record is one int, the flags, then the position as the last int. With 210 flags that makes 4
// + 4 * 210 + 4 = 848 bytes with the position at 844; with 200 flags, 808 and 804.
TEST(StoryProgress, RecordLayoutPerEdition) {
  {
    CStoryProgress s;
    EXPECT_EQ(CStoryProgress::RecordSize(), 848);
    EXPECT_EQ(s.GetFlagCount(), 210);
    for (int i = 0; i < 848; ++i) ASSERT_EQ(s.Data()[i], 0);
    s.SetFlag(0, 11);
    s.SetFlag(209, -7);
    s.SetFlag(210, 99);  // outside: nothing
    s.SetPosition(123);
    EXPECT_EQ(ReadInt(s.Data() + 0), 0);
    EXPECT_EQ(ReadInt(s.Data() + 4), 11);
    EXPECT_EQ(ReadInt(s.Data() + 4 + 4 * 209), -7);
    EXPECT_EQ(ReadInt(s.Data() + 844), 123);
    // Flag 210 would lie at 4 + 4 * 210 = 844, where the position is kept, so an unchecked read
    // would return 123.
    EXPECT_EQ(s.GetFlag(210), 0);
    EXPECT_EQ(s.GetFlag(-1), 0);
    s.Reset();
    // Reset differs from a new object: the position becomes -1, not 0.
    EXPECT_EQ(s.GetPosition(), -1);
    EXPECT_EQ(s.GetFlag(0), 0);
  }
  {
    ScopedEdition first(EditionId::First);
    CStoryProgress s;
    EXPECT_EQ(CStoryProgress::RecordSize(), 808);
    EXPECT_EQ(s.GetFlagCount(), 200);
    s.SetPosition(42);
    s.SetFlag(200, 5);
    EXPECT_EQ(ReadInt(s.Data() + 804), 42);
    EXPECT_EQ(s.GetFlag(200), 0);
  }
}

TEST(StoryProgress, ChartEntriesStartAtTheirPositions) {
  const std::pair<int, int> rows[] = {{1, 10},   {2, 30},   {3, 40},   {4, 50},   {5, 60},   {6, 70},  {9, 80},
                                      {10, 90},  {13, 200}, {14, 100}, {15, 110}, {18, 160}, {19, 170},
                                      {20, 120}, {21, 130}, {24, 180}, {25, 190}, {26, 140}, {27, 150},
                                      {7, 0},    {0, 0},    {28, 0},   {-3, 0}};
  // Entry order is not position order: 13 starts at 200, but 14 at 100. The last four rows have no
  // start of their own and fall back to 0, yet chart flag 0 is set for them too.
  for (const auto& [entry, position] : rows) {
    Story s;
    s.story.SetFlag(7, 3);
    s.story.StartFromChartEntry(entry);
    EXPECT_EQ(s.story.GetPosition(), position) << entry;
    EXPECT_EQ(s.story.GetFlag(7), 0) << entry;  // reset
    EXPECT_EQ(s.data.GetChapterFlag2(0), 1);
  }
  // New game: the title hands over, the first scenario is 10.
  Story s;
  s.story.StartFromChartEntry(1);
  int next = CStoryProgress::kTitle;
  StoryNextInput input;
  s.story.DecideNext(next, input);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(input.kind, StoryNextInput::kAdventure);
  EXPECT_EQ(input.number, 10);
}

TEST(StoryProgress, DecisionsAfterTheOtherScenes) {
  struct Case {
    int finished;
    int position;
    int next;
    StoryNextInput::Kind kind;
    int number;
  };
  // These scenes lead to the scenario at the current position and do not advance it. After a
  // movie, a position of -1 means that the story is over, so the title follows.
  const Case cases[] = {
      {CStoryProgress::kStoryChart, 80, 1, StoryNextInput::kAdventure, 80},
      {CStoryProgress::kSaveCheck, 40, 1, StoryNextInput::kAdventure, 40},
      {CStoryProgress::kMovie, 11, 1, StoryNextInput::kAdventure, 11},
      {CStoryProgress::kMovie, -1, 3, StoryNextInput::kNone, 0},
      {9, 11, 9, StoryNextInput::kMovie, 77},  // any other scene: nothing changes
  };
  for (const Case& c : cases) {
    Story s;
    s.story.SetPosition(c.position);
    int next = c.finished;
    // No other row expects a movie or 77, so the row for scene 9 can show that input is left
    // alone.
    StoryNextInput input{StoryNextInput::kMovie, 77};
    EXPECT_EQ(s.story.DecideNext(next, input), c.finished != 9);
    EXPECT_EQ(next, c.next) << c.finished;
    EXPECT_EQ(input.kind, c.kind) << c.finished;
    if (c.kind != StoryNextInput::kNone) {
      EXPECT_EQ(input.number, c.number) << c.finished;
    }
    EXPECT_EQ(s.story.GetPosition(), c.position);
  }
}

TEST(StoryProgress, DecisionsAfterAnAdventureScenario) {
  struct Case {
    int position;
    std::vector<std::pair<int, int>> flags;
    int next;
    StoryNextInput::Kind kind;
    int number;
    int positionAfter;
    std::vector<int> charts;      // story chart flags set
    std::vector<int> milestones;  // story milestone flags set
  };
  const auto adv = StoryNextInput::kAdventure;
  const auto movie = StoryNextInput::kMovie;
  const auto none = StoryNextInput::kNone;
  // Without a branch the position goes up by one, as from 0 to 1. A chapter end jumps to another
  // chapter's first scenario and opens its chart entry: 39 with flag 53 at 2 goes to 80 and entry
  // 9, with flag 53 at 1 to 40 and entry 3. Where the title (3) follows, the position stays.
  // Scenario 4 with flag 57 at 2 leaves -1, so that the title comes after its movie.
  const Case cases[] = {
      {0, {}, 1, adv, 1, 1, {}, {}},
      {1, {}, 12, movie, 0, 2, {}, {}},
      {3, {}, 1, adv, 4, 4, {}, {}},
      {4, {{57, 1}}, 3, none, 0, 4, {}, {}},
      {4, {{57, 2}}, 12, movie, 1, -1, {}, {}},
      {5, {}, 17, none, 0, 10, {1}, {0}},
      {10, {}, 12, movie, 0, 11, {}, {}},
      {14, {}, 1, adv, 15, 15, {}, {}},
      {15, {{99, 1}}, 3, none, 0, 15, {}, {}},
      {15, {}, 1, adv, 16, 16, {}, {}},
      {125, {{99, 0}}, 1, adv, 126, 126, {}, {}},
      {18, {}, 3, none, 0, 18, {}, {}},
      {39, {{53, 2}}, 17, none, 0, 80, {9}, {2}},
      {39, {{53, 1}}, 17, none, 0, 40, {3}, {2}},
      {48, {{52, 2}}, 17, none, 0, 100, {14}, {3}},
      {48, {}, 17, none, 0, 50, {4}, {3}},
      {58, {{54, 2}}, 17, none, 0, 120, {20}, {4}},
      {58, {}, 17, none, 0, 60, {5}, {4}},
      {63, {{60, 1}}, 17, none, 0, 140, {26}, {}},
      {63, {}, 1, adv, 64, 64, {}, {}},
      {69, {}, 17, none, 0, 70, {6}, {5}},
      {78, {{1, 1}}, 3, none, 0, 78, {8}, {6, 8}},
      {78, {{1, 2}}, 3, none, 0, 78, {7}, {6, 7}},
      {87, {}, 17, none, 0, 90, {10}, {9}},
      {98, {{4, 3}}, 3, none, 0, 98, {12, 13}, {10, 12}},
      {98, {{4, 4}}, 3, none, 0, 98, {11}, {10, 11}},
      {101, {{56, 1}}, 17, none, 0, 160, {18}, {}},
      {101, {}, 1, adv, 102, 102, {}, {}},
      {107, {}, 17, none, 0, 110, {15}, {14}},
      {118, {{2, 1}}, 3, none, 0, 118, {17}, {15, 17}},
      {118, {{2, 2}}, 3, none, 0, 118, {16}, {15, 16}},
      {122, {{61, 1}}, 17, none, 0, 180, {24}, {}},
      {122, {}, 1, adv, 123, 123, {}, {}},
      {126, {}, 17, none, 0, 130, {21}, {20}},
      {137, {{3, 3}}, 3, none, 0, 137, {23}, {21, 23}},
      {137, {{3, 4}}, 3, none, 0, 137, {22}, {21, 22}},
      {144, {}, 17, none, 0, 150, {27}, {26}},
      {154, {}, 3, none, 0, 154, {}, {27}},
      {163, {}, 17, none, 0, 170, {19}, {18}},
      {173, {}, 3, none, 0, 173, {}, {19}},
      {185, {}, 17, none, 0, 190, {25}, {24}},
      {195, {}, 3, none, 0, 195, {}, {25}},
      {203, {}, 1, adv, 204, 204, {}, {}},
      {204, {}, 3, none, 0, 204, {}, {13}},
  };
  for (const Case& c : cases) {
    Story s;
    // Set directly, because StartFromChartEntry would set chart flag 0 and add a 0 to the charts
    // collected below.
    s.story.SetPosition(c.position);
    for (const auto& [flag, value] : c.flags) s.story.SetFlag(flag, value);
    int next = CStoryProgress::kAdventure;
    StoryNextInput input;
    s.story.DecideNext(next, input);
    const std::string what = "after scenario " + std::to_string(c.position);
    EXPECT_EQ(next, c.next) << what;
    EXPECT_EQ(input.kind, c.kind) << what;
    if (c.kind != none) {
      EXPECT_EQ(input.number, c.number) << what;
    }
    EXPECT_EQ(s.story.GetPosition(), c.positionAfter) << what;
    std::vector<int> charts, milestones;
    for (int i = 0; i < 64; ++i) {
      if (s.data.GetChapterFlag2(i)) charts.push_back(i);
      if (s.data.GetChapterFlag(i)) milestones.push_back(i);
    }
    EXPECT_EQ(charts, c.charts) << what;
    EXPECT_EQ(milestones, c.milestones) << what;
  }
}

TEST(StoryProgress, ChapterEndsClearFlagsOneToFourAndUnlockPages) {
  Story s;
  s.story.SetPosition(5);
  // All ten flags start at 9, so flags 0 and 5 show whether the cleared range 1 to 4 is off by one
  // at either end.
  for (int i = 0; i < 10; ++i) s.story.SetFlag(i, 9);
  int next = 1;
  StoryNextInput input;
  s.story.DecideNext(next, input);
  EXPECT_EQ(s.story.GetFlag(0), 9);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.story.GetFlag(i), 0);
  EXPECT_EQ(s.story.GetFlag(5), 9);
  std::set<std::pair<int, int>> pages;
  for (int c = 0; c < 64; ++c)
    for (int p = 0; p < 8; ++p)
      if (s.data.IsCharaPageUnlocked(c, p)) pages.insert({c, p});
  const std::set<std::pair<int, int>> expected = {{0, 0},  {1, 0},  {2, 0},  {5, 0},  {6, 0},  {9, 0}, {10, 0},
                                                  {11, 0}, {18, 0}, {19, 0}, {20, 0}, {25, 0}, {21, 0}};
  EXPECT_EQ(pages, expected);

  // Scenario 48's branch unlocks two pages of one character.
  Story t;
  t.story.SetPosition(48);
  // The first decision overwrote next, so it has to name the adventure scene again.
  next = 1;
  t.story.DecideNext(next, input);
  EXPECT_TRUE(t.data.IsCharaPageUnlocked(20, 2));
  EXPECT_TRUE(t.data.IsCharaPageUnlocked(20, 3));
  EXPECT_TRUE(t.data.IsCharaPageUnlocked(30, 0));
}

// Follows every way through the story, from every chart entry with every value of the flags the
// decisions test: every position reached has a row (nothing is logged) and every way ends at the title.
TEST(StoryProgress, EveryReachablePositionHasARow) {
  const std::vector<std::pair<int, int>> flagSets = {{0, 0},  {57, 1}, {99, 1}, {53, 2}, {52, 2}, {54, 2}, {60, 1},
                                                     {1, 2},  {4, 4},  {56, 1}, {2, 2},  {61, 1}, {3, 4}};
  zeltest::CapturedLog log;
  std::set<int> reached;
  for (int entry = 0; entry <= 28; ++entry)
    for (const auto& [flag, value] : flagSets) {
      Story s;
      s.story.StartFromChartEntry(entry);
      int next = CStoryProgress::kStoryChart;
      StoryNextInput input;
      int steps = 0;
      // The step limit stops a way that runs in a circle; next is then not the title, and the
      // check after the loop fails.
      while (next != CStoryProgress::kTitle && steps++ < 1000) {
        if (next == CStoryProgress::kAdventure) {
          reached.insert(s.story.GetPosition());
          // Set again before each scenario's decision, because a chapter end clears flags 1 to 4
          // and a value set once would be lost.
          s.story.SetFlag(flag, value);  // the scenario sets the flags
        }
        s.story.DecideNext(next, input);
        ASSERT_TRUE(next == 1 || next == 3 || next == 12 || next == 17) << next;
        if (next == 1) {
          ASSERT_EQ(input.kind, StoryNextInput::kAdventure);
          ASSERT_EQ(input.number, s.story.GetPosition());
        }
      }
      EXPECT_EQ(next, CStoryProgress::kTitle) << "entry " << entry;
    }
  // front() is not called on an empty list: googletest evaluates the streamed message only when
  // the check fails, and then a line exists.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front().message;
  EXPECT_TRUE(reached.count(0) && reached.count(4) && reached.count(204) && reached.count(195));
}

TEST(StoryProgress, PositionWithoutARowGoesToTheTitle) {
  zeltest::CapturedLog log;
  // 19 and 25 are gaps between chapters. Each of the six positions logs one line, hence the count
  // at the end.
  for (int position : {19, 25, 209, 500, -1, -100000}) {
    Story s;
    s.story.SetPosition(position);
    int next = 1;
    StoryNextInput input{StoryNextInput::kAdventure, 5};
    s.story.DecideNext(next, input);
    EXPECT_EQ(next, 3) << position;
    EXPECT_EQ(input.kind, StoryNextInput::kNone);
  }
  EXPECT_EQ(log.lines.size(), 6u);
}

TEST(StoryProgress, ChapterAndThumbnailOfThePosition) {
  // The chapter is the position's tens, but 20 to 39 are all chapter 2, so from 30 on one is taken
  // off: 155 / 10 - 1 = 14.
  const std::pair<int, int> chapters[] = {{-1, 0}, {0, 0},  {9, 0},   {10, 1},   {19, 1},   {20, 2},  {25, 2},
                                          {30, 2}, {39, 2}, {40, 3},  {49, 3},   {50, 4},   {155, 14}, {200, 19},
                                          {209, 19}, {210, 0}, {999, 0}};
  // A chapter's first scenario has a picture and the ones after it have none: 30 gives 2, 31 gives
  // -1. 20 gives -1 although it belongs to chapter 2.
  const std::pair<int, int> thumbnails[] = {{10, 1},  {30, 2},  {40, 3},  {50, 4},  {100, 9},  {200, 19}, {0, -1},
                                            {15, -1}, {20, -1}, {31, -1}, {210, -1}, {-1, -1}};
  CStoryProgress s;
  for (const auto& [position, chapter] : chapters) {
    s.SetPosition(position);
    EXPECT_EQ(s.GetChapterIndex(), chapter) << position;
  }
  for (const auto& [position, cell] : thumbnails) {
    s.SetPosition(position);
    EXPECT_EQ(s.GetThumbnailIndex(), cell) << position;
  }
  std::string title, current;
  for (int i = 0; i < 20; ++i) {
    s.GetChapterTitle(i, title);
    EXPECT_FALSE(title.empty()) << i;
  }
  // title still holds chapter 19's text, so this shows that an index past the end empties the
  // string.
  s.GetChapterTitle(20, title);
  EXPECT_TRUE(title.empty());
  s.SetPosition(41);
  s.GetCurrentChapterTitle(current);
  s.GetChapterTitle(3, title);
  EXPECT_EQ(current, title);
  EXPECT_EQ(title.substr(0, 4), "\x82\x4F\x82\x52");  // "０３"
}

TEST(StoryProgress, SlotRecordsRoundTripAndDamagedOnesAreRefused) {
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  CStoryProgress saved;
  saved.SetFlag(3, 4);
  saved.SetFlag(209, 1);
  saved.SetPosition(87);
  ASSERT_EQ(saved.Save(12), 0);
  const std::string file = dir.Read("data/SaveData012.dat");
  ASSERT_EQ(file.size(), 848u);
  // The slot file is the record byte for byte, so a change to the record's layout changes the save
  // format.
  EXPECT_EQ(file, std::string(reinterpret_cast<const char*>(saved.Data()), 848));

  CStoryProgress loaded;
  EXPECT_EQ(loaded.Load(12), 0);
  EXPECT_EQ(loaded.GetPosition(), 87);
  EXPECT_EQ(loaded.GetFlag(209), 1);

  zeltest::CapturedLog log;
  // One byte short, one byte long and empty. The 0x01 fill would give a position other than 87 if
  // any of it were copied before the size check.
  for (size_t size : {847u, 849u, 0u}) {
    dir.Write("data/SaveData013.dat", std::string(size, '\x01'));
    EXPECT_EQ(loaded.Load(13), 1) << size;
    EXPECT_EQ(loaded.GetPosition(), 87) << size;  // unchanged
  }
  EXPECT_EQ(loaded.Load(14), 1);  // missing
  EXPECT_EQ(loaded.GetPosition(), 87);

  // A record of the right size whose position is no scenario of the story.
  for (int position : {19, -1, 210, 1 << 30}) {
    // Saved through the class, so the size is right and the position alone is the reason for the
    // refusal.
    CStoryProgress foreign;
    foreign.SetPosition(position);
    foreign.Save(15);
    EXPECT_EQ(loaded.Load(15), 1) << position;
    EXPECT_EQ(loaded.GetPosition(), 87);
  }
}

TEST(StoryProgress, ScenarioPositionsAreTheRowsOfTheDecision) {
  zeltest::CapturedLog log;
  // Both must agree on which positions exist, or one that IsScenarioPosition accepts would be
  // logged and sent to the title by DecideNext.
  for (int p = -5; p < 260; ++p) {
    // No system data is attached, so DecideNext must manage without it even at a chapter end such
    // as 5.
    CStoryProgress s;
    s.SetPosition(p);
    int next = 1;
    StoryNextInput input;
    s.DecideNext(next, input);
    EXPECT_EQ(CStoryProgress::IsScenarioPosition(p), log.lines.empty()) << p;
    log.lines.clear();
  }
}
