/*
 * The release store pairs with the acquire load, so a thread that reads the pointer also sees
 * writes made before it was stored.
 */
#include "Auxiliary/ZelCurrentVideoCardDriver.h"

#include <atomic>

namespace ZelSDK {
namespace {

std::atomic<IVideoCardDriver*> g_driver{nullptr};

}  // namespace

void SetCurrentVideoCardDriver(IVideoCardDriver* driver) { g_driver.store(driver, std::memory_order_release); }

IVideoCardDriver* GetCurrentVideoCardDriver() { return g_driver.load(std::memory_order_acquire); }

}  // namespace ZelSDK
