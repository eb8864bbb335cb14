/*
 * Keeps a process-wide count of the heap bytes taken and given back while g_active is set. The
 * allocator calls OnMalloc and OnFree from whichever thread allocates, so the state they share
 * with the PeakAllocation object is atomic. The object only resets and gates these globals, so two
 * objects alive at once would disturb each other's figures.
 */
#include "support/PeakAllocation.h"

#include <atomic>

extern "C" {
// Weak: a build without the sanitizer's allocator has none of them.
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*)) __attribute__((weak));
size_t __sanitizer_get_allocated_size(const volatile void* p) __attribute__((weak));
}

namespace zeltest {
namespace {

std::atomic<bool> g_active{false};
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};
std::atomic<size_t> g_largest{0};

void OnMalloc(const volatile void*, size_t size) {
  if (!g_active.load(std::memory_order_relaxed)) return;
  // fetch_add returns the value before the addition, so the size is added again to get this
  // thread's new total.
  const long long now = g_current.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
  long long peak = g_peak.load();
  // A failed exchange reloads `peak`, so the loop ends once this total is stored or another thread
  // has stored one at least as high.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
  size_t largest = g_largest.load();
  while (size > largest && !g_largest.compare_exchange_weak(largest, size)) {
  }
}

void OnFree(const volatile void* p) {
  if (!g_active.load(std::memory_order_relaxed) || !p) return;
  // Freeing a block from before the measurement takes the total below zero, hence the signed type:
  // free 100 old bytes, request 60, and the total is -40 while the peak stays 0.
  g_current.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)));
}

bool Install() {
  // The static makes registration happen once per process; the weak symbols are tested for null
  // before the call.
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks && __sanitizer_get_allocated_size &&
      __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
  return installed;
}

}  // namespace

bool PeakAllocation::Available() { return Install(); }

PeakAllocation::PeakAllocation() {
  Install();
  g_current = 0;
  g_peak = 0;
  g_largest = 0;
  // Counting starts last, after the totals are cleared.
  g_active = true;
}

PeakAllocation::~PeakAllocation() { g_active = false; }

size_t PeakAllocation::Peak() const { return static_cast<size_t>(g_peak.load()); }

size_t PeakAllocation::Largest() const { return g_largest.load(); }

}  // namespace zeltest
