#include "Auxiliary/ZelThread.h"

#include <system_error>

#include "platform/win32/Threads.h"

namespace ZelSDK {
namespace {

int SystemPriorityOf(int level) {
  switch (level) {
    case 0: return plat::THREAD_PRIORITY_HIGHEST;
    case 1: return plat::THREAD_PRIORITY_ABOVE_NORMAL;
    case 2: return plat::THREAD_PRIORITY_NORMAL;
    case 3: return plat::THREAD_PRIORITY_BELOW_NORMAL;
    case 4: return plat::THREAD_PRIORITY_LOWEST;
    default: return level;
  }
}

}  // namespace

CThread::~CThread() {
  Stop();
  m_body = nullptr;
}

void CThread::SetBody(Body body) { m_body = std::move(body); }

int CThread::Start(int level) {
  Stop();
  m_running = true;
  try {
    m_thread = std::thread(&CThread::Entry, this, level);
  } catch (const std::system_error&) {
    // No thread runs: nothing would ever clear the running flag, and owners that wait for the thread
    // to go idle would wait for ever.
    m_running = false;
    return 1;
  }
  return 0;
}

int CThread::SetPriority(int level) {
  return plat::SetThreadPriority(m_threadId.load(), SystemPriorityOf(level));
}

void CThread::Entry(int level) {
  m_threadId = plat::GetCurrentThreadId();
  // A level other than normal is applied before the body runs, as a thread created suspended, given its
  // priority and then resumed would see it.
  if (level != 2) SetPriority(level);
  int code = -1;  // an empty body ends the thread at once
  if (m_body) code = m_body(&m_quit);
  m_exitCode = code;
  std::lock_guard<std::mutex> lock(m_endLock);
  m_running = false;
  m_threadId = 0;
  m_ended.notify_all();
}

void CThread::Stop() {
  if (m_thread.joinable()) {
    m_quit = true;
    std::unique_lock<std::mutex> lock(m_endLock);
    while (m_running) m_ended.wait_for(lock, std::chrono::milliseconds(100));
    lock.unlock();
    m_thread.join();
  }
  m_quit = false;
  m_running = false;
}

}  // namespace ZelSDK
