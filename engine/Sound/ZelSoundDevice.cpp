/*
 * Initialises a sound card driver, publishes it as a raw atomic pointer and puts a new decoder
 * factory behind a mutex, so that loading sounds can fetch both from different threads.
 */
#include "Sound/ZelSoundDevice.h"

#include <atomic>
#include <mutex>

#include "Auxiliary/ZelWarningLog.h"

namespace ZelSDK {
namespace {

std::atomic<ISoundCardDriver*> g_driver{nullptr};
std::mutex g_factoryLock;
std::shared_ptr<CSoundDecoderFactory> g_factory;

}  // namespace

CSoundDevice::~CSoundDevice() {
  ISoundCardDriver* mine = m_driver.get();
  if (mine) g_driver.compare_exchange_strong(mine, nullptr);
}

int CSoundDevice::Create(std::shared_ptr<ISoundCardDriver> driver, const SOUNDFORMAT& format) {
  // Init runs before anything is stored, so a failed call leaves an earlier driver and factory in
  // place.
  if (!driver || driver->Init(format.rate, format.bits, format.channels) != 0) {
    WarningLog(SourceLocation(".\\Sound\\ZelSoundDevice", 50), 0, "サウンドドライバの作成に失敗");
    return 1;
  }
  g_driver.store(driver.get());
  {
    std::lock_guard<std::mutex> lock(g_factoryLock);
    g_factory = std::make_shared<CSoundDecoderFactory>();
  }
  m_driver = std::move(driver);
  return 0;
}

ISoundCardDriver* GetCurrentSoundCardDriver() { return g_driver.load(); }

std::shared_ptr<CSoundDecoderFactory> GetSoundDecoderFactory() {
  std::lock_guard<std::mutex> lock(g_factoryLock);
  // The copy keeps the caller's factory alive even if another Create replaces the global one.
  return g_factory;
}

}  // namespace ZelSDK
