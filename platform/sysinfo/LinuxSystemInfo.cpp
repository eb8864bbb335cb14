/*
 * Turns uname, sysconf, CPUID and the text files Linux publishes into the answers of an
 * ISystemInfoSource. MachineSource reads most facts once, in its constructor, and keeps them
 * parsed; memory figures and display adapters are fetched anew at each Diagnostics call.
 * ParseCpuInfo and ParseMemInfo fill optionals, so a missing or malformed fact travels on as an
 * empty optional and ends as a registry value or property left out, not as an error.
 * BuildDiagnostics reads nothing itself and only arranges the facts it is given into containers.
 */
#include "platform/sysinfo/LinuxSystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

#include "platform/base/Text.h"
#include "platform/d3d9/GlInfo.h"

namespace plat {
namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

// nullopt means the file could not be opened; a file that opens but holds nothing gives an empty
// string.
std::optional<std::string> ReadTextFile(const char* path, size_t limit = 1 << 20) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (text.size() < limit && in.read(buffer, sizeof buffer), in.gcount() > 0)
    text.append(buffer, static_cast<size_t>(in.gcount()));
  return text;
}

// A blank first line counts as no answer, so callers never get an empty string to publish.
std::optional<std::string> ReadOneLine(const char* path) {
  std::optional<std::string> text = ReadTextFile(path, 4096);
  if (!text) return std::nullopt;
  std::string line = Trim(text->substr(0, text->find('\n')));
  if (line.empty()) return std::nullopt;
  return line;
}

std::optional<uint64_t> ParseUnsigned(const std::string& text) {
  std::string t = Trim(text);
  // strtoull would accept a sign and wrap "-1" to a huge number, so the text must begin with a
  // digit. What follows the digits is ignored: "16384 kB" gives 16384.
  if (t.empty() || t[0] < '0' || t[0] > '9') return std::nullopt;
  // strtoull sets errno only on failure, so an older error has to be cleared for the range check
  // below to mean anything.
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(t.c_str(), &end, 10);
  if (errno != 0) return std::nullopt;
  return static_cast<uint64_t>(v);
}

class MachineSource : public ISystemInfoSource {
 public:
  MachineSource() {
    utsname names{};
    if (uname(&names) == 0) {
      kernel_ = ParseKernelRelease(names.release);
      machine_ = names.machine;
    }
    // The second path is tried only when the first file cannot be opened; a readable
    // /etc/os-release without PRETTY_NAME leaves the product name empty.
    if (auto osRelease = ReadTextFile("/etc/os-release"))
      productName_ = ParseOsReleaseValue(*osRelease, "PRETTY_NAME");
    else if (auto libRelease = ReadTextFile("/usr/lib/os-release"))
      productName_ = ParseOsReleaseValue(*libRelease, "PRETTY_NAME");
    if (auto cpuinfo = ReadTextFile("/proc/cpuinfo")) facts_.cpu = ParseCpuInfo(*cpuinfo);
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 on failure; that becomes 0, and BuildDiagnostics then adds no CPU count
    // to the processor name.
    facts_.processorCount = count > 0 ? static_cast<int>(count) : 0;
    // The DMI entries are absent on some machines and in many virtual environments; nullopt then
    // keeps the property out of the report.
    facts_.systemVendor = ReadOneLine("/sys/class/dmi/id/sys_vendor");
    facts_.systemModel = ReadOneLine("/sys/class/dmi/id/product_name");
    facts_.biosVersion = ReadOneLine("/sys/class/dmi/id/bios_version");
  }

  OSVERSIONINFOA Version() override {
    // Zero initialisation also leaves szCSDVersion an empty string, as there is no service pack to
    // name.
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwMajorVersion = kernel_.major;
    v.dwMinorVersion = kernel_.minor;
    v.dwBuildNumber = kernel_.patch;
    v.dwPlatformId = VER_PLATFORM_WIN32_NT;
    return v;
  }

  // The comparisons are exact, so the path must arrive in lower case and without a trailing
  // backslash, as RegOpenKeyExA passes it. Value names are stored in lower case because
  // RegQueryValueExA lowers the name before its lookup. A known key is returned even when none of
  // its facts could be read: opening it succeeds and the query for the value then fails.
  std::optional<RegistryKeyData> LocalMachineKey(const std::string& path) override {
    RegistryKeyData key;
    if (path == "software\\microsoft\\windows nt\\currentversion") {
      if (productName_) key["productname"] = RegistryValue::String(Utf8ToSjis(*productName_));
      return key;
    }
    if (path == "hardware\\description\\system\\centralprocessor\\0") {
      const CpuInfo& cpu = facts_.cpu;
      if (cpu.vendor) key["vendoridentifier"] = RegistryValue::String(Utf8ToSjis(*cpu.vendor));
      if (cpu.modelName) key["processornamestring"] = RegistryValue::String(Utf8ToSjis(*cpu.modelName));
      // The identifier is published whole or not at all, for example "Intel64 Family 6 Model 85
      // Stepping 7". ParseCpuInfo keeps each number below 100000, so the text fits the 96 bytes.
      if (cpu.family && cpu.model && cpu.stepping) {
        const char* arch = "x86";
        // The architecture is the one uname reports, not the one this program was built for. An
        // empty vendor compares unequal to the string, so an unknown x86_64 vendor gets "AMD64".
        if (machine_ == "x86_64")
          arch = cpu.vendor == std::string("GenuineIntel") ? "Intel64" : "AMD64";
        char identifier[96];
        std::snprintf(identifier, sizeof identifier, "%s Family %d Model %d Stepping %d", arch, *cpu.family,
                      *cpu.model, *cpu.stepping);
        key["identifier"] = RegistryValue::String(identifier);
      }
      if (cpu.mhz) key["~mhz"] = RegistryValue::Dword(*cpu.mhz);
      return key;
    }
    return std::nullopt;
  }

  bool HasCpuid() override {
#if defined(__x86_64__)
    return true;
#elif defined(__i386__)
    return __get_cpuid_max(0, nullptr) != 0;
#else
    return false;
#endif
  }

  bool Cpuid(uint32_t leaf, CpuidRegisters& out) override {
#if defined(__i386__) || defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    // __get_cpuid checks the leaf against the highest one of its range first.
    if (!__get_cpuid(leaf, &a, &b, &c, &d)) return false;
    // The registers are stored only after the query succeeded, so a refused leaf leaves the
    // caller's record as it was.
    out = {a, b, c, d};
    return true;
#else
    (void)leaf;
    (void)out;
    return false;
#endif
  }

  std::optional<dxdiag::DiagContainer> Diagnostics() override {
    // Works on a copy, so memory and adapters from this call never linger in facts_ and the next
    // call reads them again.
    MachineFacts facts = facts_;
    if (auto meminfo = ReadTextFile("/proc/meminfo")) facts.memory = ParseMemInfo(*meminfo);
    facts.adapters = DisplayAdapters();
    if (facts.adapters.empty()) {
      // Nobody described the adapters: ask the OpenGL implementation the graphics driver uses (its probe
      // is made once and kept).
      const d3d9::GlInfo& gl = d3d9::ProbeGl();
      if (gl.ok) {
        DisplayAdapterInfo adapter{gl.renderer, gl.vendor, gl.version, std::nullopt};
        // Bytes to whole megabytes: 8589934592 >> 20 = 8192. A size of 0 means unknown here and
        // leaves the field empty.
        if (gl.videoMemoryBytes > 0) adapter.memoryMegabytes = static_cast<uint32_t>(gl.videoMemoryBytes >> 20);
        facts.adapters.push_back(adapter);
      }
    }
    return BuildDiagnostics(facts);
  }

 private:
  KernelVersion kernel_;
  std::string machine_;
  std::optional<std::string> productName_;
  MachineFacts facts_;
};

}  // namespace

// Reads up to three dot-separated numbers and stops at the first character that does not fit.
// "6.8-rc1" gives 6 and 8, then '-' ends the loop and patch stays 0.
KernelVersion ParseKernelRelease(const std::string& release) {
  KernelVersion v;
  uint32_t* parts[] = {&v.major, &v.minor, &v.patch};
  size_t pos = 0;
  for (uint32_t* part : parts) {
    if (pos >= release.size() || release[pos] < '0' || release[pos] > '9') break;
    uint64_t n = 0;
    while (pos < release.size() && release[pos] >= '0' && release[pos] <= '9') {
      n = n * 10 + static_cast<uint64_t>(release[pos] - '0');
      // Saturates at the 32-bit maximum; holding n there after each digit also keeps the next n *
      // 10 far from overflowing 64 bits.
      if (n > 0xFFFFFFFFull) n = 0xFFFFFFFFull;
      ++pos;
    }
    *part = static_cast<uint32_t>(n);
    if (pos >= release.size() || release[pos] != '.') break;
    ++pos;
  }
  return v;
}

std::optional<std::string> ParseOsReleaseValue(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    // The '=' is part of the comparison, so a longer key that merely starts with this one does not
    // match. The first matching line decides, even when its value is empty.
    if (line.compare(0, key.size() + 1, key + "=") != 0) continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      char quote = value.front();
      std::string unquoted;
      for (size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash escapes the next character only inside double quotes: "A\"B" gives A"B. The
        // bound keeps the skip from reaching the closing quote.
        if (quote == '"' && value[i] == '\\' && i + 2 < value.size()) ++i;
        unquoted += value[i];
      }
      value = unquoted;
    }
    // An empty value is reported like an absent key, so no blank product name is published.
    if (value.empty()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

// Every processor has its own block of "name : value" lines, and only the first is read. It ends
// at a blank line or at the next "processor" line; blank lines before the first one are passed
// over.
CpuInfo ParseCpuInfo(const std::string& text) {
  CpuInfo info;
  std::istringstream in(text);
  std::string line;
  bool seenProcessor = false;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (Trim(line).empty() && seenProcessor) break;  // end of the first processor's block
      continue;
    }
    // Names are compared whole after trimming, which keeps "model" apart from "model name".
    std::string name = Trim(line.substr(0, colon));
    std::string value = Trim(line.substr(colon + 1));
    if (name == "processor") {
      if (seenProcessor) break;
      seenProcessor = true;
    } else if (name == "vendor_id" && !value.empty()) {
      info.vendor = value;
    } else if (name == "model name" && !value.empty()) {
      info.modelName = value;
    } else if (name == "cpu family") {
      // The limit makes the cast to int lossless and bounds the length of the identifier text; a
      // larger number leaves the field empty.
      if (auto n = ParseUnsigned(value); n && *n < 100000) info.family = static_cast<int>(*n);
    } else if (name == "model") {
      if (auto n = ParseUnsigned(value); n && *n < 100000) info.model = static_cast<int>(*n);
    } else if (name == "stepping") {
      if (auto n = ParseUnsigned(value); n && *n < 100000) info.stepping = static_cast<int>(*n);
    } else if (name == "cpu MHz") {
      char* end = nullptr;
      double mhz = std::strtod(value.c_str(), &end);
      // Rejects text without a number, infinities, NaN and absurd speeds before rounding, so the
      // cast cannot overflow: "2893.437" becomes 2893.
      if (end != value.c_str() && std::isfinite(mhz) && mhz > 0 && mhz < 1e6)
        info.mhz = static_cast<uint32_t>(std::lround(mhz));
    }
  }
  return info;
}

MemInfo ParseMemInfo(const std::string& text) {
  MemInfo info;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    std::optional<uint64_t> kb = ParseUnsigned(line.substr(colon + 1));
    // BuildDiagnostics shifts these values left by 10 to get bytes; anything that would lose its
    // top bits there is dropped here.
    if (!kb || *kb > (UINT64_MAX >> 10)) continue;
    if (name == "MemTotal") info.totalKb = kb;
    else if (name == "SwapTotal") info.swapTotalKb = kb;
    else if (name == "SwapFree") info.swapFreeKb = kb;
  }
  return info;
}

// Properties and children keep the order in which they are added. The display device container is
// present even with no adapters, so a caller can always find it and count zero children.
dxdiag::DiagContainer BuildDiagnostics(const MachineFacts& facts) {
  using dxdiag::DiagContainer;
  using dxdiag::VARIANT;
  DiagContainer system;
  auto add = [](DiagContainer& c, const char* name, VARIANT v) { c.properties.emplace_back(name, std::move(v)); };
  // The provider gives its 64-bit byte counts as decimal text.
  if (facts.memory.totalKb) add(system, "ullPhysicalMemory", VARIANT::Str(std::to_string(*facts.memory.totalKb << 10)));
  if (facts.memory.swapTotalKb && facts.memory.swapFreeKb) {
    // The subtraction is unsigned, so a free figure above the total must give 0 instead of
    // wrapping. With 2048 kB total and 512 kB free, 1536 << 10 = 1572864 bytes.
    uint64_t total = *facts.memory.swapTotalKb, free = *facts.memory.swapFreeKb;
    add(system, "ullUsedPageFile", VARIANT::Str(std::to_string((total > free ? total - free : 0) << 10)));
  }
  if (facts.memory.swapFreeKb) add(system, "ullAvailPageFile", VARIANT::Str(std::to_string(*facts.memory.swapFreeKb << 10)));
  if (facts.cpu.modelName) {
    std::string name = *facts.cpu.modelName;
    if (facts.processorCount > 1) name += " (" + std::to_string(facts.processorCount) + " CPUs)";
    add(system, "szProcessorEnglish", VARIANT::Str(name));
  }
  if (facts.systemVendor) add(system, "szSystemManufacturerEnglish", VARIANT::Str(*facts.systemVendor));
  if (facts.systemModel) add(system, "szSystemModelEnglish", VARIANT::Str(*facts.systemModel));
  if (facts.biosVersion) add(system, "szBIOSEnglish", VARIANT::Str(*facts.biosVersion));
  // Whole megabytes, rounded down: 16384256 kB >> 10 gives "16000MB RAM".
  if (facts.memory.totalKb)
    add(system, "szPhysicalMemoryEnglish", VARIANT::Str(std::to_string(*facts.memory.totalKb >> 10) + "MB RAM"));

  DiagContainer devices;
  for (size_t i = 0; i < facts.adapters.size(); ++i) {
    const DisplayAdapterInfo& a = facts.adapters[i];
    DiagContainer device;
    add(device, "szDescription", VARIANT::Str(a.renderer));
    add(device, "szManufacturer", VARIANT::Str(a.vendor));
    add(device, "szChipType", VARIANT::Str(a.renderer));
    // Unknown memory leaves both properties out, so the report never shows an invented 0 MB.
    if (a.memoryMegabytes) {
      std::string memory = std::to_string(*a.memoryMegabytes) + ".0 MB";
      add(device, "szDisplayMemoryLocalized", VARIANT::Str(memory));
      add(device, "szDisplayMemoryEnglish", VARIANT::Str(memory));
    }
    add(device, "szDriverVersion", VARIANT::Str(a.version));
    // Children are named by their position, "0", "1" and so on, which is the name
    // GetChildContainer expects.
    devices.children.emplace_back(std::to_string(i), std::move(device));
  }

  DiagContainer root;
  root.children.emplace_back("DxDiag_SystemInfo", std::move(system));
  root.children.emplace_back("DxDiag_DisplayDevices", std::move(devices));
  return root;
}

ISystemInfoSource& MachineSystemInfo() {
  // Built on the first call, with initialisation that C++ makes thread-safe; while another source
  // is installed from the start, the machine's files are not touched.
  static MachineSource source;
  return source;
}

}  // namespace plat
