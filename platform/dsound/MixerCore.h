#pragma once
// The software mixer behind our DirectSound stand-in. It owns no thread and knows nothing of SDL: an
// output (the SDL callback, or a test) pulls frames with Render, and every playing buffer's cursor moves
// by what that render read. The output format is fixed at 44100 Hz, 16-bit signed, stereo.
//
// Mixing is integer-only, so the same input gives the same samples on every compiler and machine:
// each buffer is resampled from its own rate by linear interpolation at an exact rational position (the
// fraction taken to 16 bits), scaled by its Q16 gain, summed in 32 bits, scaled by the master gain and saturated to 16 bits.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat::audio {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

// Limits a buffer must keep to be created (the range DirectSound accepts).
constexpr int kMinRate = 100;
constexpr int kMaxRate = 200000;
constexpr uint32_t kMinBytes = 4;
constexpr uint32_t kMaxBytes = 0x0FFFFFFF;

struct PcmFormat {
  int rate = 0;
  int bits = 0;      // 8 (unsigned around 128) or 16 (signed little-endian)
  int channels = 0;  // 1 (played on both sides) or 2
  int Block() const { return channels * (bits / 8); }
  bool Valid() const {
    return rate >= kMinRate && rate <= kMaxRate && (bits == 8 || bits == 16) && (channels == 1 || channels == 2);
  }
};

// Attenuation in hundredths of a decibel (-10000..0) to the Q16 gain the mixer multiplies by.
int32_t GainFromAttenuation(int32_t hundredthsDb);

class MixerCore;

// One secondary buffer's sound data and play state. Every field is guarded by the core's mutex; the
// object is reached only through MixerCore's calls.
struct Voice {
  PcmFormat format;
  uint32_t frames = 0;             // buffer length in frames
  std::vector<uint8_t> data;       // the live bytes that the mixer reads
  // Read position: frame `idx` plus rem / 44100 of a frame. Each output frame adds the buffer's rate to
  // rem, so the cursor moves by exactly rate / 44100 frames per output frame, with no drift.
  uint32_t idx = 0;
  uint32_t rem = 0;
  bool playing = false;
  bool looping = false;
  int32_t attenuation = 0;         // hundredths of a decibel
  int32_t gain = 65536;            // Q16
  uint64_t consumed = 0;           // buffer frames passed since creation, laps included
};

class MixerCore : public std::enable_shared_from_this<MixerCore> {
 public:
  MixerCore();
  MixerCore(const MixerCore&) = delete;
  MixerCore& operator=(const MixerCore&) = delete;

  // A new voice holding silence (0x80 bytes for 8-bit data), stopped, cursor 0; null when the format or
  // the size is outside the limits.
  std::shared_ptr<Voice> CreateVoice(const PcmFormat& format, uint32_t bytes);
  void DestroyVoice(const std::shared_ptr<Voice>& voice);

  // Copies bytes into the live data at a byte offset (the caller keeps within the buffer).
  void Write(Voice& voice, uint32_t offset, const void* bytes, uint32_t count);
  void Play(Voice& voice, bool loop);
  void Stop(Voice& voice);
  // Moves the read position to a frame (no check: the caller keeps it below the length).
  void SetPositionFrames(Voice& voice, uint32_t frame);
  uint32_t PositionFrames(Voice& voice);
  void SetAttenuation(Voice& voice, int32_t hundredthsDb);
  int32_t Attenuation(Voice& voice);
  bool IsPlaying(Voice& voice);
  bool IsLooping(Voice& voice);
  uint64_t FramesConsumed(Voice& voice);

  // Mixes `frames` stereo frames into out (interleaved L, R).
  void Render(int16_t* out, int frames);

  int PlayingCount();

 private:
  void MixVoice(Voice& v, int32_t* acc, int frames);

  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<int32_t> scratch_;
};

// The master gain of everything the mixer puts out (the speakers line of the master volume), Q16 with
// 65536 = unity. Process-wide: it survives the output being closed and opened again.
void SetMasterGainQ16(int32_t gain);
int32_t MasterGainQ16();

}  // namespace plat::audio
