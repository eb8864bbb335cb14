#include "Sound/SoundDecoder/ZelSoundDecoderOggVorbis.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace ZelSDK {

CSoundDecoderOggVorbis::CSoundDecoderOggVorbis() { std::memset(&m_vorbis, 0, sizeof(m_vorbis)); }

size_t CSoundDecoderOggVorbis::ReadCallback(void* ptr, size_t size, size_t count, void* source) {
  if (!source || size == 0) return 0;
  auto* self = static_cast<CSoundDecoderOggVorbis*>(source);
  const size_t want = count > INT_MAX / size ? INT_MAX : size * count;
  const int got = self->m_file.Read(ptr, static_cast<int>(want));
  return got > 0 ? static_cast<size_t>(got) / size : 0;
}

int CSoundDecoderOggVorbis::SeekCallback(void* source, ogg_int64_t offset, int whence) {
  if (!source) return -1;
  auto* self = static_cast<CSoundDecoderOggVorbis*>(source);
  CFileRead& f = self->m_file;
  // The reader clamps a seek instead of failing, so a seek that does not land where it was asked to is
  // reported as failed: vorbisfile must not go on reading from the wrong place.
  long long expect;
  int origin;
  switch (whence) {
    case SEEK_SET: origin = 0; expect = offset; break;
    case SEEK_CUR: origin = 2; expect = f.GetPosition() + offset; break;
    case SEEK_END: origin = 1; expect = f.GetSize() + offset; break;
    default: return -1;
  }
  if (offset < INT_MIN || offset > INT_MAX) return -1;
  f.Seek(static_cast<int>(offset), origin);
  return f.GetPosition() == expect ? 0 : -1;
}

int CSoundDecoderOggVorbis::CloseCallback(void* source) {
  if (!source) return -1;
  static_cast<CSoundDecoderOggVorbis*>(source)->m_file.Close();
  return 0;
}

long CSoundDecoderOggVorbis::TellCallback(void* source) {
  if (!source) return -1;
  return static_cast<CSoundDecoderOggVorbis*>(source)->m_file.GetPosition();
}

int CSoundDecoderOggVorbis::Probe(const std::string& name) {
  CFileRead file;
  if (file.Open(name) != 0) return 1;
  char magic[4] = {};
  const int got = file.Read(magic, 4);
  file.Close();
  return got == 4 && std::memcmp(magic, "OggS", 4) == 0 ? 0 : 2;
}

int CSoundDecoderOggVorbis::Open(const std::string& name) {
  Close();
  CFileRead file;
  if (file.Open(name) != 0) return 1;
  return OpenFile(file);
}

int CSoundDecoderOggVorbis::OpenFile(const CFileRead& file) {
  Close();
  m_file = file;
  ov_callbacks callbacks;
  callbacks.read_func = ReadCallback;
  callbacks.seek_func = SeekCallback;
  callbacks.close_func = CloseCallback;
  callbacks.tell_func = TellCallback;
  if (ov_open_callbacks(this, &m_vorbis, nullptr, 0, callbacks) != 0) {
    // On failure vorbisfile has not taken the source: the file is ours to close.
    std::memset(&m_vorbis, 0, sizeof(m_vorbis));
    m_file.Close();
    return 2;
  }
  m_opened = true;
  if (!ov_seekable(&m_vorbis)) {
    Close();
    return 3;
  }
  m_total = ov_pcm_total(&m_vorbis, -1);
  if (m_total <= 0) m_total = CountFrames();
  return 0;
}

ogg_int64_t CSoundDecoderOggVorbis::CountFrames() {
  // The stream's granule positions give no length (a writer that never filled them in): the frames are
  // counted by decoding it once, then decoding starts over from the first byte.
  const int frame = BitsPerSample() * Channels() / 8;
  if (frame <= 0) return 0;
  char scratch[16384];
  long long bytes = 0;
  int holes = 0;
  for (;;) {
    const long r = ov_read(&m_vorbis, scratch, sizeof scratch, 0, 2, 1, nullptr);
    if (r == OV_HOLE && ++holes < 64) continue;
    if (r <= 0 || bytes / frame >= INT_MAX) break;
    bytes += r;
  }
  ov_raw_seek(&m_vorbis, 0);
  return bytes / frame;
}

int CSoundDecoderOggVorbis::Read(void* buffer, int samples) {
  if (!m_opened || samples <= 0) return 0;
  const int frame = BitsPerSample() * Channels() / 8;
  if (frame <= 0) return 0;
  const long long wanted64 = static_cast<long long>(samples) * frame;
  const int wanted = wanted64 > INT_MAX ? INT_MAX - INT_MAX % frame : static_cast<int>(wanted64);
  char* out = static_cast<char*>(buffer);
  int got = 0;
  int holes = 0;
  while (got < wanted) {
    const long r = ov_read(&m_vorbis, out + got, wanted - got, 0, 2, 1, nullptr);
    if (r == OV_HOLE && ++holes < 64) continue;  // a gap in the data (a damaged page): decoding goes on
    if (r <= 0) break;
    got += static_cast<int>(r);
  }
  return got / frame;
}

int CSoundDecoderOggVorbis::Seek(int samples, int origin) {
  if (!m_opened) return 1;
  ogg_int64_t target;
  switch (origin) {
    case 0: target = samples; break;
    case 1: target = static_cast<ogg_int64_t>(samples) + Length(); break;
    case 2: target = static_cast<ogg_int64_t>(samples) + Tell(); break;
    default: return 1;
  }
  return ov_pcm_seek(&m_vorbis, target);
}

void CSoundDecoderOggVorbis::Close() {
  if (m_opened) {
    ov_clear(&m_vorbis);  // closes the file through the close callback
    std::memset(&m_vorbis, 0, sizeof(m_vorbis));
    m_opened = false;
  }
  m_total = 0;
  m_file.Close();
}

int CSoundDecoderOggVorbis::Tell() {
  if (!m_opened) return 0;
  const ogg_int64_t t = ov_pcm_tell(&m_vorbis);
  return t < 0 ? 0 : (t > INT_MAX ? INT_MAX : static_cast<int>(t));
}

int CSoundDecoderOggVorbis::Length() {
  if (!m_opened) return 0;
  return m_total < 0 ? 0 : (m_total > INT_MAX ? INT_MAX : static_cast<int>(m_total));
}

int CSoundDecoderOggVorbis::SampleRate() {
  const vorbis_info* info = m_opened ? ov_info(&m_vorbis, -1) : nullptr;
  return info ? static_cast<int>(info->rate) : 0;
}

int CSoundDecoderOggVorbis::Channels() {
  const vorbis_info* info = m_opened ? ov_info(&m_vorbis, -1) : nullptr;
  return info ? info->channels : 0;
}

}  // namespace ZelSDK
