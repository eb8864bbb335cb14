#pragma once
// Helpers of the music and voice player suites: volumes as the buffer reports them back, and bounded
// waits for states a worker thread reaches.
#include <future>
#include <memory>
#include <thread>

#include "Sound/ZelSoundCardDriver.h"

namespace soundtest {

// A volume as the buffer reports it back after the decibel round trip.
inline int Heard(int volume) { return ZelSDK::AttenuationToVolume(ZelSDK::VolumeToAttenuation(volume)); }

// Runs `probe` on another thread and tells whether it finished within a generous bound: a probe that
// needs a lock held by the caller's thread does not.
template <typename F>
bool FinishesElsewhere(F probe) {
  auto done = std::make_shared<std::promise<void>>();
  auto future = done->get_future();
  std::thread([done, probe] {
    probe();
    done->set_value();
  }).detach();
  return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// Polls `done` every 10 ms, at most about ten seconds; whether it came true.
template <typename F>
bool WaitFor(F done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace soundtest
