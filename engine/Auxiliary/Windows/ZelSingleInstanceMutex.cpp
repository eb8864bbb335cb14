/*
 * Owns one mutex handle; Create drops the previous handle before trying for a new one.
 */
#include "Auxiliary/Windows/ZelSingleInstanceMutex.h"

namespace ZelSDK {

int CSingleInstanceMutex::Create(const char* name, bool failIfExists) {
  Close();
  plat::HMUTEX handle = plat::CreateMutexA(nullptr, 1, name);
  // An existing mutex also yields a valid handle; only the last error tells them apart.
  if (handle && failIfExists && plat::GetLastError() == plat::ERROR_ALREADY_EXISTS) {
    plat::CloseHandle(handle);
    return 2;
  }
  if (!handle) return 1;
  m_handle = handle;
  return 0;
}

void CSingleInstanceMutex::Close() {
  if (m_handle) plat::CloseHandle(m_handle);
  m_handle = nullptr;
}

}  // namespace ZelSDK
