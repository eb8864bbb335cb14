/*
 * Decides which scene follows the one that just ended, and keeps the player's place in the story.
 * Position and flags live in one raw byte record, which Save writes and Load replaces as a whole.
 * DecideNext goes through a table of functions chosen by edition; in the second edition a finished
 * scenario leads to DecideAfterScenario, which moves the position, sets the next scene and its
 * input, and unlocks entries in the system data. The position is moved before a movie or save
 * scene runs, so the scene after it simply resumes from the record.
 */
#include "shell/ZelStoryProgress.h"

#include <cstring>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "edition1/ZelStoryFlowFirstEdition.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\shell\\ZelStoryProgress";

// Chapter titles: the episode number in full-width digits, a blank and the episode's name.
const char* const kChapterTitles[CStoryProgress::kChapterCount] = {
    "００ プロローグ", "０１ 始まりの朝", "０２ 遠い約束",   "０３ 雨の街",     "０４ 影の行方",
    "０５ 二人の道",   "０６ 夜明け前",   "０７ 赤い月",     "０８ 忘れた歌",   "０９ 静かな森",
    "１０ 迷い子",     "１１ 鏡の向こう", "１２ 風の記憶",   "１３ 灯火",       "１４ 古い手紙",
    "１５ 星の降る夜", "１６ 境界線",     "１７ 帰る場所",   "１８ 最後の扉",   "１９ エピローグ",
};

// Positions after which the next scenario simply follows (p -> p + 1).
struct Range {
  // Both ends are inclusive.
  int first, last;
};
// A position listed here or among the opening movie rows is handled before the switch in
// DecideAfterScenario, so a case for it there would not be reached. Example: 2 goes to 3, 3 goes
// to 4, and 4 is left to the switch.
const Range kNextScenarioRows[] = {
    {0, 0},     {2, 3},     {11, 14},   {16, 16},   {31, 38},   {41, 47},   {51, 57},   {61, 62},
    {64, 66},   {68, 68},   {70, 77},   {81, 85},   {90, 97},   {102, 106}, {111, 117}, {121, 121},
    {123, 124}, {131, 136}, {140, 143}, {150, 153}, {160, 162}, {170, 172}, {180, 184}, {190, 194},
    {200, 203},
};
// Positions after which the opening movie (movie 0) plays.
const int kOpeningMovieRows[] = {1, 10, 30, 40, 50, 60, 80, 100, 110, 120, 130};

bool IsNextScenarioRow(int p) {
  for (const Range& r : kNextScenarioRows)
    if (p >= r.first && p <= r.last) return true;
  return false;
}

bool IsOpeningMovieRow(int p) {
  for (int row : kOpeningMovieRows)
    if (p == row) return true;
  return false;
}

// Positions with a row of their own in the decision after a scenario.
const int kSpecialRows[] = {4,   5,   15,  17,  18,  39,  48,  58,  63,  67,  69,  78,  86,  87,  98,
                            101, 107, 118, 122, 125, 126, 137, 144, 154, 163, 173, 185, 195, 204};

// Load uses this to refuse a save record. A new case in DecideAfterScenario therefore also needs
// its position in kSpecialRows, or saves standing on it are rejected. The idle position -1 is not
// accepted either.
bool IsScenarioPositionSecondEdition(int p) {
  if (IsNextScenarioRow(p) || IsOpeningMovieRow(p)) return true;
  for (int row : kSpecialRows)
    if (p == row) return true;
  return false;
}

// Wraps the member function in a plain function so that both editions fit the same pointer type in
// StoryFlowRules.
bool DecideSecondEdition(CStoryProgress& story, int& next, StoryNextInput& input) {
  return story.DecideNextSecondEdition(next, input);
}

// The range check keeps a bad index from reading past the title table.
void ChapterTitleSecondEdition(int index, std::string& out) {
  out = index >= 0 && index < CStoryProgress::kChapterCount ? kChapterTitles[index] : "";
}

// Only the listed starting positions have a picture: 10 gives 1, 30 gives 2, 200 gives 19. Others,
// such as 20 or 45, give -1.
int ThumbnailIndexSecondEdition(int p) {
  if (p == 10) return 1;
  if (p >= 30 && p <= 200 && p % 10 == 0) return p / 10 - 1;
  return -1;
}

// The parts of the story flow that each edition has in a form of its own.
struct StoryFlowRules {
  bool (*decide)(CStoryProgress& story, int& next, StoryNextInput& input);
  bool (*isScenarioPosition)(int position);
  void (*chapterTitle)(int index, std::string& out);
  int (*thumbnailIndex)(int position);
};

const StoryFlowRules kSecondEditionFlow = {
    .decide = &DecideSecondEdition,
    .isScenarioPosition = &IsScenarioPositionSecondEdition,
    .chapterTitle = &ChapterTitleSecondEdition,
    .thumbnailIndex = &ThumbnailIndexSecondEdition,
};
const StoryFlowRules kFirstEditionFlow = {
    .decide = &StoryFlowFirstEdition::DecideNext,
    .isScenarioPosition = &StoryFlowFirstEdition::IsScenarioPosition,
    .chapterTitle = &StoryFlowFirstEdition::GetChapterTitle,
    .thumbnailIndex = &StoryFlowFirstEdition::GetThumbnailIndex,
};

// An edition other than the first gets the second edition's rules.
const StoryFlowRules& StoryFlowOfEdition() {
  return ZelSDK::Edition().id == ZelSDK::EditionId::First ? kFirstEditionFlow : kSecondEditionFlow;
}

}  // namespace

bool CStoryProgress::IsScenarioPosition(int p) { return StoryFlowOfEdition().isScenarioPosition(p); }

// The record is four leading bytes, four bytes per flag and four for the position: 100 flags make
// 408 bytes. A flag count outside 1..kMaxFlags falls back to kMaxFlags, which keeps the size
// within that limit.
int CStoryProgress::RecordSize() {
  const int flags = ZelSDK::Edition().storyFlagCount;
  return 8 + 4 * (flags > 0 && flags <= kMaxFlags ? flags : kMaxFlags);
}

// The position is the last field, so its offset depends on the edition's flag count: 404 with 100
// flags.
int CStoryProgress::PositionOffset() const { return RecordSize() - 4; }

void CStoryProgress::Clear() { m_record.fill(0); }

// Clear alone would leave position 0, which is a real scenario. The -1 marks that no story is
// under way, and DecideNext sends a movie ended in that state to the title.
void CStoryProgress::Reset() {
  Clear();
  SetPosition(-1);
}

int CStoryProgress::GetFlagCount() const { return (RecordSize() - 8) / 4; }

// Flag 2 occupies bytes 12 to 15. memcpy avoids alignment and aliasing trouble with the byte
// array, and a flag outside the edition's range reads as 0.
int CStoryProgress::GetFlag(int index) const {
  if (index < 0 || index >= GetFlagCount()) return 0;
  int32_t value;
  std::memcpy(&value, &m_record[4 + 4 * index], sizeof value);
  return value;
}

void CStoryProgress::SetFlag(int index, int value) {
  // The position lies directly behind the last flag, so without this check an index equal to the
  // flag count would overwrite it.
  if (index < 0 || index >= GetFlagCount()) return;
  const int32_t v = value;
  std::memcpy(&m_record[4 + 4 * index], &v, sizeof v);
}

int CStoryProgress::GetPosition() const {
  int32_t value;
  std::memcpy(&value, &m_record[PositionOffset()], sizeof value);
  return value;
}

void CStoryProgress::SetPosition(int position) {
  const int32_t v = position;
  std::memcpy(&m_record[PositionOffset()], &v, sizeof v);
}

// Flags 1 to 4 are counters that decide how some chapters end. Code that tests one must do so
// before calling this; the other flags, such as the branch flags 52 to 54, survive.
void CStoryProgress::ClearChapterFlags() {
  for (int i = 1; i <= 4; ++i) SetFlag(i, 0);
}

// Like Milestone and Page, this does nothing when no system data is attached; the story then runs
// on without unlocking anything.
void CStoryProgress::Chart(int n) {
  if (m_systemData) m_systemData->SetChapterFlag2(n);
}

void CStoryProgress::Milestone(int n) {
  if (m_systemData) m_systemData->SetChapterFlag(n);
}

void CStoryProgress::Page(int character, int page) {
  if (m_systemData) m_systemData->SetCharaPageUnlocked(character, page);
}

// Starts with cleared flags, so earlier choices do not carry over. Entry 9 starts at 80, the same
// position DecideAfterScenario stores next to Chart(9); an entry not in the table, such as 7,
// starts at 0.
void CStoryProgress::StartFromChartEntry(int entry) {
  static const int kStart[][2] = {{1, 10},  {2, 30},   {3, 40},   {4, 50},   {5, 60},   {6, 70},   {9, 80},
                                  {10, 90}, {13, 200}, {14, 100}, {15, 110}, {18, 160}, {19, 170}, {20, 120},
                                  {21, 130}, {24, 180}, {25, 190}, {26, 140}, {27, 150}};
  Reset();
  Chart(0);
  int position = 0;
  for (const auto& row : kStart)
    if (row[0] == entry) position = row[1];
  SetPosition(position);
}

bool CStoryProgress::DecideNext(int& next, StoryNextInput& input) {
  return StoryFlowOfEdition().decide(*this, next, input);
}

// On entry next holds the scene that has ended, on return the one to start. For an unknown scene
// the result is false and both arguments stay as they were.
bool CStoryProgress::DecideNextSecondEdition(int& next, StoryNextInput& input) {
  const int p = GetPosition();
  switch (next) {
    case kTitle:
    case kStoryChart:
    case kSaveCheck:
      // These scenes leave the position alone, so the scenario starts exactly where the record
      // stands.
      next = kAdventure;
      input = {StoryNextInput::kAdventure, p};
      return true;
    case kMovie:
      // A negative position comes from Reset or from the preview movie after position 4.
      if (p < 0) {
        next = kTitle;
        input = {};
      } else {
        // The position was already moved when the movie was chosen: after scenario 1 it is 2, and
        // the movie leads into scenario 2.
        next = kAdventure;
        input = {StoryNextInput::kAdventure, p};
      }
      return true;
    case kAdventure:
      DecideAfterScenario(next, input);
      return true;
    default:
      return false;
  }
}

// p is read once, before the helpers below change the position, so each case works from the
// scenario that just ended. The helpers only fill in the result and the position; a case may go on
// to unlock entries after calling one.
void CStoryProgress::DecideAfterScenario(int& next, StoryNextInput& input) {
  const int p = GetPosition();
  auto nextScenario = [&] {
    next = kAdventure;
    input = {StoryNextInput::kAdventure, p + 1};
    SetPosition(p + 1);
  };
  auto movie = [&](int number, int position) {
    next = kMovie;
    input = {StoryNextInput::kMovie, number};
    SetPosition(position);
  };
  // The new position is stored before the save scene opens, so a record saved there continues with
  // the next chapter.
  auto saveCheck = [&](int position) {
    next = kSaveCheck;
    input = {};
    SetPosition(position);
  };
  // Leaves the position in the record untouched.
  auto title = [&] {
    next = kTitle;
    input = {};
  };
  auto pages = [&](std::initializer_list<std::pair<int, int>> list) {
    for (const auto& [c, b] : list) Page(c, b);
  };

  if (IsNextScenarioRow(p)) return nextScenario();
  if (IsOpeningMovieRow(p)) return movie(0, p + 1);

  switch (p) {
    case 4:
      if (GetFlag(57) == 1) return title();
      return movie(1, -1);  // the preview; the movie then leads to the title
    case 5:
      ClearChapterFlags();
      Chart(1);
      Milestone(0);
      pages({{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 0}, {9, 0}, {10, 0}, {11, 0}, {18, 0}, {19, 0}, {20, 0},
             {25, 0}, {21, 0}});
      return saveCheck(10);
    case 15:
    case 17:
    case 67:
    case 86:
    case 125:
      // The shared rule for five positions: flag 99 ends at the title, otherwise 15 goes to 16, 67
      // to 68 and so on.
      if (GetFlag(99) == 1) return title();
      return nextScenario();
    case 18:
      return title();
    case 39: {
      // Flag 53 picks the route: 2 unlocks entry 9 and continues at 80, any other value unlocks
      // entry 3 and continues at 40. Cases 48 and 58 work the same way with flags 52 and 54.
      const bool branch = GetFlag(53) == 2;
      Chart(branch ? 9 : 3);
      saveCheck(branch ? 80 : 40);
      ClearChapterFlags();
      Milestone(2);
      pages({{4, 0}, {12, 0}, {13, 0}, {33, 0}, {34, 0}});
      return;
    }
    case 48: {
      const bool branch = GetFlag(52) == 2;
      Chart(branch ? 14 : 4);
      saveCheck(branch ? 100 : 50);
      ClearChapterFlags();
      Milestone(3);
      pages({{7, 0}, {8, 0}, {20, 2}, {20, 3}, {27, 0}, {28, 0}, {30, 0}});
      return;
    }
    case 58: {
      const bool branch = GetFlag(54) == 2;
      Chart(branch ? 20 : 5);
      saveCheck(branch ? 120 : 60);
      ClearChapterFlags();
      Milestone(4);
      pages({{14, 0}, {7, 1}, {35, 0}});
      return;
    }
    case 63:
      // An optional jump: flag 60 at 1 leads to 140, otherwise the story goes on at 64. Cases 101
      // and 122 follow the same pattern.
      if (GetFlag(60) != 1) return nextScenario();
      Chart(26);
      return saveCheck(140);
    case 69:
      saveCheck(70);
      ClearChapterFlags();
      Chart(6);
      Milestone(5);
      pages({{1, 1}, {26, 0}});
      return;
    case 78:
      // The ending depends on flag 1, which ClearChapterFlags resets below, so this test has to
      // come first. A value of 1 unlocks 8, a value of 2 unlocks 7.
      if (GetFlag(1) < 2) {
        Chart(8);
        Milestone(8);
      } else {
        Chart(7);
        Milestone(7);
      }
      title();
      ClearChapterFlags();
      Milestone(6);
      pages({{5, 1}, {29, 0}, {30, 1}});
      return;
    case 87:
      Chart(10);
      saveCheck(90);
      ClearChapterFlags();
      Milestone(9);
      pages({{15, 0}, {16, 0}, {17, 0}, {36, 0}, {37, 0}, {38, 0}});
      return;
    case 98:
      // Below 4 this unlocks two chart entries; entry 13 is one StartFromChartEntry can open, at
      // position 200.
      if (GetFlag(4) < 4) {
        Milestone(12);
        Chart(12);
        Chart(13);
      } else {
        Milestone(11);
        Chart(11);
      }
      title();
      ClearChapterFlags();
      Milestone(10);
      pages({{4, 1}, {15, 1}});
      return;
    case 101:
      if (GetFlag(56) != 1) return nextScenario();
      Chart(18);
      return saveCheck(160);
    case 107:
      saveCheck(110);
      ClearChapterFlags();
      Chart(15);
      Milestone(14);
      Page(32, 0);
      return;
    case 118:
      if (GetFlag(2) < 2) {
        Milestone(17);
        Chart(17);
      } else {
        Milestone(16);
        Chart(16);
      }
      title();
      ClearChapterFlags();
      Milestone(15);
      pages({{2, 1}, {10, 1}, {23, 0}});
      return;
    case 122:
      if (GetFlag(61) != 1) return nextScenario();
      Chart(24);
      return saveCheck(180);
    case 126:
      Chart(21);
      Milestone(20);
      saveCheck(130);
      ClearChapterFlags();
      return;
    case 137:
      // The limit here is 4 as in case 98, not 2 as in cases 78 and 118: a flag 3 of 3 still
      // unlocks 23.
      if (GetFlag(3) < 4) {
        Milestone(23);
        Chart(23);
      } else {
        Milestone(22);
        Chart(22);
      }
      title();
      ClearChapterFlags();
      Milestone(21);
      return;
    case 144:
      saveCheck(150);
      ClearChapterFlags();
      Milestone(26);
      Chart(27);
      return;
    case 154:
      title();
      ClearChapterFlags();
      Milestone(27);
      return;
    case 163:
      saveCheck(170);
      ClearChapterFlags();
      Milestone(18);
      Chart(19);
      return;
    case 173:
      title();
      ClearChapterFlags();
      Milestone(19);
      return;
    case 185:
      saveCheck(190);
      ClearChapterFlags();
      Milestone(24);
      Chart(25);
      return;
    case 195:
      title();
      ClearChapterFlags();
      Milestone(25);
      pages({{9, 1}, {13, 1}, {19, 1}, {31, 0}});
      return;
    case 204:
      title();
      ClearChapterFlags();
      Milestone(13);
      return;
    default:
      // A position no scenario leads to (a damaged or foreign save record): back to the title rather
      // than into a scenario that does not exist.
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シナリオ番号が不正です %d", p);
      return title();
  }
}

int CStoryProgress::GetChapterIndex() const { return ChapterOfPosition(GetPosition()); }

int CStoryProgress::ChapterOfPosition(int p) {
  if (p < 10 || p >= 210) return 0;
  if (p < 20) return 1;
  if (p < 40) return 2;
  return p / 10 - 1;
}

int CStoryProgress::GetThumbnailIndex() const { return StoryFlowOfEdition().thumbnailIndex(GetPosition()); }

void CStoryProgress::GetChapterTitle(int index, std::string& out) const {
  StoryFlowOfEdition().chapterTitle(index, out);
}

void CStoryProgress::GetCurrentChapterTitle(std::string& out) const { GetChapterTitle(GetChapterIndex(), out); }

// Writes the edition's record size, not the whole array, because Load demands exactly that length.
// Any write error becomes 1.
int CStoryProgress::Save(int slot) const {
  return ZelSDK::WriteWholeFile(MakeSaveDataPath(slot), m_record.data(), RecordSize()) == 0 ? 0 : 1;
}

// Reads into a separate buffer and copies it over only after both checks, so a failed load leaves
// the current progress intact.
int CStoryProgress::Load(int slot) {
  const std::string path = MakeSaveDataPath(slot);
  ZelSDK::CFileRead file;
  if (file.Open(path) != 0) return 1;  // the reader has logged it
  const int size = RecordSize();
  const int fileSize = file.GetSize();
  std::vector<uint8_t> buffer(static_cast<size_t>(size));
  // A file of the wrong size is not read at all; the check after Close then rejects it, so the
  // file is closed on that path too.
  const int read = fileSize == size ? file.Read(buffer.data(), size) : 0;
  file.Close();
  if (fileSize != size || read != size) {
    // A record of another size would mix the old record's tail with the file's head.
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "セーブデータのサイズが不正です %d %d %s",
                       fileSize, size, path.c_str());
    return 1;
  }
  // The position is taken from the last four bytes, matching PositionOffset, while the record in
  // use still holds the old progress.
  int32_t position;
  std::memcpy(&position, &buffer[size - 4], sizeof position);
  if (!IsScenarioPosition(position)) {
    // The game would start a scenario that does not exist.
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "セーブデータのシナリオ番号が不正です %d %s",
                       position, path.c_str());
    return 1;
  }
  std::memcpy(m_record.data(), buffer.data(), buffer.size());
  return 0;
}

}  // namespace ZelGame
