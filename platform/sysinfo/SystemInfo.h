#pragma once
// The facts the capability report reads about the machine, behind the calls the engine makes for them:
// the version record (GetVersionExA), a read-only registry (RegOpenKeyExA / RegQueryValueExA /
// RegCloseKey), the processor's CPUID, and the diagnostic provider's containers and properties.
//
// Every answer comes from one source object. The real source (LinuxSystemInfo.h) reads /proc, uname,
// /etc/os-release and DMI, and publishes what Linux has under the key paths and property names the
// engine asks for; tests install a SystemInfoData they fill themselves.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Results.h"
#include "platform/win32/Types.h"

namespace plat {

using LONG = int32_t;

// --- version record -------------------------------------------------------------------------------

constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {  // 148 bytes, as the engine's callers size it
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fills the record (dwOSVersionInfoSize must be 148); false for a null record or a wrong size.
BOOL GetVersionExA(OSVERSIONINFOA* info);

// --- registry -------------------------------------------------------------------------------------

struct RegistryKeyObject;
using HKEY = RegistryKeyObject*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(uintptr_t{0x80000000});
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t{0x80000001});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t{0x80000002});
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(uintptr_t{0x80000003});

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

// Opens a key below a root. The registry here is read-only and open to everyone, so every access mask
// is granted. An empty sub-key opens the root's own values.
LONG RegOpenKeyExA(HKEY root, const char* subKey, DWORD options, DWORD samDesired, HKEY* result);
// Reads a value: with a null data pointer only the type and the size (strings with their NUL) are
// returned; a buffer that is too small gives ERROR_MORE_DATA and the needed size.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegCloseKey(HKEY key);

// --- processor --------------------------------------------------------------------------------------

struct CpuidRegisters {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};
// True when the processor has a CPUID instruction.
bool CpuidSupported();
// Runs CPUID for a leaf the processor offers; false (and zero registers) for a leaf above the highest
// one of its range, or without CPUID.
bool Cpuid(uint32_t leaf, CpuidRegisters& out);

// --- diagnostic provider ------------------------------------------------------------------------
// In a namespace of its own, so that its result codes meet no other module's.
namespace dxdiag {

constexpr uint16_t VT_EMPTY = 0;
constexpr uint16_t VT_I2 = 2;
constexpr uint16_t VT_I4 = 3;
constexpr uint16_t VT_R8 = 5;
constexpr uint16_t VT_BSTR = 8;
constexpr uint16_t VT_BOOL = 11;
constexpr uint16_t VT_UI4 = 19;
constexpr uint16_t VT_UI8 = 21;

// One property value. Strings are UTF-8 (the provider's wide text); the engine converts them to the
// program's code page.
struct VARIANT {
  uint16_t vt = VT_EMPTY;
  int32_t lVal = 0;    // VT_I4, VT_I2
  uint32_t ulVal = 0;  // VT_UI4
  bool boolVal = false;
  uint64_t ullVal = 0;
  double dblVal = 0;
  std::string bstrVal;

  static VARIANT Int(int32_t v) { VARIANT r; r.vt = VT_I4; r.lVal = v; return r; }
  static VARIANT UInt(uint32_t v) { VARIANT r; r.vt = VT_UI4; r.ulVal = v; return r; }
  static VARIANT Bool(bool v) { VARIANT r; r.vt = VT_BOOL; r.boolVal = v; return r; }
  static VARIANT Str(std::string v) { VARIANT r; r.vt = VT_BSTR; r.bstrVal = std::move(v); return r; }
};

// The shared codes (platform/win32/Results.h), visible through `using namespace plat::dxdiag` too.
using plat::E_FAIL;
using plat::E_INVALIDARG;
using plat::E_POINTER;
using plat::FAILED;
using plat::S_OK;
using plat::SUCCEEDED;

// A container of the provider: named properties and named child containers, both in their order.
struct DiagContainer {
  std::vector<std::pair<std::string, VARIANT>> properties;
  std::vector<std::pair<std::string, DiagContainer>> children;

  HRESULT GetNumberOfChildContainers(DWORD* count) const;
  // Copies the name of child `index` with its NUL into `name` (UTF-8, `capacity` bytes); E_INVALIDARG
  // for an index past the end or a name that does not fit.
  HRESULT EnumChildContainerNames(DWORD index, char* name, DWORD capacity) const;
  HRESULT GetChildContainer(const char* name, const DiagContainer** child) const;
  HRESULT GetProp(const char* name, VARIANT* value) const;
};

struct DXDIAG_INIT_PARAMS {
  DWORD dwSize;
  DWORD dwDxDiagHeaderVersion;
  BOOL bAllowWHQLChecks;
  void* pReserved;
};
constexpr DWORD DXDIAG_DX9_SDK_VERSION = 111;

class DxDiagProvider {
 public:
  // Takes a snapshot of the source's containers; E_FAIL when the source has no provider, E_INVALIDARG
  // for a wrong size or header version.
  HRESULT Initialize(const DXDIAG_INIT_PARAMS* params);
  // The root container, valid while the provider lives; E_FAIL before a successful Initialize.
  HRESULT GetRootContainer(const DiagContainer** root) const;

 private:
  std::optional<DiagContainer> root_;
};

}  // namespace dxdiag

// --- the display adapters, as the graphics driver describes them -----------------------------------

struct DisplayAdapterInfo {
  std::string renderer;  // GL_RENDERER
  std::string vendor;    // GL_VENDOR
  std::string version;   // GL_VERSION
  std::optional<uint32_t> memoryMegabytes;  // when the driver can tell
};
// May be called by the graphics driver once its context exists; the diagnostic provider lists these as
// its display devices from then on (without them it asks the OpenGL probe). Thread-safe.
void SetDisplayAdapters(std::vector<DisplayAdapterInfo> adapters);
std::vector<DisplayAdapterInfo> DisplayAdapters();

// --- the source of every answer ---------------------------------------------------------------------

struct RegistryValue {
  DWORD type = REG_NONE;
  uint32_t dword = 0;  // REG_DWORD
  std::string text;    // REG_SZ, in the program's code page, without the NUL
  static RegistryValue Dword(uint32_t v) { RegistryValue r; r.type = REG_DWORD; r.dword = v; return r; }
  static RegistryValue String(std::string v) { RegistryValue r; r.type = REG_SZ; r.text = std::move(v); return r; }
};
using RegistryKeyData = std::map<std::string, RegistryValue>;  // value names in lower case

class ISystemInfoSource {
 public:
  virtual ~ISystemInfoSource() = default;
  virtual OSVERSIONINFOA Version() = 0;
  // A key below HKEY_LOCAL_MACHINE by its path in lower case; nullopt when there is no such key.
  virtual std::optional<RegistryKeyData> LocalMachineKey(const std::string& lowerPath) = 0;
  virtual bool HasCpuid() = 0;
  virtual bool Cpuid(uint32_t leaf, CpuidRegisters& out) = 0;
  // The provider's root container; nullopt when the provider cannot be created.
  virtual std::optional<dxdiag::DiagContainer> Diagnostics() = 0;
};

// A source that answers from plain data: tests fill it.
class SystemInfoData : public ISystemInfoSource {
 public:
  OSVERSIONINFOA version{148, 0, 0, 0, 0, {}};
  std::map<std::string, RegistryKeyData> localMachine;  // key paths in lower case
  bool hasCpuid = false;
  std::map<uint32_t, CpuidRegisters> cpuid;
  std::optional<dxdiag::DiagContainer> diagnostics;

  // Adds (or replaces) a value, with paths and names in any case.
  void SetValue(const std::string& keyPath, const std::string& name, RegistryValue value);

  OSVERSIONINFOA Version() override { return version; }
  std::optional<RegistryKeyData> LocalMachineKey(const std::string& lowerPath) override;
  bool HasCpuid() override { return hasCpuid; }
  bool Cpuid(uint32_t leaf, CpuidRegisters& out) override;
  std::optional<dxdiag::DiagContainer> Diagnostics() override { return diagnostics; }
};

// The source in use: the machine's own unless a test has installed one.
ISystemInfoSource& SystemInfoSource();
// Installs a source (null restores the machine's). Not owned.
void SetSystemInfoSource(ISystemInfoSource* source);

// Lower case of ASCII letters; other bytes are left alone (Shift-JIS trail bytes included).
std::string AsciiLower(std::string text);

}  // namespace plat
