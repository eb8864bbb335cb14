#include "Sound/SoundDecoder/ZelSoundDecoderWave.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Sound\\SoundDecoder\\ZelSoundDecoderWave";
constexpr int kMaxChunks = 4096;  // a walk over more chunks than this is not a sound file
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool IsChunkId(const unsigned char* id) {
  for (int i = 0; i < 4; ++i)
    if (id[i] < 0x20 || id[i] > 0x7E) return false;
  return true;
}

// Reads exactly count bytes at offset, or fails.
bool ReadAt(CFileRead& file, long long offset, void* out, int count) {
  if (offset < 0 || offset + count > file.GetSize()) return false;
  file.Seek(static_cast<int>(offset), 0);
  return file.Read(out, count) == count;
}

}  // namespace

int CSoundDecoderWave::Probe(const std::string& name) {
  return ToLowerSJIS(GetExtension(name)) == "wav" ? 0 : 1;
}

int CSoundDecoderWave::Open(const std::string& name) {
  Close();
  CFileRead file;
  if (file.Open(name) != 0) {
    WarningLog(SourceLocation(kSource, 44), 0, "%s の読み込みに失敗", name.c_str());
    return 1;
  }
  return OpenFile(file, name);
}

int CSoundDecoderWave::OpenFile(const CFileRead& opened, const std::string& name) {
  Close();
  m_file = opened;
  const long long size = m_file.GetSize();
  unsigned char head[12] = {};
  bool ok = ReadAt(m_file, 0, head, 12) && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;

  // Walk the chunks over the real file: each header and each kept body must lie inside it. An odd-sized
  // chunk is followed by a pad byte in conforming files; the pad is skipped when the next id is not
  // a chunk id without it.
  bool haveFormat = false, haveData = false;
  long long dataSize = 0;
  long long pos = 12;
  for (int n = 0; ok && !(haveFormat && haveData) && n < kMaxChunks && pos + 8 <= size; ++n) {
    unsigned char header[8];
    if (!ReadAt(m_file, pos, header, 8)) break;
    const uint32_t chunkSize = Le32(header + 4);
    const long long body = pos + 8;
    if (std::memcmp(header, "fmt ", 4) == 0 && !haveFormat) {
      unsigned char fmt[40] = {};
      const int want = chunkSize >= 40 ? 40 : 16;
      if (chunkSize < 16 || !ReadAt(m_file, body, fmt, want)) break;
      m_formatTag = Le16(fmt);
      m_channels = Le16(fmt + 2);
      m_samplesPerSec = Le32(fmt + 4);
      m_bytesPerSec = Le32(fmt + 8);
      m_blockAlign = Le16(fmt + 12);
      m_bitsPerSample = Le16(fmt + 14);
      // The extensible layout names its real format in the first two bytes of its sub-format.
      if (m_formatTag == kTagExtensible) m_formatTag = want == 40 ? Le16(fmt + 24) : 0;
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0 && !haveData) {
      // A size past the end of the file (a writer that never came back to fill it in) means "to the end".
      dataSize = std::min<long long>(chunkSize, size - body);
      m_dataOffset = static_cast<int>(body);
      haveData = true;
    }
    long long next = body + chunkSize;
    if ((chunkSize & 1) && next + 4 <= size) {
      unsigned char id[4];
      if (ReadAt(m_file, next, id, 4) && !IsChunkId(id)) ++next;
    }
    pos = next;
  }

  const int frame = Frame();
  const bool playable = haveFormat && haveData && m_formatTag == kTagPcm && (m_channels == 1 || m_channels == 2) &&
                        (m_bitsPerSample == 8 || m_bitsPerSample == 16) && m_samplesPerSec > 0 &&
                        m_samplesPerSec <= INT_MAX;
  if (!ok || !playable) {
    WarningLog(SourceLocation(kSource, 50), 0, "%s はwaveファイルでありません", name.c_str());
    Close();
    return 2;
  }
  m_total = static_cast<int>(dataSize / frame);
  m_file.Seek(m_dataOffset, 0);
  return 0;
}

int CSoundDecoderWave::Read(void* buffer, int samples) {
  const int frame = Frame();
  if (!m_file.IsOpen() || frame == 0 || samples <= 0) return 0;
  const int left = std::max(0, m_total - Tell());
  const int count = std::min(samples, left);
  if (count == 0) return 0;
  return m_file.Read(buffer, count * frame) / frame;
}

int CSoundDecoderWave::Seek(int samples, int origin) {
  const int frame = Frame();
  if (!m_file.IsOpen() || frame == 0) return 1;
  long long target;
  switch (origin) {
    case 0: target = samples; break;
    case 1: target = static_cast<long long>(samples) + m_total; break;
    case 2: target = static_cast<long long>(samples) + Tell(); break;
    default: return 1;
  }
  target = std::clamp<long long>(target, 0, m_total);
  return m_file.Seek(static_cast<int>(m_dataOffset + target * frame), 0);
}

int CSoundDecoderWave::Tell() {
  const int frame = Frame();
  if (!m_file.IsOpen() || frame == 0) return 0;
  return std::max(0, (m_file.GetPosition() - m_dataOffset) / frame);
}

void CSoundDecoderWave::Close() {
  m_file.Close();
  m_formatTag = m_channels = m_blockAlign = m_bitsPerSample = 0;
  m_samplesPerSec = m_bytesPerSec = 0;
  m_total = 0;
  m_dataOffset = 0;
}

}  // namespace ZelSDK
