#pragma once
// Test helpers for the movie graph: clocks the tests step, a renderer that reads the frame number each
// test movie codes in its pixels, a sound sink the test plays by hand, and fixture copies.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/dshow/DirectShow.h"
#include "platform/dshow/MovieAudio.h"

namespace movietest {

using namespace plat::dshow;

// Time moves only when the test says so; Sleep waits a moment of real time and returns, so the graph's
// thread polls without ever moving the clock.
class SteppedClock : public plat::IClock {
 public:
  uint32_t Milliseconds() override { return now.load(); }
  void Sleep(uint32_t) override { std::this_thread::sleep_for(std::chrono::microseconds(500)); }
  void Set(uint32_t ms) { now.store(ms); }
  std::atomic<uint32_t> now{1000};
};

// Time moves by every Sleep (a thread-safe manual clock): a movie plays as fast as it decodes.
class RunningClock : public plat::IClock {
 public:
  uint32_t Milliseconds() override { return now.load(); }
  void Sleep(uint32_t ms) override {
    now.fetch_add(ms);
    std::this_thread::yield();
  }
  std::atomic<uint32_t> now{5000};
};

class ScopedClock {
 public:
  explicit ScopedClock(plat::IClock* clock) { plat::SetClock(clock); }
  ~ScopedClock() { plat::SetClock(nullptr); }
};

// What a frame looked like when it reached the renderer.
struct SeenFrame {
  int number = -1;        // from the grey level below the band
  bool upright = false;   // buffer row 0 is the picture's last row (grey); the last buffer row is the red band
  bool bgrOrder = false;  // the band reads B, G, R = low, low, high
  long length = 0;
};

// The frame number a grey level codes (frame n is about 9.3 n).
inline int FrameOfGrey(int grey) { return static_cast<int>(grey / 9.315 + 0.5); }

class TestRenderer : public CBaseVideoRenderer {
 public:
  static TestRenderer* Create(bool accept = true) {
    HRESULT hr = S_OK;
    auto* r = new TestRenderer(accept, &hr);
    return r;
  }

  HRESULT CheckMediaType(const CMediaType* type) override {
    std::lock_guard<std::mutex> lock(mutex);
    offered.push_back(*type);
    return accept ? S_OK : E_FAIL;
  }
  HRESULT SetMediaType(const CMediaType* type) override {
    std::lock_guard<std::mutex> lock(mutex);
    const auto* info = reinterpret_cast<const VIDEOINFOHEADER*>(type->Format());
    width = info->bmiHeader.biWidth;
    height = info->bmiHeader.biHeight;
    return S_OK;
  }
  HRESULT DoRenderSample(IMediaSample* sample) override {
    BYTE* data = nullptr;
    sample->GetPointer(&data);
    SeenFrame seen;
    seen.length = sample->GetActualDataLength();
    {
      std::lock_guard<std::mutex> lock(mutex);
      long pitch = static_cast<long>(width) * 3;
      if (seen.length == pitch * height && height >= 20) {
        const BYTE* bottom = data + (width / 2) * 3;                     // buffer row 0
        const BYTE* top = data + (height - 1) * pitch + (width / 2) * 3;  // buffer's last row
        int grey = bottom[0];
        bool flat = std::abs(bottom[0] - bottom[1]) < 6 && std::abs(bottom[1] - bottom[2]) < 6;
        seen.number = FrameOfGrey(grey);
        seen.bgrOrder = top[0] < 40 && top[1] < 40 && top[2] > 200;
        seen.upright = flat && seen.bgrOrder;
        // Every row of a frame holds the same grey below the band: check the whole lower part.
        for (int y = 0; y < height - 20 && seen.upright; ++y)
          for (int x = 0; x < width; ++x) {
            const BYTE* p = data + y * pitch + x * 3;
            if (std::abs(p[1] - grey) > 6) {
              seen.upright = false;
              break;
            }
          }
      }
      frames.push_back(seen);
    }
    changed.notify_all();
    return S_OK;
  }

  // Waits (at most `bound`) until a frame satisfies pred; false when none did.
  bool WaitFor(const std::function<bool(const std::vector<SeenFrame>&)>& pred,
               std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, bound, [&] { return pred(frames); });
  }
  std::vector<SeenFrame> Frames() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames;
  }
  int LastNumber() {
    std::lock_guard<std::mutex> lock(mutex);
    return frames.empty() ? -1 : frames.back().number;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<SeenFrame> frames;
  std::vector<CMediaType> offered;
  int width = 0, height = 0;
  bool accept;

 private:
  TestRenderer(bool accept, HRESULT* hr)
      : CBaseVideoRenderer(GUID_NULL, "test renderer", nullptr, hr), accept(accept) {}
};

// A sound output the test plays by hand.
struct SinkState {
  std::mutex mutex;
  int rate = 0, channels = 0;
  int opens = 0;
  bool started = false;
  std::vector<int16_t> samples;  // everything written
  uint64_t written = 0, played = 0;
  int capacity = 22050;
  int32_t volume = 1;
  bool refuseOpen = false;

  void Play(uint64_t frames) {
    std::lock_guard<std::mutex> lock(mutex);
    played = std::min(written, played + frames);
  }
  uint64_t Written() {
    std::lock_guard<std::mutex> lock(mutex);
    return written;
  }
};

class TestSink : public IMovieAudioOutput {
 public:
  explicit TestSink(std::shared_ptr<SinkState> state) : s_(std::move(state)) {}
  bool Open(int rate, int channels) override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    ++s_->opens;
    s_->rate = rate;
    s_->channels = channels;
    return !s_->refuseOpen;
  }
  int Writable() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    return static_cast<int>(s_->capacity - (s_->written - s_->played));
  }
  void Write(const int16_t* samples, int frames) override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->samples.insert(s_->samples.end(), samples, samples + frames * s_->channels);
    s_->written += static_cast<uint64_t>(frames);
  }
  void Start() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->started = true;
  }
  void Stop() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->started = false;
  }
  void Flush() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->written = s_->played = 0;
  }
  uint64_t FramesPlayed() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    return s_->played;
  }
  uint64_t FramesWritten() override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    return s_->written;
  }
  void SetVolume(int32_t hundredthsDb) override {
    std::lock_guard<std::mutex> lock(s_->mutex);
    s_->volume = hundredthsDb;
  }

 private:
  std::shared_ptr<SinkState> s_;
};

// Installs TestSink as the movie sound output for the life of the object.
class ScopedSink {
 public:
  ScopedSink() : state(std::make_shared<SinkState>()) {
    auto s = state;
    SetMovieAudioOutputFactory([s] { return std::make_unique<TestSink>(s); });
  }
  ~ScopedSink() { SetMovieAudioOutputFactory(nullptr); }
  std::shared_ptr<SinkState> state;
};

// Makes the clocked null output the movie sound output for the life of the object.
class ScopedNullSound {
 public:
  ScopedNullSound() { SetMovieAudioOutputFactory([] { return CreateNullMovieAudioOutput(); }); }
  ~ScopedNullSound() { SetMovieAudioOutputFactory(nullptr); }
};

// Copies a committed test movie into the current folder (a TempDir) under a name.
inline void CopyFixture(const std::string& fixture, const std::string& as) {
  std::filesystem::copy_file(std::filesystem::path(ZEL_TEST_FIXTURES) / "movie" / fixture,
                             std::filesystem::u8path(as), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace movietest
