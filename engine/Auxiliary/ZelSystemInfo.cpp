/*
 * Builds two report sections by appending lines to the caller's string. AppendWindowsCaps writes
 * the system version, then registry values read through CRegistryKey, then the diagnostic
 * provider's facts, which DiagnosticLines collects by walking two label tables and PropertyText
 * turns into text. AppendCpuCaps joins registry values with the feature bits that IsCpuFeature
 * tests. A failed registry read drops its line and the section goes on, while a failed provider
 * ends the Windows section with what it already holds.
 */
#include "Auxiliary/ZelSystemInfo.h"

#include <cstdio>
#include <vector>

#include "platform/base/Text.h"

namespace ZelSDK {

using namespace plat;

// --- CRegistryKey

CRegistryKey::~CRegistryKey() { Close(); }

int CRegistryKey::Open(int root, const std::string& subKey) {
  // Comes before the root check, so any failed call leaves no key held and later reads return 1
  // instead of querying the former key.
  Close();
  HKEY roots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
  if (root < 0 || root > 3) return 1;
  HKEY key = nullptr;
  if (RegOpenKeyExA(roots[root], subKey.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return 1;
  // Stored only after success, so Close never receives a handle from a failed open.
  key_ = key;
  return 0;
}

int CRegistryKey::ReadDword(const std::string& name, unsigned int& value) {
  if (!key_) return 1;
  DWORD type = 0;
  DWORD data = 0;
  DWORD size = sizeof data;
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
      ERROR_SUCCESS)
    return 1;
  // The type is known only after the query, so the data goes to a local first and the caller's
  // value stays untouched on every failure.
  if (type != REG_DWORD) return 2;
  value = data;
  return 0;
}

int CRegistryKey::ReadString(const std::string& name, std::string& value) {
  if (!key_) return 1;
  DWORD type = 0;
  DWORD size = 0;
  // Without a buffer this query yields only the type and the byte count; the second query below
  // fetches the text into a buffer of that size.
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return 1;
  if (type != REG_SZ) return 2;
  // Handled apart because there is nothing to fetch: an empty value counts as a successful read.
  if (size == 0) {
    value.clear();
    return 0;
  }
  std::vector<char> buffer(size);
  if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
      ERROR_SUCCESS)
    return 3;
  // The text ends at its first NUL, or at the end of what was read when it was stored without one.
  size_t length = 0;
  while (length < size && length < buffer.size() && buffer[length] != '\0') ++length;
  value.assign(buffer.data(), length);
  return 0;
}

void CRegistryKey::Close() {
  if (key_) RegCloseKey(key_);
  key_ = nullptr;
}

// --- CPUID

bool IsCpuFeature(unsigned int mask, bool extended) {
  // Support is tested before the instruction is used, and a leaf that cannot be read counts as a
  // missing feature.
  if (!CpuidSupported()) return false;
  CpuidRegisters regs;
  if (!Cpuid(extended ? 0x80000001u : 1u, regs)) return false;
  return (regs.edx & mask) == mask;
}

namespace {

constexpr const char* kCrLf = "\r\n";

// A property's text: integers in decimal, strings of at most 255 characters, BOOL as "true"/"false",
// empty for a property that cannot be read or has another type.
std::string PropertyText(const dxdiag::DiagContainer& container, const char* name) {
  dxdiag::VARIANT value;
  if (dxdiag::FAILED(container.GetProp(name, &value))) return {};
  // The longest number, -2147483648, takes 11 characters and the terminator.
  char number[32];
  switch (value.vt) {
    case dxdiag::VT_I4:
      std::snprintf(number, sizeof number, "%d", value.lVal);
      return number;
    case dxdiag::VT_UI4:
      std::snprintf(number, sizeof number, "%u", value.ulVal);
      return number;
    case dxdiag::VT_BSTR: {
      // At most 255 characters (UTF-8 sequences are counted as one).
      const std::string& s = value.bstrVal;
      size_t end = 0;
      for (int count = 0; end < s.size() && count < 255; ++count) {
        // Takes the first byte of a character, then its continuation bytes (10xxxxxx), so the cut
        // never splits a sequence; 300 characters of three bytes each are cut to 765 bytes.
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
      }
      return s.substr(0, end);
    }
    case dxdiag::VT_BOOL:
      return value.boolVal ? "true" : "false";
    default:
      return {};
  }
}

struct Labelled {
  const char* property;
  const char* label;
};

// Rows are written in this order. The labels are padded with spaces, to 15 characters in the first
// three rows and 26 in the others, so that the values line up.
constexpr Labelled kSystemLines[] = {
    {"ullPhysicalMemory", "PhysicalMemory "},
    {"ullUsedPageFile", "UsedPageFile   "},
    {"ullAvailPageFile", "AvailPageFile  "},
    {"szProcessorEnglish", "ProcessorEnglish          "},
    {"szSystemManufacturerEnglish", "SystemManufacturerEnglish "},
    {"szSystemModelEnglish", "SystemModelEnglish        "},
    {"szBIOSEnglish", "BIOSEnglish               "},
    {"szPhysicalMemoryEnglish", "PhysicalMemoryEnglish     "},
};

constexpr Labelled kDeviceLines[] = {
    {"szDescription", "Description            "},
    {"szManufacturer", "Manufacturer           "},
    {"szChipType", "ChipType               "},
    {"szDisplayMemoryLocalized", "DisplayMemoryLocalized "},
    {"szDisplayMemoryEnglish", "DisplayMemoryEnglish   "},
    {"szDriverVersion", "DriverVersion          "},
};

// The provider's lines, as UTF-8 (the provider's own text); converted as a whole by the caller.
std::string DiagnosticLines(const dxdiag::DiagContainer& root) {
  std::string lines;
  const dxdiag::DiagContainer* system = nullptr;
  // The two containers are independent: without this one the display devices are still listed. A
  // property that cannot be read keeps its label with nothing after it.
  if (dxdiag::SUCCEEDED(root.GetChildContainer("DxDiag_SystemInfo", &system)) && system)
    for (const Labelled& line : kSystemLines)
      lines += std::string(line.label) + PropertyText(*system, line.property) + kCrLf;

  const dxdiag::DiagContainer* devices = nullptr;
  if (dxdiag::SUCCEEDED(root.GetChildContainer("DxDiag_DisplayDevices", &devices)) && devices) {
    DWORD count = 0;
    // A failed call may leave any number behind, so the count is forced to 0 and the loop does not
    // run.
    if (dxdiag::FAILED(devices->GetNumberOfChildContainers(&count))) count = 0;
    for (DWORD i = 0; i < count; ++i) {
      char name[256];
      // A device whose name or container cannot be had is passed over, and the ones after it are
      // still listed.
      if (dxdiag::FAILED(devices->EnumChildContainerNames(i, name, sizeof name))) continue;
      const dxdiag::DiagContainer* device = nullptr;
      if (dxdiag::FAILED(devices->GetChildContainer(name, &device)) || !device) continue;
      lines += std::string("   device    ") + kCrLf;
      for (const Labelled& line : kDeviceLines)
        lines += std::string(line.label) + PropertyText(*device, line.property) + kCrLf;
    }
  }
  return lines;
}

}  // namespace

void AppendWindowsCaps(std::string& text) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  // A failed call could leave some fields filled, so the structure is cleared again; the version
  // line then reads build 0, version 0.0.
  if (!GetVersionExA(&version)) {
    version = OSVERSIONINFOA{};
    version.dwOSVersionInfoSize = sizeof version;
  }

  text += "Windows  Caps-------------------------------------------------------------------";
  text += kCrLf;

  const char* versionKey = "";
  if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
    versionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  else if (version.dwPlatformId == VER_PLATFORM_WIN32_NT)
    versionKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  CRegistryKey key;
  // Root 2 is HKEY_LOCAL_MACHINE. The same key object serves the DirectX lookup further down,
  // since Open releases what it held.
  if (key.Open(2, versionKey) == 0) {
    std::string value;
    if (key.ReadString("ProductName", value) == 0) text += value + kCrLf;
    if (key.ReadString("CSDVersion", value) == 0) text += value + kCrLf;
  }

  char line[64];
  // Build numbers of 3000 and above are printed as 0: 2600 appears as 2600, 7601 as 0. The longest
  // line has 40 characters, so it fits the buffer.
  std::snprintf(line, sizeof line, "Bulid %d Ver %d.%d\r\n",
                version.dwBuildNumber < 3000 ? static_cast<int>(version.dwBuildNumber) : 0,
                static_cast<int>(version.dwMajorVersion), static_cast<int>(version.dwMinorVersion));
  text += line;

  if (key.Open(2, "SOFTWARE\\Microsoft\\DirectX") == 0) {
    std::string value;
    if (key.ReadString("Version", value) == 0) text += "DirectX Ver " + value + kCrLf;
  }
  key.Close();

  dxdiag::DxDiagProvider provider;
  dxdiag::DXDIAG_INIT_PARAMS params{16, dxdiag::DXDIAG_DX9_SDK_VERSION, 0, nullptr};
  const dxdiag::DiagContainer* root = nullptr;
  // The lines appended so far stay in the text; only the provider's part is left out.
  if (dxdiag::FAILED(provider.Initialize(&params)) || dxdiag::FAILED(provider.GetRootContainer(&root)) || !root)
    return;
  text += Utf8ToSjis(DiagnosticLines(*root));
}

void AppendCpuCaps(std::string& text) {
  text += "CPU  Caps-------------------------------------------------------------------";
  text += kCrLf;

  CRegistryKey key;
  if (key.Open(2, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0") == 0) {
    std::string value;
    if (key.ReadString("VendorIdentifier", value) == 0) text += "VendorID " + value + kCrLf;
    // The second name is read only when the first fails, so there is at most one CPUName line.
    if (key.ReadString("ProcessorNameString", value) == 0 || key.ReadString("Identifier", value) == 0)
      text += "CPUName " + value + kCrLf;
    unsigned int mhz = 0;
    if (key.ReadDword("~MHz", mhz) == 0) {
      char line[40];
      std::snprintf(line, sizeof line, "CPUClock %d MHz\r\n", static_cast<int>(mhz));
      text += line;
    }
  }

  // These tests ask the processor itself and so do not depend on the registry key above. The first
  // three masks are bits 23, 25 and 26 of the standard leaf, the last two are bits 31 and 30 of
  // the extended one.
  if (IsCpuFeature(0x00800000u, false)) text += "MMX ";
  if (IsCpuFeature(0x02000000u, false)) text += "SSE ";
  if (IsCpuFeature(0x04000000u, false)) text += "SSE2 ";
  if (IsCpuFeature(0x80000000u, true)) text += "3DNow ";
  if (IsCpuFeature(0x40000000u, true)) text += "En3DNow ";
  // Written even when no feature was found, so the section then ends with an empty line.
  text += kCrLf;
}

}  // namespace ZelSDK
