#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Graphic/ZelTextuerImage.h"
#include "shell/ZelTexturePreloader.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using ZelGame::CTexturePreloader;

namespace {

// Hands out a token per loaded picture and counts the tokens alive; can hold the worker inside a load
// until the test lets it go. Every wait is bounded.
class FakeLoader : public CTexturePreloader::ILoader {
 public:
  std::shared_ptr<void> Load(const std::string& name) override {
    std::unique_lock<std::mutex> lock(mutex);
    names.push_back(name);
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return !hold; });
    if (name == "missing.png") return nullptr;  // a failed load still counts as a loaded entry
    ++alive;
    return std::shared_ptr<void>(new int(0), [this](void* p) {
      delete static_cast<int*>(p);
      --alive;
    });
  }
  bool WaitForLoads(size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return names.size() >= count; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    hold = false;
    changed.notify_all();
  }
  std::vector<std::string> Names() {
    std::lock_guard<std::mutex> lock(mutex);
    return names;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> names;
  bool hold = false;
  std::atomic<int> alive{0};
};

bool WaitIdle(CTexturePreloader& preloader) {
  for (int i = 0; i < 1000; ++i) {
    if (preloader.IsIdle()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TEST(TexturePreloader, DisabledIgnoresEveryRequestAndIsAlwaysIdle) {
  FakeLoader loader;
  CTexturePreloader preloader;
  preloader.SetLoader(&loader);
  EXPECT_TRUE(preloader.IsIdle());  // before Start
  EXPECT_EQ(preloader.Start(false), 0);
  EXPECT_FALSE(preloader.IsEnabled());
  preloader.RequestLoad("adv\\bg\\a.png");
  preloader.RequestClear();
  EXPECT_TRUE(preloader.IsIdle());
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_TRUE(loader.Names().empty());
  EXPECT_EQ(preloader.GetLoadedCount(), 0u);
}

TEST(TexturePreloader, WorksOffLoadsThenTheClearBeforeItIsIdle) {
  FakeLoader loader;
  {
    CTexturePreloader preloader;
    preloader.SetLoader(&loader);
    ASSERT_EQ(preloader.Start(true), 0);
    loader.hold = true;  // the first load waits, so the queue is seen full
    preloader.RequestLoad("a.png");
    preloader.RequestLoad("missing.png");
    preloader.RequestClear();
    EXPECT_FALSE(preloader.IsIdle());
    ASSERT_TRUE(loader.WaitForLoads(1));
    EXPECT_FALSE(preloader.IsIdle());  // the request being worked on is still queued
    loader.Release();
    ASSERT_TRUE(WaitIdle(preloader));
    EXPECT_EQ(loader.Names(), (std::vector<std::string>{"a.png", "missing.png"}));
    EXPECT_EQ(preloader.GetLoadedCount(), 0u);
    EXPECT_EQ(loader.alive, 0);

    // Pictures stay held (a failed one as an empty entry) until a clear or the end.
    preloader.RequestLoad("b.png");
    preloader.RequestLoad("missing.png");
    ASSERT_TRUE(WaitIdle(preloader));
    EXPECT_EQ(preloader.GetLoadedCount(), 2u);
    EXPECT_EQ(loader.alive, 1);
  }
  EXPECT_EQ(loader.alive, 0);  // released with the preloader
}

TEST(TexturePreloader, StoppingDropsThePendingQueue) {
  FakeLoader loader;
  CTexturePreloader preloader;
  preloader.SetLoader(&loader);
  ASSERT_EQ(preloader.Start(true), 0);
  loader.hold = true;
  preloader.RequestLoad("a.png");
  preloader.RequestLoad("b.png");
  preloader.RequestLoad("c.png");
  ASSERT_TRUE(loader.WaitForLoads(1));
  std::thread stopper([&] { preloader.Stop(); });
  for (int i = 0; i < 1000 && !preloader.IsStopping(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(preloader.IsStopping());
  loader.Release();
  stopper.join();
  EXPECT_EQ(loader.Names(), std::vector<std::string>{"a.png"});
  EXPECT_TRUE(preloader.IsIdle());
  EXPECT_EQ(preloader.GetLoadedCount(), 1u);
}

TEST(TexturePreloader, PicturesLoadThroughTheTextureCacheAndAFailedOneIsKeptEmpty) {
  zeltest::TempDir dir;
  zeltest::CapturedLog log;
  {
    CTexturePreloader preloader;
    ASSERT_EQ(preloader.Start(true), 0);
    preloader.RequestLoad("adv\\bg\\none.png");
    ASSERT_TRUE(WaitIdle(preloader));
    EXPECT_EQ(preloader.GetLoadedCount(), 1u);
    EXPECT_EQ(ZelSDK::CTextuerImage::GetCacheCount(), 0u);
    preloader.Stop();
  }
  EXPECT_FALSE(log.lines.empty());  // the missing file is logged by the file reader
}
