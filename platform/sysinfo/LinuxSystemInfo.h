#pragma once
// The machine's own answers to the capability report's questions, read from Linux:
// - the version record from uname (kernel major, minor and patch level as the build; NT platform);
// - HKLM "SOFTWARE\Microsoft\Windows NT\CurrentVersion" "ProductName" from /etc/os-release's PRETTY_NAME;
// - HKLM "HARDWARE\DESCRIPTION\System\CentralProcessor\0" from /proc/cpuinfo ("vendor_id", "model name",
//   family/model/stepping as "Identifier", "cpu MHz" as "~MHz");
// - no DirectX key (there is no DirectX here), so no DirectX line;
// - the diagnostic provider's system information from /proc/meminfo (memory and swap in bytes),
//   /proc/cpuinfo and DMI (/sys/class/dmi/id, where readable), and its display devices from what the
//   graphics driver handed to SetDisplayAdapters, else from the OpenGL implementation's own strings
//   (platform/d3d9's probe);
// - CPUID from the processor itself on x86, none elsewhere.
// The parsers take the files' text, so tests feed them fixed samples.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sysinfo/SystemInfo.h"

namespace plat {

struct KernelVersion {
  uint32_t major = 0, minor = 0, patch = 0;
};
// "6.1.0-18-amd64" -> 6, 1, 0; missing parts are 0.
KernelVersion ParseKernelRelease(const std::string& release);

// The value of one KEY=VALUE line of an os-release file, unquoted; nullopt when absent.
std::optional<std::string> ParseOsReleaseValue(const std::string& text, const std::string& key);

struct CpuInfo {
  std::optional<std::string> vendor;     // vendor_id
  std::optional<std::string> modelName;  // model name
  std::optional<int> family, model, stepping;
  std::optional<uint32_t> mhz;           // cpu MHz, rounded
};
// The first processor's block of /proc/cpuinfo.
CpuInfo ParseCpuInfo(const std::string& text);

struct MemInfo {
  std::optional<uint64_t> totalKb, swapTotalKb, swapFreeKb;
};
MemInfo ParseMemInfo(const std::string& text);

// Builds the provider's root container from parsed facts (the machine's source calls it with what it
// read; tests call it with fixed facts).
struct MachineFacts {
  CpuInfo cpu;
  MemInfo memory;
  int processorCount = 0;
  std::optional<std::string> systemVendor, systemModel, biosVersion;
  std::vector<DisplayAdapterInfo> adapters;
};
dxdiag::DiagContainer BuildDiagnostics(const MachineFacts& facts);

// The machine's source (read once, at first use; the display devices are read at every provider
// initialisation, since the graphics driver sets them later).
ISystemInfoSource& MachineSystemInfo();

}  // namespace plat
