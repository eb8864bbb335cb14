#pragma once
// The state of the running story: the story flags the scripts set and test, and the story position (the
// number of the scenario last started). It decides which scene follows the adventure scene, the movie,
// the save check, the title's new game and the story chart, and records the unlocks of the way in the
// system data. Its record is what a save slot stores as data/SaveData%03d.dat:
//   offset 0 int32 reserved (0), offset 4 one int32 per story flag, then the int32 story position.
#include <array>
#include <cstdint>
#include <string>

namespace ZelGame {

class CSystemData;

// What the scene after a decision starts with: nothing, an adventure scene's scenario number, or a movie
// number. The scene manager turns it into the scene's input record.
struct StoryNextInput {
  enum Kind { kNone = 0, kAdventure = 1, kMovie = 2 };
  Kind kind = kNone;
  int number = 0;
};

class CStoryProgress {
 public:
  // The second edition's record: 210 flags, 848 bytes. The edition profile gives the flag count in use.
  static constexpr int kMaxFlags = 210;
  static constexpr int kMaxRecordSize = 8 + 4 * kMaxFlags;
  static constexpr int kChapterCount = 20;

  // Scene ids the second edition's decision reads and chooses (the first edition's are its own).
  enum SceneId { kAdventure = 1, kTitle = 3, kStoryChart = 10, kMovie = 12, kSaveCheck = 17 };

  CStoryProgress() { Clear(); }

  void Clear();  // every byte 0
  void Reset();  // every byte 0, then position -1

  // Story flags 0..count-1; any other index reads 0 and writes nothing.
  int GetFlag(int index) const;
  void SetFlag(int index, int value);
  int GetFlagCount() const;
  int GetPosition() const;
  void SetPosition(int position);

  // The system data the unlocks are written to (not owned; may stay null, then nothing is unlocked).
  void SetSystemData(CSystemData* data) { m_systemData = data; }

  // New game (entry 1) or a chosen story chart entry: reset, mark chart entry 0, and go to the entry's
  // start position (0 for an entry without one).
  void StartFromChartEntry(int entry);
  // Chooses the scene after the finished scene whose id `next` holds on entry (the adventure scene, the
  // title's new game, the story chart, the movie and the save check) and its input; true when it chose,
  // false (nothing changed) for any other id. A finished adventure scene whose position has no row in the
  // table leads to the title (logged).
  // Each edition decides by its own table; this is the second edition's.
  bool DecideNext(int& next, StoryNextInput& input);
  bool DecideNextSecondEdition(int& next, StoryNextInput& input);

  // Chapter of the position 0..19; thumbnail cell 1..19 of a chapter's first position, else -1.
  int GetChapterIndex() const;
  int GetThumbnailIndex() const;
  // The Shift-JIS title of chapter 0..19 (empty for any other index).
  void GetChapterTitle(int index, std::string& out) const;
  void GetCurrentChapterTitle(std::string& out) const;

  // The story record of a slot: data/SaveData%03d.dat. Save returns 0 when the file was written, 1 when not
  // (the record stays in memory). Load takes only a file of exactly the record's size whose position is a
  // scenario of the story; any other file, or none, changes nothing and returns 1 (logged).
  int Save(int slot) const;
  int Load(int slot);

  // True for the positions the decision after a scenario knows (the scenarios of the story).
  static bool IsScenarioPosition(int position);
  // Chapter of any position (0..19), by the second edition's chapter ranges, which both editions use.
  static int ChapterOfPosition(int position);

  // Size of the record in the running edition.
  static int RecordSize();
  const uint8_t* Data() const { return m_record.data(); }

 private:
  int PositionOffset() const;
  void DecideAfterScenario(int& next, StoryNextInput& input);
  void ClearChapterFlags();
  void Chart(int n);
  void Milestone(int n);
  void Page(int character, int page);

  std::array<uint8_t, kMaxRecordSize> m_record{};
  CSystemData* m_systemData = nullptr;
};

}  // namespace ZelGame
