/*
 * Ties a library's lifetime to a shared record, which Load fills, lookups read and the last
 * wrapper to release it frees.
 */
#include "Auxiliary/Windows/ZelDLLWrapper.h"

#include "Auxiliary/ZelWarningLog.h"
#include "platform/win32/Modules.h"

namespace ZelSDK {
CDllWrapper::DLLINFO::~DLLINFO() {
  if (module) plat::FreeLibrary(module);
}

int CDllWrapper::Load(const char* name) {
  m_info.reset();  // frees the library when no other wrapper shares it
  // A fresh record, so copies sharing the old one keep their module.
  m_info = std::make_shared<DLLINFO>();
  plat::HMODULE module = plat::LoadLibraryA(name);
  if (!module) {
    WarningLog(SourceLocation(".\\Auxiliary\\Windows\\ZelDLLWrapper", 49), 0, "%s が見つかりません", name ? name : "");
    return 1;
  }
  m_info->name = name;
  m_info->module = module;
  return 0;
}

void* CDllWrapper::GetProcAddress(const char* functionName) const {
  if (!m_info || !m_info->module) return nullptr;
  return plat::GetProcAddress(m_info->module, functionName);
}

}  // namespace ZelSDK
