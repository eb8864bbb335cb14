#include "platform/win32/Threads.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plat {

long GetCurrentThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

BOOL SetThreadPriority(long threadId, int priority) {
  if (threadId <= 0) return 0;
  int nice = 0;
  if (priority >= 2) nice = -5;
  else if (priority == 1) nice = -2;
  else if (priority == 0) nice = 0;
  else if (priority == -1) nice = 2;
  else nice = 5;
  // On Linux a nice value set with the thread's id applies to that thread only.
  return setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), nice) == 0 ? 1 : 0;
}

}  // namespace plat
