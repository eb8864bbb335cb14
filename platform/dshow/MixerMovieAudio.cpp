// The movie's sound through the program's mixer: one looping voice of one second, written up to half a
// second ahead of its read position as the sound arrives, with half a second of silence kept after the
// last frame written (renewed at every call, which the graph makes every few milliseconds) so that a
// late or finished stream never replays old sound. Frame counts are kept against the voice's count of frames
// consumed: when the graph falls behind, the missed span counts as played (silence) and the next sound
// goes where the voice is now.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/dshow/MovieAudio.h"
#include "platform/dsound/AudioOutput.h"

namespace plat::dshow {
namespace {

class MixerMovieAudioOutput : public IMovieAudioOutput {
 public:
  ~MixerMovieAudioOutput() override {
    if (core_) {
      if (voice_) core_->DestroyVoice(voice_);
      voice_.reset();
      core_.reset();
      audio::ReleaseOutput();
    }
  }

  bool Open(int rate, int channels) override {
    if (core_ || rate < audio::kMinRate || rate > audio::kMaxRate || channels < 1 || channels > 2) return false;
    core_ = audio::AcquireOutput();
    if (!core_) return false;
    format_ = audio::PcmFormat{rate, 16, channels};
    ring_ = static_cast<uint32_t>(rate);
    voice_ = core_->CreateVoice(format_, ring_ * static_cast<uint32_t>(format_.Block()));
    if (!voice_) {
      core_.reset();
      audio::ReleaseOutput();
      return false;
    }
    guard_ = std::max<uint32_t>(ring_ / 2, 1);
    zeros_.assign(static_cast<size_t>(guard_) * static_cast<size_t>(format_.Block()), 0);
    return true;
  }

  int Writable() override {
    Sync();
    uint64_t queued = written_ - Consumed();
    uint64_t room = ring_ - guard_;
    return queued >= room ? 0 : static_cast<int>(room - queued);
  }

  void Write(const int16_t* samples, int frames) override {
    Sync();
    if (frames <= 0) return;
    uint64_t room = static_cast<uint64_t>(Writable());
    uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(frames), room));
    Put(written_, samples, count);
    written_ += count;
    Silence();
  }

  void Start() override {
    if (voice_) core_->Play(*voice_, true);
  }
  void Stop() override {
    if (voice_) core_->Stop(*voice_);
  }

  void Flush() override {
    if (!voice_) return;
    core_->Stop(*voice_);
    core_->SetPositionFrames(*voice_, 0);
    std::vector<uint8_t> silence(static_cast<size_t>(ring_) * static_cast<size_t>(format_.Block()), 0);
    core_->Write(*voice_, 0, silence.data(), static_cast<uint32_t>(silence.size()));
    base_ = core_->FramesConsumed(*voice_);
    written_ = 0;
    silencedTo_ = 0;
  }

  uint64_t FramesPlayed() override {
    Sync();
    return std::min(written_, Consumed());
  }

  uint64_t FramesWritten() override {
    Sync();
    return written_;
  }

  void SetVolume(int32_t hundredthsDb) override {
    if (voice_) core_->SetAttenuation(*voice_, std::clamp<int32_t>(hundredthsDb, -10000, 0));
  }

 private:
  uint64_t Consumed() { return voice_ ? core_->FramesConsumed(*voice_) - base_ : 0; }

  // When the voice has passed the last frame written, the gap counts as written silence.
  void Sync() {
    if (!voice_) return;
    uint64_t consumed = Consumed();
    if (consumed > written_) written_ = consumed;
    Silence();
  }

  // Keeps a guard of silence after the last frame written (never over frames not yet played).
  void Silence() {
    uint64_t from = std::max(silencedTo_, written_);
    uint64_t to = written_ + guard_;
    if (to <= from) return;
    Put(from, zeros_.data(), static_cast<uint32_t>(to - from));
    silencedTo_ = to;
  }

  // Copies frames into the ring at an absolute frame position, wrapping at its end.
  void Put(uint64_t frame, const void* data, uint32_t frames) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint32_t block = static_cast<uint32_t>(format_.Block());
    while (frames > 0) {
      uint32_t at = static_cast<uint32_t>(frame % ring_);
      uint32_t n = std::min(frames, ring_ - at);
      core_->Write(*voice_, at * block, bytes, n * block);
      bytes += static_cast<size_t>(n) * block;
      frame += n;
      frames -= n;
    }
  }

  std::shared_ptr<audio::MixerCore> core_;
  std::shared_ptr<audio::Voice> voice_;
  audio::PcmFormat format_;
  uint32_t ring_ = 0, guard_ = 1;
  std::vector<int16_t> zeros_;
  uint64_t base_ = 0, written_ = 0, silencedTo_ = 0;
};

}  // namespace

std::unique_ptr<IMovieAudioOutput> CreateMixerMovieAudioOutput() { return std::make_unique<MixerMovieAudioOutput>(); }

}  // namespace plat::dshow
