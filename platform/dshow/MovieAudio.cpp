#include "platform/dshow/MovieAudio.h"

#include <algorithm>
#include <mutex>

#include "platform/base/Clock.h"

namespace plat::dshow {
namespace {

std::mutex g_factoryLock;
MovieAudioOutputFactory g_factory;

// Plays nothing. Like a sound card's buffer, its play position moves at the program clock's pace while it
// runs, whether or not anything was written: a span with nothing to play counts as silence written and
// played, and sound written later goes after it.
class NullMovieAudioOutput : public IMovieAudioOutput {
 public:
  bool Open(int rate, int channels) override {
    if (rate <= 0 || channels < 1 || channels > 2) return false;
    rate_ = rate;
    return true;
  }
  int Writable() override {
    Advance();
    uint64_t queued = written_ - played_;
    uint64_t capacity = static_cast<uint64_t>(rate_);  // one second ahead
    return queued >= capacity ? 0 : static_cast<int>(capacity - queued);
  }
  void Write(const int16_t*, int frames) override {
    Advance();
    if (frames > 0) written_ += static_cast<uint64_t>(frames);
  }
  void Start() override {
    if (running_) return;
    running_ = true;
    lastMs_ = Clock().Milliseconds();
    remainder_ = 0;
  }
  void Stop() override {
    Advance();
    running_ = false;
  }
  void Flush() override {
    Advance();
    written_ = played_ = elapsed_ = 0;
  }
  uint64_t FramesPlayed() override {
    Advance();
    return played_;
  }
  uint64_t FramesWritten() override {
    Advance();
    return written_;
  }
  void SetVolume(int32_t) override {}

 private:
  void Advance() {
    if (!running_) return;
    uint32_t now = Clock().Milliseconds();
    uint64_t elapsed = static_cast<uint32_t>(now - lastMs_);
    lastMs_ = now;
    uint64_t scaled = elapsed * static_cast<uint64_t>(rate_) + remainder_;
    remainder_ = scaled % 1000;
    elapsed_ += scaled / 1000;
    // Time that passed with nothing to play counts as silence played, as on a sound card.
    written_ = std::max(written_, elapsed_);
    played_ = elapsed_;
  }

  int rate_ = 44100;
  bool running_ = false;
  uint32_t lastMs_ = 0;
  uint64_t remainder_ = 0;
  uint64_t written_ = 0;
  uint64_t played_ = 0;
  uint64_t elapsed_ = 0;  // frames of time since Open or Flush while running
};

}  // namespace

void SetMovieAudioOutputFactory(MovieAudioOutputFactory factory) {
  std::lock_guard<std::mutex> lock(g_factoryLock);
  g_factory = std::move(factory);
}

std::unique_ptr<IMovieAudioOutput> CreateMovieAudioOutput() {
  MovieAudioOutputFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_factoryLock);
    factory = g_factory;
  }
  if (factory) {
    if (std::unique_ptr<IMovieAudioOutput> output = factory()) return output;
  }
  return CreateMixerMovieAudioOutput();
}

std::unique_ptr<IMovieAudioOutput> CreateNullMovieAudioOutput() { return std::make_unique<NullMovieAudioOutput>(); }

}  // namespace plat::dshow
