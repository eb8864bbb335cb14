#pragma once
// The engine's two sections of the capability report (systeminfo.txt): the operating system with the
// diagnostic provider's system and display-device facts, and the processor. Every line ends with CR LF;
// a value that cannot be read leaves its line out. Also the small registry reader they use.
#include <string>

#include "platform/sysinfo/SystemInfo.h"

namespace ZelSDK {

class CRegistryKey {
 public:
  CRegistryKey() = default;
  ~CRegistryKey();
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  // root 0 HKEY_CLASSES_ROOT, 1 HKEY_CURRENT_USER, 2 HKEY_LOCAL_MACHINE, 3 HKEY_USERS.
  // 0 opened; 1 failed (an unknown root fails too). A key held before is closed first.
  int Open(int root, const std::string& subKey);
  // 0 read; 1 the query failed; 2 the value is not a REG_DWORD.
  int ReadDword(const std::string& name, unsigned int& value);
  // 0 read; 1 the query failed; 2 the value is not a REG_SZ; 3 the second read failed.
  int ReadString(const std::string& name, std::string& value);
  void Close();

 private:
  plat::HKEY key_ = nullptr;
};

// Whether every bit of mask is set in EDX of CPUID leaf 1 (leaf 0x80000001 when extended); false without
// CPUID or when the processor does not offer the leaf.
bool IsCpuFeature(unsigned int mask, bool extended);

// Append the operating-system section and the processor section to text.
void AppendWindowsCaps(std::string& text);
void AppendCpuCaps(std::string& text);

}  // namespace ZelSDK
