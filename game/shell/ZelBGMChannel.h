#pragma once
// The game's music channel: the engine's BGM player with the game's music table (system\BGMDATA.txt)
// and the index of the row that plays. Scenes play music through it by row number.
#include <cstdint>
#include <string>
#include <vector>

#include "Sound/ZelBGMPlayer.h"

namespace ZelGame {

class CBGMChannel : public ZelSDK::CSoundBGMPlayer {
 public:
  struct Row {
    int32_t loopPoint = 0;  // ms
    int32_t start = 0;      // ms
    std::string fileName;
  };
  // Rows above this index are refused when the table is read: one bad record must not allocate the
  // table without bound.
  static constexpr uint32_t kMaxRows = 9216;

  CBGMChannel() = default;
  ~CBGMChannel() override;

  // Reads the table and starts the player; 0, or 1 when the file cannot be read (no music then).
  int LoadTable();
  // Starts a row at once; a row that plays already goes on (in the edition whose player remembers the
  // piece; else it starts again). Rows outside the table are ignored. A start of 0 is the row's own.
  void Play(int row, int start, bool useLoop);
  // Cross-fades to a row over `fade` ticks, or fades out when the row is negative.
  void PlayTrack(int fade, int row, int start, bool useLoop);
  void Stop();
  void Resume();
  // 0..10000; the player runs at half that scale.
  void SetVolume(int volume);
  void SetMute(bool mute);
  // Master fade to percent / 100 over `frames` ticks.
  void Fade(int percent, int frames);
  // The row last started; -1 when none, and always in the edition whose channel keeps no row.
  int GetCurrentIndex() const { return m_currentRow; }

  const std::vector<Row>& GetTable() const { return m_table; }

 private:
  int m_currentRow = -1;
  std::vector<Row> m_table;
};

}  // namespace ZelGame
