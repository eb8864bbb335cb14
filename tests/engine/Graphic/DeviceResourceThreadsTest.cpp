// Textures destroyed on one thread while another walks the device-resource set (the texture preloader
// drops pictures while the main thread handles a lost device): the walk must never reach a texture whose
// destruction has begun.
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelTextuerTemporary.h"

using namespace ZelSDK;

namespace {

struct Signals {
  std::mutex mu;
  std::condition_variable cv;
  bool walking = false;        // the walk has reached the gate
  bool bufferGone = false;     // the texture's buffer was let go
  bool goneDuringWalk = false;  // ... while the walk held the set
};

// Holds the walk at its first member until the texture's buffer is let go, or a bound passes.
struct Gate : CDeviceResource {
  Signals* s;
  explicit Gate(Signals* signals) : s(signals) {}
  void OnDeviceLost() override {
    std::unique_lock<std::mutex> lock(s->mu);
    s->walking = true;
    s->cv.notify_all();
    s->goneDuringWalk = s->cv.wait_for(lock, std::chrono::milliseconds(300), [&] { return s->bufferGone; });
  }
  int OnDeviceReset() override { return 0; }
  void Release() override {}
};

// The texture class as it is, with a buffer whose end is seen (the buffer itself is never used).
template <class T>
struct Watched : T {
  explicit Watched(Signals* s) {
    auto seen = [s](ITextuerBuffer*) {
      std::lock_guard<std::mutex> lock(s->mu);
      s->bufferGone = true;
      s->cv.notify_all();
    };
    this->m_pTextuerBuffer = std::shared_ptr<ITextuerBuffer>(static_cast<ITextuerBuffer*>(nullptr), seen);
  }
};

template <class T>
class DeviceResourceThreads : public ::testing::Test {};
using TextureKinds = ::testing::Types<CTextuerImage, CTextuerTemporary>;
TYPED_TEST_SUITE(DeviceResourceThreads, TextureKinds);

TYPED_TEST(DeviceResourceThreads, ATextureDestroyedOnAnotherThreadDuringAWalkWaitsAndIsNotCalledBack) {
  Signals s;
  // Members lie in declaration order, so the set (ordered by address) walks the gate before the texture.
  struct Pair {
    Gate gate;
    std::optional<Watched<TypeParam>> texture;
  } pair{Gate(&s), std::nullopt};
  pair.texture.emplace(&s);
  ASSERT_LT(static_cast<void*>(&pair.gate), static_cast<void*>(&*pair.texture));

  std::thread preloader([&] {
    {
      std::unique_lock<std::mutex> lock(s.mu);
      s.cv.wait(lock, [&] { return s.walking; });
    }
    pair.texture.reset();
  });
  CDeviceResource::NotifyDeviceLost();
  preloader.join();
  EXPECT_FALSE(s.goneDuringWalk) << "the texture was torn down while the walk held the set";
  EXPECT_TRUE(s.bufferGone);
  // Out of the set once destroyed: a later walk reaches only the gate.
  CDeviceResource::NotifyDeviceReset();
}

}  // namespace
