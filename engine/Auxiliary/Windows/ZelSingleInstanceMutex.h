#pragma once
// Holds the named mutex that keeps a second copy of the program from running.
#include "platform/win32/Process.h"

namespace ZelSDK {

class CSingleInstanceMutex {
 public:
  CSingleInstanceMutex() = default;
  ~CSingleInstanceMutex() { Close(); }
  CSingleInstanceMutex(const CSingleInstanceMutex&) = delete;
  CSingleInstanceMutex& operator=(const CSingleInstanceMutex&) = delete;

  // 0: the mutex is held; 2: another holder has it (only with failIfExists; nothing is held);
  // 1: it could not be created.
  int Create(const char* name, bool failIfExists);
  void Close();
  bool IsHeld() const { return m_handle != nullptr; }

 private:
  plat::HMUTEX m_handle = nullptr;
};

}  // namespace ZelSDK
