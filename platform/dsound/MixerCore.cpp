/*
 * Keeps the list of voices and mixes the playing ones when an output asks for frames. One mutex
 * guards the list and every voice, and Render holds it for its whole run, so control calls take
 * effect between renders. Besides SetPositionFrames, rendering is what moves a cursor. The master
 * gain is a separate atomic, which can be changed without any mixer.
 */
#include "platform/dsound/MixerCore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace plat::audio {
namespace {

// The scratch buffer is sized for this once, in the constructor, so Render does not allocate on
// the audio thread.
constexpr int kChunkFrames = 4096;
std::atomic<int32_t> g_masterGain{65536};

// frac is in 65536ths: from 1000 to 2000 at 32768 gives 1500. The product is taken in 64 bits
// because a full-scale difference times frac overflows 32.
inline int32_t Lerp(int32_t a, int32_t b, uint32_t frac) {
  return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * frac) >> 16);
}

}  // namespace

int32_t GainFromAttenuation(int32_t hundredthsDb) {
  if (hundredthsDb <= -10000) return 0;
  if (hundredthsDb >= 0) return 65536;
  // Amplitude falls tenfold every 20 dB, which is 2000 hundredths: -2000 gives 6554.
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, hundredthsDb / 2000.0)));
}

// Clamped to unity, so the master gain can lower the mix but not amplify it.
void SetMasterGainQ16(int32_t gain) { g_masterGain.store(std::clamp(gain, 0, 65536), std::memory_order_relaxed); }
int32_t MasterGainQ16() { return g_masterGain.load(std::memory_order_relaxed); }

MixerCore::MixerCore() : scratch_(static_cast<size_t>(kChunkFrames) * kOutputChannels) {}

std::shared_ptr<Voice> MixerCore::CreateVoice(const PcmFormat& format, uint32_t bytes) {
  if (!format.Valid() || bytes < kMinBytes || bytes > kMaxBytes) return nullptr;
  const uint32_t block = static_cast<uint32_t>(format.Block());
  if (bytes % block != 0) return nullptr;
  auto v = std::make_shared<Voice>();
  v->format = format;
  v->frames = bytes / block;
  v->data.assign(bytes, format.bits == 8 ? 0x80 : 0x00);
  // The voice is built and filled before the lock is taken, so a large buffer does not hold up a
  // render.
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.push_back(v);
  return v;
}

void MixerCore::DestroyVoice(const std::shared_ptr<Voice>& voice) {
  std::shared_ptr<Voice> keep;  // freed after the mutex is released
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find(voices_.begin(), voices_.end(), voice);
    if (it == voices_.end()) return;
    // The last entry then fills the gap; the order of voices does not matter to a sum.
    keep = std::move(*it);
    *it = std::move(voices_.back());
    voices_.pop_back();
  }
}

void MixerCore::Write(Voice& voice, uint32_t offset, const void* bytes, uint32_t count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (offset >= voice.data.size()) return;
  // The offset is known to be inside the data here, so the subtraction cannot wrap; bytes past the
  // end are dropped.
  count = std::min<uint32_t>(count, static_cast<uint32_t>(voice.data.size() - offset));
  std::memcpy(voice.data.data() + offset, bytes, count);
}

void MixerCore::Play(Voice& voice, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  // idx and rem are left alone, so a stopped voice goes on from the exact fraction where it stood.
  voice.playing = true;
  voice.looping = loop;
}

void MixerCore::Stop(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  voice.playing = false;
}

void MixerCore::SetPositionFrames(Voice& voice, uint32_t frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A frame past the end becomes 0, as mixing reads at idx without a check. The consumed count is
  // not changed by a move.
  voice.idx = frame < voice.frames ? frame : 0;
  voice.rem = 0;
}

uint32_t MixerCore::PositionFrames(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice.idx;
}

void MixerCore::SetAttenuation(Voice& voice, int32_t hundredthsDb) {
  std::lock_guard<std::mutex> lock(mutex_);
  voice.attenuation = hundredthsDb;
  voice.gain = GainFromAttenuation(hundredthsDb);
}

int32_t MixerCore::Attenuation(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice.attenuation;
}

bool MixerCore::IsPlaying(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice.playing;
}

bool MixerCore::IsLooping(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice.looping;
}

uint64_t MixerCore::FramesConsumed(Voice& voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  return voice.consumed;
}

int MixerCore::PlayingCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (auto& v : voices_) n += v->playing ? 1 : 0;
  return n;
}

namespace {

// floor((rem << 16) / 44100) for rem < 44100 as a multiply and a shift: with the multiplier rounded up
// the error stays below the smallest distance of a non-integer quotient from the next integer.
constexpr uint64_t kFracMultiplier = ((uint64_t{1} << 48) + kOutputRate - 1) / kOutputRate;
// Half a frame, rem 22050, gives 32768. rem must stay below 44100 for the result to fit 16 bits.
inline uint32_t FracOf(uint32_t rem) { return static_cast<uint32_t>((rem * kFracMultiplier) >> 32); }

template <bool kSixteen>
inline int32_t Sample(const uint8_t* frame, int channel) {
  if constexpr (kSixteen) {
    const uint8_t* p = frame + channel * 2;
    // Built from single bytes, so the data is read as little-endian on any host and needs no
    // alignment.
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  } else {
    // Centres unsigned bytes and scales them to the 16-bit range: 0 gives -32768, 128 gives 0, 255
    // gives 32512.
    return (static_cast<int32_t>(frame[channel]) - 128) * 256;
  }
}

// Adds one voice to acc and moves its cursor. The format is a template parameter, so the loop
// holds no format tests.
template <bool kSixteen, bool kStereo>
void MixVoiceAs(Voice& v, int32_t* acc, int frames) {
  constexpr int block = (kSixteen ? 2 : 1) * (kStereo ? 2 : 1);
  const uint32_t n = v.frames;
  const uint32_t rate = static_cast<uint32_t>(v.format.rate);
  const uint8_t* data = v.data.data();
  const int64_t gain = v.gain;
  for (int i = 0; i < frames; ++i) {
    const uint8_t* f0 = data + static_cast<size_t>(v.idx) * block;
    int32_t l = Sample<kSixteen>(f0, 0);
    int32_t r = kStereo ? Sample<kSixteen>(f0, 1) : l;
    // On an exact frame no neighbour is needed; a 44100 Hz voice starting at rem 0 always takes
    // this path.
    if (v.rem != 0) {
      // The next frame wraps to the start of a looping buffer; past the end of a one-shot it is silence.
      const uint32_t frac = FracOf(v.rem);
      uint32_t next = v.idx + 1;
      int32_t l1 = 0, r1 = 0;
      if (next < n || v.looping) {
        if (next >= n) next = 0;
        const uint8_t* f1 = data + static_cast<size_t>(next) * block;
        l1 = Sample<kSixteen>(f1, 0);
        r1 = kStereo ? Sample<kSixteen>(f1, 1) : l1;
      }
      l = Lerp(l, l1, frac);
      r = Lerp(r, r1, frac);
    }
    acc[2 * i] += static_cast<int32_t>((l * gain) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((r * gain) >> 16);
    // At 22050 Hz rem goes 0, 22050, 0, so each buffer frame lasts two output frames; at 88200 Hz
    // the loop below steps twice per output frame.
    v.rem += rate;
    while (v.rem >= static_cast<uint32_t>(kOutputRate)) {
      v.rem -= kOutputRate;
      // Counted before the end test, so the last frame of a lap is included.
      ++v.consumed;
      if (++v.idx >= n) {
        if (!v.looping) {
          // A one-shot buffer stops at its end with its cursor back at the start.
          v.playing = false;
          v.idx = 0;
          v.rem = 0;
          // The rest of the chunk gets nothing from this voice.
          return;
        }
        v.idx = 0;
      }
    }
  }
}

}  // namespace

void MixerCore::MixVoice(Voice& v, int32_t* acc, int frames) {
  const bool sixteen = v.format.bits == 16;
  const bool stereo = v.format.channels == 2;
  if (sixteen && stereo) MixVoiceAs<true, true>(v, acc, frames);
  else if (sixteen) MixVoiceAs<true, false>(v, acc, frames);
  else if (stereo) MixVoiceAs<false, true>(v, acc, frames);
  else MixVoiceAs<false, false>(v, acc, frames);
}

void MixerCore::Render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Read once, so the gain is constant throughout one call.
  const int64_t master = g_masterGain.load(std::memory_order_relaxed);
  while (frames > 0) {
    // A request for 10000 frames is mixed as 4096, 4096 and 1808; cursors carry on between chunks.
    const int chunk = std::min(frames, kChunkFrames);
    int32_t* acc = scratch_.data();
    // Voices add to the accumulator, so it must start from zero in each chunk.
    std::fill(acc, acc + chunk * kOutputChannels, 0);
    for (auto& v : voices_) {
      if (v->playing) MixVoice(*v, acc, chunk);
    }
    for (int i = 0; i < chunk * kOutputChannels; ++i) {
      // The master gain is applied before the clamp, so a sum of 40000 at half gain comes out as
      // 20000, unclipped.
      const int64_t s = (static_cast<int64_t>(acc[i]) * master) >> 16;
      out[i] = static_cast<int16_t>(std::clamp<int64_t>(s, -32768, 32767));
    }
    out += chunk * kOutputChannels;
    frames -= chunk;
  }
}

}  // namespace plat::audio
