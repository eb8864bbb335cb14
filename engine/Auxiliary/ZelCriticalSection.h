#pragma once
// The engine's lock: recursive for the thread that holds it, and a guard that holds it for one scope.
#include <mutex>

namespace ZelSDK {

class CCriticalSection {
 public:
  CCriticalSection() = default;
  ~CCriticalSection() = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  void Enter() { m_section.lock(); }
  void Leave() { m_section.unlock(); }

 private:
  std::recursive_mutex m_section;
};

// Enters the section when made, leaves it when destroyed (also when an exception unwinds the scope).
class CScopedLock {
 public:
  explicit CScopedLock(CCriticalSection* section) : m_section(section) { m_section->Enter(); }
  explicit CScopedLock(CCriticalSection& section) : CScopedLock(&section) {}
  ~CScopedLock() { m_section->Leave(); }
  CScopedLock(const CScopedLock&) = delete;
  CScopedLock& operator=(const CScopedLock&) = delete;

 private:
  CCriticalSection* m_section;
};

}  // namespace ZelSDK
