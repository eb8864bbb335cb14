#pragma once
// Save slots. The save-slot index lists the slots that exist (data/comm.dat, a packed tagged data file of
// "savedataindex" records: slot, chapter, protect, date, comment, resume). Each slot has its story record
// data/SaveData%03d.dat and, when it was saved from inside the adventure scene, a thumbnail
// data/thumb%03d.dat (an 84x63 24-bit BMP) and a resume file data/resume%03d.dat (the scene's own saved
// sections). Slot 999 is the quick save.
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ZelGame {

class CStoryProgress;
class CSystemData;

constexpr int kQuickSaveSlot = 999;

// "data/SaveData%03d.dat", "data/thumb%03d.dat", "data/resume%03d.dat" with the slot number.
std::string MakeSaveDataPath(int slot);
std::string MakeThumbnailPath(int slot);
std::string MakeResumePath(int slot);

struct SaveDataEntry {
  int chapter = 0;   // chapter index 0..19 of the story position when saved
  int protect = 0;   // protect flag of the save and load scenes
  std::string date;  // "%02d/%02d/%02d %02d:%02d": year mod 100, month, day, hour, minute
  std::string comment;
  int resume = 0;    // -1 when the slot has a resume file and a thumbnail
};

class CSaveDataIndex {
 public:
  static constexpr const char* kPath = "data/comm.dat";

  // 0, or 1 when data/comm.dat exists but cannot be read or parsed: then the index keeps what it held and
  // the damaged file is kept aside as data/comm.dat.bad (or .bad2, .bad3, ... when an older one is there),
  // so that a later Save cannot destroy it. Every record's slot number is kept, whatever its value.
  int Load();
  // Writes every slot in ascending order, packed. 0 written, 1 failure.
  int Save() const;

  bool Exists(int slot) const { return m_entries.count(slot) != 0; }
  // The slot's entry; an empty entry is inserted when the slot is absent.
  SaveDataEntry& Get(int slot) { return m_entries[slot]; }
  void Erase(int slot) { m_entries.erase(slot); }
  void SetChapter(int slot, int chapter) { m_entries[slot].chapter = chapter; }
  void SetProtect(int slot, int protect) { m_entries[slot].protect = protect; }
  void SetDate(int slot, const std::string& date) { m_entries[slot].date = date; }
  void SetComment(int slot, const std::string& comment) { m_entries[slot].comment = comment; }
  void SetResume(int slot, int resume) { m_entries[slot].resume = resume; }

  const std::map<int, SaveDataEntry>& Entries() const { return m_entries; }
  void Clear() { m_entries.clear(); }

 private:
  std::map<int, SaveDataEntry> m_entries;
};

// A comment as the index can store it: '"' becomes the full-width "”" and a lone lead byte at the end is
// dropped, so the comment can neither end its string early nor swallow the closing quote.
std::string SanitizeSaveComment(const std::string& comment);
// The save date of a local time: "%02d/%02d/%02d %02d:%02d".
std::string FormatSaveDate(const std::tm& local);

// What the save operations need of the rest of the game: the scene manager's resume writing and restart,
// the notice banner and the frame timer.
class ISaveGameHost {
 public:
  virtual ~ISaveGameHost() = default;
  // Thumbnail and resume file of the running main scene (the scene manager's SaveResume).
  virtual void SaveResume(int slot) = 0;
  // Restarts the adventure scene from the slot's resume file or from the story position.
  virtual void StartAdventure(int slot, bool fromResume) = 0;
  virtual void ShowNotice(int type) = 0;
  virtual void ResetFrameTimer() = 0;
};

// The local time of a save; tests replace it (an empty source restores the system's).
using LocalTimeSource = std::function<std::tm()>;
void SetLocalTimeSource(LocalTimeSource source);
std::tm CurrentLocalTime();

// The game application's save and load operations over its members.
class CSaveGame {
 public:
  CSaveGame(CSystemData& systemData, CStoryProgress& story, CSaveDataIndex& index, ISaveGameHost& host)
      : m_systemData(systemData), m_story(story), m_index(index), m_host(host) {}

  // Stores date, chapter, comment and resume flag in the index; with resume -1 also the slot's thumbnail
  // and resume file; then writes the system data, the story record and the index. Returns 0.
  int SaveToSlot(int slot, const std::string& comment, int resume);
  // Notice banner 1 (where the edition has banners), then a save into slot 999 with resume -1.
  int QuickSave(const std::string& comment);
  bool HasQuickSave() const { return m_index.Exists(kQuickSaveSlot); }
  // Reads the slot's story record and restarts the adventure scene, from the resume file when the slot
  // has one. 0 started; 1 when the slot's story record is missing or damaged: then nothing is started and
  // nothing changes (logged), and the caller stays where it was.
  int LoadGame(int slot);
  // Notice banner 2 (where the edition has banners), then LoadGame (999).
  int LoadQuickSave();

 private:
  CSystemData& m_systemData;
  CStoryProgress& m_story;
  CSaveDataIndex& m_index;
  ISaveGameHost& m_host;
};

}  // namespace ZelGame
