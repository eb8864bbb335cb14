#pragma once
// Thread priorities (SetThreadPriority on Windows) as best-effort nice values of one Linux thread.
#include "platform/win32/Types.h"

namespace plat {

constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;

// The kernel id of the calling thread (what SetThreadPriority takes).
long GetCurrentThreadId();

// Gives the thread a nice value for the priority: lower priorities become nicer; raised priorities need
// privileges a game does not have, so those are tried and, when refused, the thread stays at its current
// value. Returns non-zero when the value was applied.
BOOL SetThreadPriority(long threadId, int priority);

}  // namespace plat
