/*
 * Turns row numbers of the music table into file names, start points and loop points for the
 * player it derives from. LoadTable has to run first: until then the table is empty and no row can
 * be started. Stop, resume and volume reach the player as messages, while muting sets the sound
 * channels directly under the lock.
 */
#include "shell/ZelBGMChannel.h"

#include <cmath>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"

namespace ZelGame {
namespace {

const char kSource[] = ".\\shell\\ZelBGMChannel";

int Truncate(double v) {
  const double t = std::trunc(v);
  // Written as a negated test so that NaN also gives 0.
  if (!(t > 0)) return 0;
  return t >= 10000 ? 10000 : static_cast<int>(t);
}

}  // namespace

CBGMChannel::~CBGMChannel() {
  m_table.clear();
  // The player part stops its worker in its own destructor.
}

int CBGMChannel::LoadTable() {
  ZelSDK::CDataFileParser parser;
  if (parser.Load("system\\BGMDATA.txt") != 0) return 1;
  m_table.reserve(30);
  m_currentRow = -1;
  while (auto tag = parser.GetNextTag()) {
    // A negative number becomes a huge unsigned one, so the single range test below refuses it
    // too.
    const uint32_t index = static_cast<uint32_t>(tag->GetNumber(0, 0));
    if (index >= kMaxRows) {
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 40), 0, "BGMDATA の行番号 %u は範囲外です", index);
      continue;
    }
    Row row;
    row.loopPoint = tag->GetNumber(1, 0);
    row.start = tag->GetNumber(2, 0);
    tag->GetString(row.fileName, 3, "");
    // Rows may come in any order: growing leaves default rows with an empty file name in the gaps,
    // and a repeated index replaces the earlier row.
    if (m_table.size() < index + 1) m_table.resize(index + 1);
    m_table[index] = std::move(row);
  }
  return Start();
}

void CBGMChannel::Play(int row, int start, bool useLoop) {
  // Rows come from scripts and save files: one outside the table is ignored.
  if (row < 0 || row >= static_cast<int>(m_table.size())) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 58), 0, "BGM の行 %d は曲テーブルにありません", row);
    return;
  }
  const Row& r = m_table[static_cast<size_t>(row)];
  const int loop = useLoop ? r.loopPoint : -1;
  if (start == 0) start = r.start;
  const bool remembers = ZelSDK::Edition().bgmRemembersPiece;
  // Compared by file name, so another row with the same file neither restarts the piece nor
  // applies its own start and loop point.
  if (remembers && GetName() == r.fileName) return;  // the piece goes on; the current row stays
  CSoundBGMPlayer::Play(r.fileName, start, loop);
  if (remembers) m_currentRow = row;
}

void CBGMChannel::PlayTrack(int fade, int row, int start, bool useLoop) {
  const bool remembers = ZelSDK::Edition().bgmRemembersPiece;
  if (row < 0) {
    CSoundBGMPlayer::Fade(fade, "", 0, 0);
    m_currentRow = -1;
    return;
  }
  if (row >= static_cast<int>(m_table.size())) return;
  const Row& r = m_table[static_cast<size_t>(row)];
  if (start == 0) start = r.start;
  const int loop = useLoop ? r.loopPoint : -1;
  CSoundBGMPlayer::Fade(fade, r.fileName, start, loop);
  if (remembers) m_currentRow = row;
}

void CBGMChannel::Stop() {
  m_currentRow = -1;
  if (ZelSDK::Edition().bgmRemembersPiece) {
    ZelSDK::CScopedLock lock(m_lock);
    // With the name left in place, Play would take the stopped piece for one still playing and
    // skip it.
    m_name.clear();
  }
  PostMessage(std::make_shared<ZelSDK::MessageSTOP>());
}

void CBGMChannel::Resume() { PostMessage(std::make_shared<ZelSDK::MessageRESUME>()); }

void CBGMChannel::SetVolume(int volume) { PostMessage(std::make_shared<ZelSDK::MessageVOLUME>(volume / 2)); }

void CBGMChannel::SetMute(bool mute) {
  ZelSDK::CScopedLock lock(m_lock);
  if (mute == m_mute) return;
  m_mute = mute;
  // Every channel, stopped ones too: a stopped piece resumed later must come back at the right volume.
  if (mute) {
    for (auto& channel : m_channels) channel.sound->SetVolume(0);
    return;
  }
  // The master is applied first, then each channel's factor, truncating both times: volume 5000
  // with master 0.5 gives 2500, and a factor of 0.5 makes it 1250.
  const int base = Truncate(static_cast<double>(m_master.GetValue()) * m_volume);
  for (auto& channel : m_channels) channel.sound->SetVolume(Truncate(static_cast<double>(channel.factor.GetValue()) * base));
}

void CBGMChannel::Fade(int percent, int frames) { SetMasterFade(static_cast<unsigned>(percent), frames); }

}  // namespace ZelGame
