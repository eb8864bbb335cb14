#pragma once
// Loads a DLL by name at run time and looks up its functions. Copies share the loaded module, which is
// freed when the last copy lets go of it.
#include <memory>
#include <string>

#include "platform/win32/Types.h"

namespace ZelSDK {

class CDllWrapper {
 public:
  struct DLLINFO {
    DLLINFO() = default;
    ~DLLINFO();
    DLLINFO(const DLLINFO&) = delete;
    DLLINFO& operator=(const DLLINFO&) = delete;
    std::string name;
    plat::HMODULE module = nullptr;
  };

  // 0 loaded; 1 not found (logged), the wrapper then holds an empty record.
  int Load(const char* name);
  // Null when the module lacks the function or nothing is loaded.
  void* GetProcAddress(const char* functionName) const;
  bool IsLoaded() const { return m_info && m_info->module; }

 private:
  std::shared_ptr<DLLINFO> m_info;
};

}  // namespace ZelSDK
