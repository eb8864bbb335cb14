/*
 * Keeps a looping device buffer supplied with decoded sound while it plays. Load opens the
 * decoder, creates the ring, decodes its first half and starts a thread that repeats RefillStep. A
 * round on a playing buffer adds the cursor's advance to m_played, deals with the end of the
 * sound, then lets Fill decode from m_write up to the cursor. SetPositionSamples sets the device
 * cursor, the decoder and these counters together, so they keep agreeing after a seek. m_lock
 * guards that state between the thread and callers; m_sleepLock covers only the stop flag.
 */
#include "Sound/ZelSoundPCMStream.h"

#include <algorithm>
#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Sound/SoundDecoder/ZelSoundDecoderFactory.h"
#include "Sound/ZelSoundDevice.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Sound\\ZelSoundPCMStream";
std::atomic<bool> g_runThreads{true};

// Milliseconds to samples in 64 bits (no wrap for long pieces); negative counts as 0.
int64_t MsToSamples(int rate, int ms) { return ms <= 0 || rate <= 0 ? 0 : static_cast<int64_t>(rate) * ms / 1000; }

}  // namespace

void CSoundPCMStream::SetRefillThreadsForTests(bool run) { g_runThreads = run; }

CSoundPCMStream::CSoundPCMStream() = default;

CSoundPCMStream::~CSoundPCMStream() {
  // The thread must have stopped before the decoder goes, since RefillStep reads from it.
  Release();
  m_decoder.reset();
}

void CSoundPCMStream::Play() {
  if (m_buffer) m_buffer->Play(true);
}

void CSoundPCMStream::SetLoop(bool loop) {
  CScopedLock lock(m_lock);
  const bool changed = loop != m_loop;
  m_loop = loop;
  // The ring ahead was decoded with the old flag: a sound that ends inside it would play silence
  // instead of its loop (or the loop instead of its end) on the first lap.
  if (changed && m_buffer && m_decoder && !m_buffer->IsPlaying()) {
    int cursor = 0;
    m_buffer->GetPosition(&cursor, nullptr);
    SetPositionSamples(Wrap(m_played + Advance(cursor)));
  }
}

void CSoundPCMStream::SetLoopStart(int ms) {
  CScopedLock lock(m_lock);
  // The conversion uses the loaded rate, so this has to follow Load: without a rate the result is
  // 0, and Load's Release clears the value too.
  m_loopStart = MsToSamples(m_rate, ms);
}

int64_t CSoundPCMStream::EffectiveLoopStart() const {
  // A loop start at or past the end would seek nowhere: the loop then starts at the beginning.
  const int64_t length = m_decoder ? m_decoder->Length() : 0;
  return m_loopStart < length ? m_loopStart : 0;
}

uint32_t CSoundPCMStream::Advance(int cursor) const {
  const uint32_t c = cursor < 0 ? 0 : static_cast<uint32_t>(cursor);
  // A smaller cursor means the ring wrapped: with a ring of 88200, a last cursor of 88000 and a
  // cursor of 300, the advance is 500. A full lap is invisible here, so updates must come less
  // than two seconds apart.
  return c >= m_lastCursor ? c - m_lastCursor : c + Ring() - m_lastCursor;
}

int64_t CSoundPCMStream::Wrap(int64_t position) const {
  const int64_t length = m_decoder ? m_decoder->Length() : 0;
  if (position <= length) return position;
  if (!m_loop) return 0;
  // Loops shorter than the advance wrap as often as they were passed.
  const int64_t start = EffectiveLoopStart();
  const int64_t span = length - start;
  // With length 1000, loop start 400 and position 1700, the span is 600 and the result 400 + 700 %
  // 600 = 500.
  return span > 0 ? start + (position - length) % span : start;
}

void CSoundPCMStream::FillSilence(uint8_t* destination, uint32_t samples) {
  // Unsigned 8-bit samples have their midpoint at 0x80, while 16-bit silence is 0.
  std::memset(destination, m_bits == 8 ? 0x80 : 0x00, static_cast<size_t>(samples) * Frame());
}

void CSoundPCMStream::Decode(uint8_t* destination, uint32_t count) {
  const int frame = Frame();
  const int first = m_decoder->Read(destination, static_cast<int>(count));
  uint32_t n = first > 0 ? static_cast<uint32_t>(first) : 0;
  // Capped so that the offsets and the remaining count below stay inside the destination.
  if (n > count) n = count;
  // A loop shorter than the span is read as many times as it takes to fill it.
  while (n < count && m_loop) {
    if (m_decoder->Seek(static_cast<int>(EffectiveLoopStart()), 0) != 0) break;
    const int got = m_decoder->Read(destination + static_cast<size_t>(n) * frame, static_cast<int>(count - n));
    if (got <= 0) break;  // nothing after the loop start: the rest is silence
    n += std::min(static_cast<uint32_t>(got), count - n);
  }
  if (n < count) FillSilence(destination + static_cast<size_t>(n) * frame, count - n);
  // Moves by the full count, silence included, because m_write follows the ring and not the
  // decoder.
  m_write = (m_write + count) % Ring();
}

void CSoundPCMStream::Fill(uint32_t start, uint32_t count) {
  // SetLoop, SetPosition, RefillStep and Load arrive here already holding m_lock, so the section
  // has to allow re-entry by its owner.
  CScopedLock lock(m_lock);
  void* part1 = nullptr;
  void* part2 = nullptr;
  int samples1 = 0, samples2 = 0;
  if (!m_buffer || m_buffer->Lock(static_cast<int>(start), static_cast<int>(count), &part1, &samples1, &part2,
                                  &samples2) != 0)
    return;
  const size_t frame = static_cast<size_t>(Frame());
  // Sound is decoded into the ring copy first and copied to the device from there, so
  // GetCurrentSample can read it without locking the device buffer.
  uint8_t* ring = m_ringCopy.data();
  Decode(ring + start * frame, static_cast<uint32_t>(samples1));
  std::memcpy(part1, ring + start * frame, samples1 * frame);
  // A span crossing the ring's end comes back in two parts; the second belongs at the ring's
  // start, hence the copy offset of 0.
  if (part2 && samples2 > 0) {
    Decode(ring, static_cast<uint32_t>(samples2));
    std::memcpy(part2, ring, samples2 * frame);
  }
  m_buffer->Unlock(part1, samples1, part2, samples2);
}

int CSoundPCMStream::RefillStep() {
  // While stopped, the loop looks again every 100 ms, which is how it notices a later Play.
  if (!m_buffer || !m_buffer->IsPlaying()) return 100;
  CScopedLock lock(m_lock);
  int cursor = 0;
  m_buffer->GetPosition(&cursor, nullptr);
  const uint32_t c = static_cast<uint32_t>(cursor);
  m_played += Advance(cursor);
  m_lastCursor = c;
  if (m_played > m_decoder->Length()) {
    if (m_loop) {
      m_played = Wrap(m_played);
    } else {
      m_played = 0;
      m_buffer->Stop();
      SetPositionSamples(0);  // rewinds and refills the first second, ready for the next Play
      return 0;
    }
  }
  const uint32_t ring = Ring();
  const uint32_t w = m_write % ring;
  // The span already played runs from the write point to the cursor: with a ring of 88200, w =
  // 44100 and c = 22050 it is 66150 samples. Equal positions give 0, not a full ring.
  const uint32_t count = c >= w ? c - w : c - w + ring;
  Fill(w, count);
  return 500;
}

// Callers hold m_lock and have a buffer and decoder.
void CSoundPCMStream::SetPositionSamples(int64_t target) {
  const int64_t length = m_decoder ? m_decoder->Length() : 0;
  if (target < 0) target = 0;
  if (target > length) target = length;
  const bool wasPlaying = m_buffer->IsPlaying();
  m_buffer->Stop();
  // The cursor goes to the target modulo the ring: with a ring of 88200, target 100000 gives
  // 11800. Storing the same value as last cursor makes the next advance count from the target.
  const uint32_t r = static_cast<uint32_t>(target % Ring());
  m_buffer->SetPosition(static_cast<int>(r));
  m_decoder->Seek(static_cast<int>(target), 0);
  m_played = target;
  m_lastCursor = r;
  m_write = r;
  // Only one second is decoded here, to keep a seek short; the refill rounds supply the rest.
  Fill(r, Ring() / 2);
  if (wasPlaying) m_buffer->Play(true);
}

void CSoundPCMStream::SetPosition(int ms) {
  CScopedLock lock(m_lock);
  if (!m_buffer || !m_decoder) return;
  SetPositionSamples(MsToSamples(m_rate, ms));
}

int CSoundPCMStream::GetPosition() {
  CScopedLock lock(m_lock);
  if (!m_buffer || m_rate <= 0) return 0;
  int cursor = 0;
  m_buffer->GetPosition(&cursor, nullptr);
  // The advance is added without being stored, so asking for the position does not disturb the
  // refill's count.
  const int64_t p = Wrap(m_played + Advance(cursor));
  return static_cast<int>(static_cast<double>(p) * 1000.0 / m_rate);
}

bool CSoundPCMStream::GetCurrentSample(int* out) {
  if (!IsPlaying()) return false;
  CScopedLock lock(m_lock);
  if (!m_buffer || m_ringCopy.empty()) return false;
  int cursor = 0;
  m_buffer->GetPosition(&cursor, nullptr);
  const size_t at = static_cast<size_t>(cursor) * Frame();
  if (at + 2 > m_ringCopy.size()) return false;
  // Both depths report on the 16-bit scale: an 8-bit value of 192 becomes 64 * 256 = 16384.
  if (m_bits == 8) {
    *out = (static_cast<int>(m_ringCopy[at]) - 128) * 256;
  } else {
    const size_t even = at & ~static_cast<size_t>(1);
    *out = static_cast<int16_t>(static_cast<uint16_t>(m_ringCopy[even] | (m_ringCopy[even + 1] << 8)));
  }
  return true;
}

void CSoundPCMStream::StopThread() {
  {
    // Setting the flag under the sleep lock keeps the wake-up from falling between the loop's
    // check and its wait.
    std::lock_guard<std::mutex> guard(m_sleepLock);
    m_stopping = true;
  }
  m_sleepWake.notify_all();
  m_thread.Stop();
  std::lock_guard<std::mutex> guard(m_sleepLock);
  // Cleared again so that the thread of the next Load does not quit at its first sleep.
  m_stopping = false;
}

void CSoundPCMStream::Release() {
  // Comes before m_lock is taken: a refill round needs that lock to finish, so stopping the thread
  // while holding it could deadlock.
  StopThread();
  CScopedLock lock(m_lock);
  m_buffer.reset();
  m_rate = m_bits = m_channels = 0;
  m_write = m_lastCursor = 0;
  m_played = 0;
  m_loopStart = 0;
}

int CSoundPCMStream::Load(std::string name) {
  Release();
  CScopedLock lock(m_lock);
  std::shared_ptr<ISoundDecoder> decoder;
  auto factory = GetSoundDecoderFactory();
  if (!factory || factory->CreateDecoder(name, decoder) != 0) {
    WarningLog(SourceLocation(kSource, 310), 0, "%s の読み取りクラスの作成に失敗", name.c_str());
    return 1;
  }
  if (decoder->Open(name) != 0) {
    WarningLog(SourceLocation(kSource, 313), 0, "%s の読み込みに失敗", name.c_str());
    return 2;
  }
  const int rate = decoder->SampleRate();
  const int bits = decoder->BitsPerSample();
  const int channels = decoder->Channels();
  ISoundCardDriver* driver = GetCurrentSoundCardDriver();
  std::shared_ptr<ISoundBuffer> buffer = driver ? driver->CreateBuffer() : nullptr;
  const uint32_t ring = static_cast<uint32_t>(rate) * 2000u / 1000u;
  if (!buffer || rate <= 0 || buffer->Create(rate, bits, channels, static_cast<int>(ring)) != 0) {
    WarningLog(SourceLocation(kSource, 335), 0, "%s のバッファ作成に失敗", name.c_str());
    return 2;
  }
  m_decoder = std::move(decoder);
  m_buffer = std::move(buffer);
  m_rate = rate;
  m_bits = bits;
  m_channels = channels;
  m_name = name;
  // Sized in bytes to match the ring: 16-bit stereo at 44100 Hz gives 352800, which is 88200
  // samples of 4 bytes.
  m_ringCopy.assign(static_cast<size_t>(bits * rate / 8) * channels * 2000 / 1000, bits == 8 ? 0x80 : 0x00);
  m_write = 0;
  // Done before the thread starts, so the first second is ready when Load returns.
  Fill(0, ring / 2);
  m_thread.SetBody([this](const std::atomic<bool>* quit) {
    while (!quit->load()) {
      const int sleep = RefillStep();
      if (sleep <= 0) continue;
      std::unique_lock<std::mutex> guard(m_sleepLock);
      m_sleepWake.wait_for(guard, std::chrono::milliseconds(sleep), [&] { return m_stopping || quit->load(); });
      if (m_stopping) break;
    }
    return 0;
  });
  if (g_runThreads) m_thread.Start(2);
  return 0;
}

}  // namespace ZelSDK
