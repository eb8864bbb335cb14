/*
 * Keeps settings and unlocks as one byte block and moves that block between memory and disk. Load
 * fills in the defaults and then lays a file of exactly the record's size over them; Save writes
 * the same span back. Range checks sit in the accessors that take an index, because GetInt,
 * SetInt, GetBit and SetBit use whatever offset they are given. The settings use fixed offsets,
 * while the fields that differ by edition ask SystemDataLayoutOfEdition for their place on each
 * call. MarkPictureSeen turns picture numbers into CG bits through a CGUnlockMap, which must be
 * filled first.
 */
#include "shell/ZelSystemData.h"

#include <cstring>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelSystemHelpers.h"
#include "Auxiliary/ZelWarningLog.h"
#include "shell/ZelCGUnlockTable.h"
#include "shell/ZelSystemDataFiles.h"
#include "shell/ZelSystemDataLayout.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\shell\\ZelSystemData";
// The default face name of the message window: "ＭＳ ゴシック".
constexpr const char* kDefaultFont = "ＭＳ ゴシック";

// Indexed by character number: character 20 has 4 pages, the others 1 or 2. It covers 40
// characters, although the record reserves a page byte for 64.
const int kCharaPageCounts[40] = {1, 2, 2, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2,
                                  4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// A profile size outside 1..kSize falls back to kSize, so the copy in Load and the write in Save
// stay within bytes_.
int RecordSize() {
  const int size = ZelSDK::Edition().systemDataSize;
  return size > 0 && size <= CSystemData::kSize ? size : CSystemData::kSize;
}

}  // namespace

// memcpy lets the value be read from a plain byte array without alignment or aliasing trouble. The
// caller must make sure that four bytes lie at the offset.
int CSystemData::GetInt(int offset) const {
  int32_t value;
  std::memcpy(&value, &bytes_[offset], sizeof value);
  return value;
}

void CSystemData::SetInt(int offset, int value) {
  const int32_t v = value;
  std::memcpy(&bytes_[offset], &v, sizeof v);
}

// Bits count from the lowest bit of each byte: bit 13 is bit 5 of the byte at offset + 1.
bool CSystemData::GetBit(int offset, int bit) const { return (bytes_[offset + bit / 8] >> (bit % 8)) & 1; }

void CSystemData::SetBit(int offset, int bit) { bytes_[offset + bit / 8] |= static_cast<uint8_t>(1u << (bit % 8)); }

// Wipes the unlocks along with the settings, since the whole block is zeroed before the nonzero
// defaults go in.
void CSystemData::SetDefaults() {
  bytes_.fill(0);
  bytes_[kOffVSync] = 1;
  bytes_[kOffFrameSkip] = 1;
  bytes_[kOffSupportFile] = 1;
  SetInt(kOffScreenMode, 1);
  // The condition groups as (not by OS, or NT) ? 1 : 0, so the first edition gets 1 on every
  // system.
  bytes_[kOffAsyncLoading] = !SystemDataLayoutOfEdition().asyncLoadingByOs || ZelSDK::IsWindowsNT() ? 1 : 0;
  for (int i = 0; i < 4; ++i) {
    SetInt(kOffVolumes + 4 * i, 5000);
    bytes_[kOffChannels + i] = 1;
  }
  bytes_[kOffVoiceGroups] = 1;
  bytes_[kOffVoiceGroups + 1] = 1;
  bytes_[kOffEffects] = 1;
  SetInt(kOffTextSpeed, 5);
  SetInt(kOffAutoSpeed, 25);
  SetInt(kOffWindowAlpha, 204);
  SetFontName(kDefaultFont);
}

int CSystemData::Load() {
  // Defaults come first so that each early return below leaves a complete, usable record.
  SetDefaults();
  if (!ZelSDK::FileExists(kPath)) return 0;
  // A file that cannot be used is set aside before the defaults written at exit replace it. The player
  // is not told; the trace goes to the level-0 log.
  const auto setAside = [](int line, const char* why, int size, int expected) {
    const std::string kept = KeepAside(kPath);
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, line), 0, "システムデータを使えません (%s) %d %d %s -> %s", why,
                       size, expected, kPath, kept.empty() ? "(退避できませんでした)" : kept.c_str());
  };
  const int expected = RecordSize();
  ZelSDK::CFileRead file;
  if (file.Open(kPath) != 0) {  // unreadable, or too large to address
    setAside(__LINE__, "open", -1, expected);
    return 0;
  }
  const int size = file.GetSize();
  if (size != expected) {
    file.Close();
    setAside(__LINE__, "size", size, expected);
    return 0;
  }
  // Reading into a separate buffer keeps a short read from leaving a half-overwritten record;
  // bytes_ changes only once the full count has arrived.
  std::vector<uint8_t> buffer(static_cast<size_t>(expected));
  const int read = file.Read(buffer.data(), expected);
  file.Close();
  if (read != expected) {
    setAside(__LINE__, "read", read, expected);
    return 0;
  }
  std::memcpy(bytes_.data(), buffer.data(), buffer.size());
  return 0;
}

int CSystemData::Save() {
  SetInt(kOffReserved, 0);
  return ZelSDK::WriteWholeFile(kPath, bytes_.data(), RecordSize()) == 0 ? 0 : 1;
}

int CSystemData::GetVolume(int channel) const {
  return channel >= 0 && channel < 4 ? GetInt(kOffVolumes + 4 * channel) : 0;
}

void CSystemData::SetVolume(int channel, int volume) {
  if (channel >= 0 && channel < 4) SetInt(kOffVolumes + 4 * channel, volume);
}

bool CSystemData::IsChannelEnabled(int channel) const {
  return channel >= 0 && channel < 4 && bytes_[kOffChannels + channel] != 0;
}

void CSystemData::SetChannelEnabled(int channel, bool on) {
  if (channel >= 0 && channel < 4) bytes_[kOffChannels + channel] = on;
}

bool CSystemData::IsVoiceGroupEnabled(int group) const {
  return group >= 0 && group < 2 && bytes_[kOffVoiceGroups + group] != 0;
}

void CSystemData::SetVoiceGroupEnabled(int group, bool on) {
  if (group >= 0 && group < 2) bytes_[kOffVoiceGroups + group] = on;
}

std::string CSystemData::GetFontName() const {
  const char* p = reinterpret_cast<const char*>(&bytes_[kOffFontName]);
  return std::string(p, strnlen(p, kFontNameSize - 1));
}

// Copies whole characters until a zero, the end of the string or the 255-byte limit. With 254
// single bytes followed by a double-byte character, 254 + 2 exceeds 255, so the copy stops at 254.
// A lead byte with nothing after it is dropped too.
void CSystemData::SetFontName(const std::string& name) {
  size_t length = 0;
  while (length < name.size() && name[length] != '\0') {
    const size_t step = ZelSDK::IsLeadByteSJIS(static_cast<unsigned char>(name[length])) ? 2 : 1;
    if (length + step > static_cast<size_t>(kFontNameSize - 1) || length + step > name.size()) break;
    length += step;
  }
  std::memset(&bytes_[kOffFontName], 0, kFontNameSize);
  std::memcpy(&bytes_[kOffFontName], name.data(), length);
}

int CSystemData::GetChapterFlag(int index) const {
  return index >= 0 && index < kChapterFlagCount ? bytes_[kOffChapterFlags + index] : 0;
}

void CSystemData::SetChapterFlag(int index) {
  if (index >= 0 && index < kChapterFlagCount) bytes_[kOffChapterFlags + index] = 1;
}

int CSystemData::GetChapterFlag2(int index) const {
  return index >= 0 && index < kChapterFlagCount ? bytes_[kOffChapterFlags2 + index] : 0;
}

void CSystemData::SetChapterFlag2(int index) {
  if (index >= 0 && index < kChapterFlagCount) bytes_[kOffChapterFlags2 + index] = 1;
}

bool CSystemData::IsMemoryUnlocked(int index) const {
  return index >= 0 && index < kMemoryCount && bytes_[kOffMemories + index] != 0;
}

void CSystemData::UnlockMemory(int index) {
  if (index >= 0 && index < kMemoryCount) bytes_[kOffMemories + index] = 1;
}

// The first edition's offset is -1, so the sign test must come before the byte is indexed.
bool CSystemData::GetSnapShotOption() const {
  const int offset = SystemDataLayoutOfEdition().snapShotOption;
  return offset >= 0 && bytes_[offset] != 0;
}

void CSystemData::SetSnapShotOption(bool on) {
  const int offset = SystemDataLayoutOfEdition().snapShotOption;
  if (offset >= 0) bytes_[offset] = on;
}

bool CSystemData::IsCGUnlocked(int bit) const {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  return bit >= 0 && bit < layout.cgBitCount && GetBit(layout.cgBits, bit);
}

// Does nothing in the first edition, where a write here would mark script lines as read.
void CSystemData::SetCGUnlocked(int bit) {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  if (layout.cgBitsWritable && bit >= 0 && bit < layout.cgBitCount) SetBit(layout.cgBits, bit);
}

bool CSystemData::IsCharaPageUnlocked(int character, int page) const {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  // Pages 0 to 4 of this character ignore the stored byte; pages 5 to 7 fall through to the
  // ordinary bit test.
  if (layout.charaTwoFixedPages && character == 2 && page >= 0 && page <= 4) return page == 0 || page == 2;
  return character >= 0 && character < kCharaCount && page >= 0 && page < 8 &&
         ((bytes_[layout.charaPages + character] >> page) & 1);
}

bool CSystemData::IsCharaUnlocked(int character) const {
  return character >= 0 && character < kCharaCount && bytes_[SystemDataLayoutOfEdition().charaPages + character] != 0;
}

void CSystemData::SetCharaPageUnlocked(int character, int page) {
  if (character >= 0 && character < kCharaCount && page >= 0 && page < 8)
    bytes_[SystemDataLayoutOfEdition().charaPages + character] |= static_cast<uint8_t>(1u << page);
}

bool CSystemData::IsLineRead(int script, int line) const {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  return script >= 0 && script < layout.readLineScripts && line >= 0 && line < kReadLinesPerScript &&
         GetBit(layout.readLines + script * 1024, line);
}

void CSystemData::SetLineRead(int script, int line) {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  if (script >= 0 && script < layout.readLineScripts && line >= 0 && line < kReadLinesPerScript)
    SetBit(layout.readLines + script * 1024, line);
}

int CSystemData::GetSaveListPage() const { return GetInt(SystemDataLayoutOfEdition().saveListPage); }

void CSystemData::SetSaveListPage(int page) { SetInt(SystemDataLayoutOfEdition().saveListPage, page); }

// An edition without these bits has a count of 0, so the range test fails before the offset -1 is
// used.
bool CSystemData::IsBGMHeard(int bit) const {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  return bit >= 0 && bit < layout.bgmBitCount && GetBit(layout.bgmHeard, bit);
}

void CSystemData::SetBGMHeard(int bit) {
  const SystemDataLayout& layout = SystemDataLayoutOfEdition();
  if (bit >= 0 && bit < layout.bgmBitCount) SetBit(layout.bgmHeard, bit);
}

int GetCharaPageCount(int character) { return character >= 0 && character < 40 ? kCharaPageCounts[character] : 0; }

// Adds to what the map already holds; it does not clear it first.
void CGUnlockMap::Fill() {
  size_t count = 0;
  const CGUnlockPair* pairs = GetCGUnlockPairs(count);
  for (size_t i = 0; i < count; ++i) Insert(pairs[i].picture, pairs[i].bit);
}

int CGUnlockMap::Lookup(int picture) const {
  const auto it = map_.find(picture);
  return it == map_.end() ? -1 : it->second;
}

// Rule ranges include both ends, and every rule that matches applies. Implications go one level
// deep: an implied picture's own rules are not followed. Lookup gives -1 for an unknown number,
// which SetCGUnlocked rejects, so no check is needed here.
void MarkPictureSeen(CSystemData& data, const CGUnlockMap& map, int picture) {
  size_t count = 0;
  const CGImplication* implications = GetCGImplications(count);
  for (size_t i = 0; i < count; ++i) {
    const CGImplication& rule = implications[i];
    if (picture < rule.first || picture > rule.last) continue;
    for (size_t k = 0; k < rule.impliedCount; ++k) data.SetCGUnlocked(map.Lookup(rule.implied[k]));
  }
  data.SetCGUnlocked(map.Lookup(picture));
}

}  // namespace ZelGame
