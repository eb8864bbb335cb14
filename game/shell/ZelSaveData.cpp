/*
 * Keeps the index of save slots and carries out saving and loading. A save updates the slot's
 * index entry in memory, then writes the resume data if asked, the system data, the story progress
 * and the index. A load reads the story progress first and then has the host start the adventure.
 * A resume value of -1 in the index links the two: it marks a slot whose adventure continues from
 * resume data.
 */
#include "shell/ZelSaveData.h"

#include <cstdio>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"
#include "shell/ZelSystemDataFiles.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\shell\\ZelSaveData";
constexpr const char* kRecordName = "savedataindex";
// The full-width closing quote "”" that stands for '"' in a stored comment.
constexpr const char kFullWidthQuote[] = "\x81\x68";

// The number is padded to at least three digits and never cut: slot 7 gives data/SaveData007.dat,
// slot 1234 gives data/SaveData1234.dat.
std::string SlotPath(const char* format, int slot) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, slot);
  return buffer;
}

// One shared holder, built on first use. While it is empty, CurrentLocalTime reads the system
// clock.
LocalTimeSource& TimeSource() {
  static LocalTimeSource source;
  return source;
}

}  // namespace

std::string MakeSaveDataPath(int slot) { return SlotPath("data/SaveData%03d.dat", slot); }
std::string MakeThumbnailPath(int slot) { return SlotPath("data/thumb%03d.dat", slot); }
std::string MakeResumePath(int slot) { return SlotPath("data/resume%03d.dat", slot); }

// A missing file counts as success with an empty index. On a read or parse failure the entries in
// memory stay as they were and 1 is returned.
int CSaveDataIndex::Load() {
  if (!ZelSDK::FileExists(kPath)) {
    m_entries.clear();
    return 0;
  }
  std::vector<unsigned char> bytes;
  ZelSDK::CDataFileParser parser;
  const int read = ZelSDK::ReadWholeFile(kPath, bytes);
  const int parsed = read == 0 ? parser.Parse(bytes) : read;
  if (parsed != 0) {
    // Set aside so that the index written at exit cannot destroy it; the player is not told.
    const std::string kept = KeepAside(kPath);
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "セーブデータの一覧を読めません %d %s -> %s", parsed,
                       kPath, kept.empty() ? "(退避できませんでした)" : kept.c_str());
    return 1;
  }
  while (std::shared_ptr<ZelSDK::CDataTag> tag = parser.GetNextTag()) {
    if (tag->GetName() != kRecordName) continue;
    // Every slot number is kept, whatever its value: it only names the slot's files.
    const int slot = tag->GetNumber(0, 0);
    // Creates the entry if the slot is new; when a slot appears twice in the file, the later
    // record overwrites the earlier one.
    SaveDataEntry& entry = m_entries[slot];
    entry.chapter = tag->GetNumber(1, 0);
    entry.protect = tag->GetNumber(2, 0);
    tag->GetString(entry.date, 3, "");
    tag->GetString(entry.comment, 4, "");
    entry.resume = tag->GetNumber(5, 0);
  }
  return 0;
}

int CSaveDataIndex::Save() const {
  ZelSDK::CDataFileParser parser;
  for (const auto& [slot, entry] : m_entries) {
    auto tag = std::make_shared<ZelSDK::CDataTag>();
    tag->SetName(kRecordName);
    // The order of the values is the file format: Load reads them back by position, slot at 0 up
    // to resume at 5, so both functions must change together.
    tag->AddNumber(slot);
    tag->AddNumber(entry.chapter);
    tag->AddNumber(entry.protect);
    tag->AddString(entry.date);
    tag->AddString(entry.comment);
    tag->AddNumber(entry.resume);
    parser.AddTag(tag);
  }
  if (m_entries.empty()) {
    // The parser writes nothing without records; an emptied index must still replace the old file.
    return ZelSDK::WriteWholeFile(kPath, "", 0) == 0 ? 0 : 1;
  }
  return parser.Save(kPath, true) == 0 ? 0 : 1;
}

std::string SanitizeSaveComment(const std::string& comment) {
  std::string out;
  out.reserve(comment.size());
  for (size_t i = 0; i < comment.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(comment[i]);
    if (ZelSDK::IsLeadByteSJIS(c)) {
      if (i + 1 >= comment.size()) break;  // a lead byte without its second byte
      out += comment[i];
      // The second byte is copied along with its lead byte, because it may itself look like a lead
      // byte and would then swallow the character after it. For example, 81 68 22 becomes 81 68 81
      // 68: the pair is kept and the quote replaced.
      out += comment[++i];
    } else if (c == '"') {
      out += kFullWidthQuote;
    } else {
      out += comment[i];
    }
  }
  return out;
}

std::string FormatSaveDate(const std::tm& local) {
  char buffer[64];
  // tm_year counts from 1900 and tm_mon from 0, so year 125, month 2, day 7 at 9:05 gives
  // "25/03/07 09:05".
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d %02d:%02d", (local.tm_year + 1900) % 100, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return buffer;
}

void SetLocalTimeSource(LocalTimeSource source) { TimeSource() = std::move(source); }

std::tm CurrentLocalTime() {
  if (TimeSource()) return TimeSource()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

int CSaveGame::SaveToSlot(int slot, const std::string& comment, int resume) {
  const std::string date = FormatSaveDate(CurrentLocalTime());
  m_index.SetChapter(slot, m_story.GetChapterIndex());
  m_index.SetDate(slot, date);
  m_index.SetComment(slot, SanitizeSaveComment(comment));
  m_index.SetResume(slot, resume);
  // Only -1 makes the host write resume data; any other value is just stored in the index.
  if (resume == -1) m_host.SaveResume(slot);
  m_systemData.Save();
  m_story.Save(slot);
  m_index.Save();
  m_host.ResetFrameTimer();
  return 0;
}

int CSaveGame::QuickSave(const std::string& comment) {
  if (ZelSDK::Edition().quickSaveShowsNotice) m_host.ShowNotice(1);
  return SaveToSlot(kQuickSaveSlot, comment, -1);
}

int CSaveGame::LoadGame(int slot) {
  // Story progress comes first, so a slot that cannot be read returns 1 before any adventure is
  // started.
  if (m_story.Load(slot) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "セーブデータをロードできません %d", slot);
    return 1;
  }
  // Exists is checked before Get, so a slot without an index entry can still be loaded, just not
  // from resume data.
  const bool fromResume = m_index.Exists(slot) && m_index.Get(slot).resume == -1;
  m_host.StartAdventure(slot, fromResume);
  return 0;
}

int CSaveGame::LoadQuickSave() {
  if (ZelSDK::Edition().quickSaveShowsNotice) m_host.ShowNotice(2);
  return LoadGame(kQuickSaveSlot);
}

}  // namespace ZelGame
