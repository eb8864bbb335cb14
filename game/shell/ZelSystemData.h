#pragma once
// The game's settings-and-unlocks record: start-up settings, volumes and sound switches, reading options,
// the message window's opacity and font, and everything unlocked across all plays (story milestones,
// story chart entries, scene replays, CG pictures, character pages, read script lines, heard music).
//
// The record is a plain block of bytes written and read raw as data/system.dat (little-endian, no header).
// Every field sits at a fixed offset: the settings' offsets (the kOff* constants below) are those of both
// editions, the unlocks' offsets are each edition's own (ZelSystemDataLayout.h). The accessors read and write those
// bytes; an index outside a field's range reads as 0 (false) and writes nothing, so a script or a damaged
// save can never reach past the record.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace ZelGame {

class CSystemData {
 public:
  // The second edition's record size; the edition profile says how many of these bytes the file holds.
  static constexpr int kSize = 259616;
  static constexpr const char* kPath = "data/system.dat";

  // Byte offsets of the fields.
  static constexpr int kOffReserved = 0;          // int32, always written as 0
  static constexpr int kOffHardwareTnL = 4;
  static constexpr int kOffMultiBackBuffer = 5;
  static constexpr int kOffVSync = 6;
  static constexpr int kOffFrameSkip = 7;
  static constexpr int kOffTexture16 = 8;         // 16-bit textures (memory-saving mode)
  static constexpr int kOffSupportFile = 9;       // write systeminfo.txt at start-up
  static constexpr int kOffScreenMode = 12;       // int32: 0 full screen 16-bit, 1 full screen 32-bit, 2 window
  static constexpr int kOffHighQualityMovie = 16;
  static constexpr int kOffExtendScreen = 17;
  static constexpr int kOffAsyncLoading = 18;
  static constexpr int kOffVolumes = 20;          // 4 x int32, 0..10000
  static constexpr int kOffChannels = 36;         // 4 bytes: all sound, music, sound effects, voices
  static constexpr int kOffVoiceGroups = 40;      // 2 bytes
  static constexpr int kOffEffects = 42;
  static constexpr int kOffSkipUnread = 43;
  static constexpr int kOffSkipReadText = 44;     // skip already-read lines without Ctrl
  static constexpr int kOffTextSpeed = 48;        // int32
  static constexpr int kOffAutoSpeed = 52;        // int32
  static constexpr int kOffWindowAlpha = 56;      // int32, 0..255
  static constexpr int kOffFontName = 60;         // 256 bytes, zero-terminated Shift-JIS
  static constexpr int kFontNameSize = 256;
  static constexpr int kOffChapterFlags = 316;    // 64 bytes
  static constexpr int kOffChapterFlags2 = 380;   // 64 bytes
  static constexpr int kOffMemories = 444;        // 32 bytes
  // The edition's layout places the snapshot option, CG bits, character pages (64 bytes), read-line
  // marks (1024 bytes per script), save-list page and music-heard bits.

  static constexpr int kChapterFlagCount = 64;
  static constexpr int kMemoryCount = 32;
  static constexpr int kCharaCount = 64;
  static constexpr int kReadLinesPerScript = 8192;

  CSystemData() = default;

  // Fills the record from data/system.dat, or with the defaults when the file is missing, cannot be read
  // or has the wrong size. Such a file is kept aside as data/system.dat.bad (.bad2, ... when older ones
  // are there) so that the defaults written later do not destroy it. Returns 0.
  int Load();
  // Writes the record (first field set to 0) to data/system.dat. A failed write leaves the record in
  // memory and the old file in place. Returns 0 when the file was written, 1 otherwise.
  int Save();
  void SetDefaults();

  int GetReserved() const { return GetInt(kOffReserved); }

  // Start-up settings.
  bool GetHardwareTnL() const { return bytes_[kOffHardwareTnL] != 0; }
  void SetHardwareTnL(bool on) { bytes_[kOffHardwareTnL] = on; }
  bool GetMultiBackBuffer() const { return bytes_[kOffMultiBackBuffer] != 0; }
  void SetMultiBackBuffer(bool on) { bytes_[kOffMultiBackBuffer] = on; }
  bool GetVSync() const { return bytes_[kOffVSync] != 0; }
  void SetVSync(bool on) { bytes_[kOffVSync] = on; }
  bool GetFrameSkip() const { return bytes_[kOffFrameSkip] != 0; }
  void SetFrameSkip(bool on) { bytes_[kOffFrameSkip] = on; }
  bool GetTexture16() const { return bytes_[kOffTexture16] != 0; }
  void SetTexture16(bool on) { bytes_[kOffTexture16] = on; }
  bool GetSupportFile() const { return bytes_[kOffSupportFile] != 0; }
  void SetSupportFile(bool on) { bytes_[kOffSupportFile] = on; }
  int GetScreenMode() const { return GetInt(kOffScreenMode); }
  void SetScreenMode(int mode) { SetInt(kOffScreenMode, mode); }
  bool GetHighQualityMovie() const { return bytes_[kOffHighQualityMovie] != 0; }
  void SetHighQualityMovie(bool on) { bytes_[kOffHighQualityMovie] = on; }
  bool GetExtendScreen() const { return bytes_[kOffExtendScreen] != 0; }
  void SetExtendScreen(bool on) { bytes_[kOffExtendScreen] = on; }
  bool GetAsyncLoading() const { return bytes_[kOffAsyncLoading] != 0; }
  void SetAsyncLoading(bool on) { bytes_[kOffAsyncLoading] = on; }
  // An edition without the option reads false and stores nothing.
  bool GetSnapShotOption() const;
  void SetSnapShotOption(bool on);

  // Sound: volumes 0..10000 and switches of channel 0 (all sound), 1 (music), 2 (sound effects), 3 (voices).
  int GetVolume(int channel) const;
  void SetVolume(int channel, int volume);
  bool IsChannelEnabled(int channel) const;
  void SetChannelEnabled(int channel, bool on);
  bool IsVoiceGroupEnabled(int group) const;
  void SetVoiceGroupEnabled(int group, bool on);

  // Reading options.
  bool GetEffectsEnabled() const { return bytes_[kOffEffects] != 0; }
  void SetEffectsEnabled(bool on) { bytes_[kOffEffects] = on; }
  bool GetSkipUnread() const { return bytes_[kOffSkipUnread] != 0; }
  void SetSkipUnread(bool on) { bytes_[kOffSkipUnread] = on; }
  bool GetSkipReadText() const { return bytes_[kOffSkipReadText] != 0; }
  void SetSkipReadText(bool on) { bytes_[kOffSkipReadText] = on; }
  int GetTextSpeed() const { return GetInt(kOffTextSpeed); }
  void SetTextSpeed(int speed) { SetInt(kOffTextSpeed, speed); }
  int GetAutoSpeed() const { return GetInt(kOffAutoSpeed); }
  void SetAutoSpeed(int speed) { SetInt(kOffAutoSpeed, speed); }
  int GetWindowAlpha() const { return GetInt(kOffWindowAlpha); }
  void SetWindowAlpha(int alpha) { SetInt(kOffWindowAlpha, alpha); }
  // The face name up to its terminating zero, at most 255 bytes even when a damaged file has none.
  std::string GetFontName() const;
  // Stores at most 255 bytes (never half a double-byte character) and zero-fills the rest of the field.
  void SetFontName(const std::string& name);

  // Unlocks. Setters of flags write 1, setters of bits OR the bit in; nothing clears them but the defaults.
  int GetChapterFlag(int index) const;
  void SetChapterFlag(int index);
  int GetChapterFlag2(int index) const;
  void SetChapterFlag2(int index);
  bool IsMemoryUnlocked(int index) const;
  void UnlockMemory(int index);
  bool IsCGUnlocked(int bit) const;
  void SetCGUnlocked(int bit);
  bool IsCharaPageUnlocked(int character, int page) const;
  bool IsCharaUnlocked(int character) const;
  void SetCharaPageUnlocked(int character, int page);
  bool IsLineRead(int script, int line) const;
  void SetLineRead(int script, int line);
  int GetSaveListPage() const;
  void SetSaveListPage(int page);
  bool IsBGMHeard(int bit) const;
  void SetBGMHeard(int bit);

  // The raw record (tests and the file code).
  const uint8_t* Data() const { return bytes_.data(); }
  uint8_t* Data() { return bytes_.data(); }

 private:
  int GetInt(int offset) const;
  void SetInt(int offset, int value);
  bool GetBit(int offset, int bit) const;
  void SetBit(int offset, int bit);

  std::array<uint8_t, kSize> bytes_{};
};

// Number of profile pages of a character (0..39); 0 for any other character.
int GetCharaPageCount(int character);

// Picture number -> CG bit index, filled once from the game's table (ZelCGUnlockTable.h).
class CGUnlockMap {
 public:
  // Inserts the table's pairs in table order (a later pair for a number replaces an earlier one).
  void Fill();
  void Insert(int picture, int bit) { map_[picture] = bit; }
  // The bit index, or -1 when the number is not in the map.
  int Lookup(int picture) const;
  size_t Size() const { return map_.size(); }
  void Clear() { map_.clear(); }

 private:
  std::map<int, int> map_;
};

// Called whenever a numbered picture is shown: sets the CG bits of the pictures the number implies (the
// table's implications), then the picture's own bit. Numbers not in the map unlock nothing.
void MarkPictureSeen(CSystemData& data, const CGUnlockMap& map, int picture);

}  // namespace ZelGame
