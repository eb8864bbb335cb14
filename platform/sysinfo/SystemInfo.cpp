/*
 * Puts Windows-style calls for version, registry, CPUID and diagnostics in front of one
 * replaceable source. Each call asks SystemInfoSource for the current source, then checks and
 * converts the answer into the result codes and buffers its caller expects. Opened keys and
 * initialised providers hold their own copies, so a later change of source does not alter them.
 * The adapter list is separate shared state behind a mutex, filled by SetDisplayAdapters and read
 * when diagnostics are built.
 */
#include "platform/sysinfo/SystemInfo.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/sysinfo/LinuxSystemInfo.h"

namespace plat {

// What an HKEY from RegOpenKeyExA points to: a private copy of the key's values, owned by the
// handle.
struct RegistryKeyObject {
  RegistryKeyData values;
};

namespace {

// Null selects the machine's source. The release store and acquire load make everything written to
// a source before its installation visible to the threads that then use it.
std::atomic<ISystemInfoSource*> g_source{nullptr};

std::mutex g_adaptersLock;
std::vector<DisplayAdapterInfo> g_adapters;

// The root handles are fixed numbers, not objects, so they must be recognised before a handle is
// dereferenced or deleted.
bool IsRoot(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
         key == HKEY_USERS;
}

}  // namespace

std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

ISystemInfoSource& SystemInfoSource() {
  ISystemInfoSource* source = g_source.load(std::memory_order_acquire);
  return source ? *source : MachineSystemInfo();
}

void SetSystemInfoSource(ISystemInfoSource* source) { g_source.store(source, std::memory_order_release); }

// --- version record

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  if (!info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) return 0;
  *info = SystemInfoSource().Version();
  // The assignment overwrote the caller's size with the source's, so it is set again; the last
  // text byte is forced to NUL in case the source filled all 128.
  info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  info->szCSDVersion[sizeof(info->szCSDVersion) - 1] = '\0';
  return 1;
}

// --- registry

LONG RegOpenKeyExA(HKEY root, const char* subKey, DWORD, DWORD, HKEY* result) {
  if (!result) return ERROR_INVALID_HANDLE;
  *result = nullptr;
  // Only a root is accepted here, so a key cannot be opened relative to another opened key.
  if (!IsRoot(root)) return ERROR_INVALID_HANDLE;
  // Only the local machine's hive holds anything; the others are empty.
  if (root != HKEY_LOCAL_MACHINE) return ERROR_FILE_NOT_FOUND;
  std::string path = AsciiLower(subKey ? subKey : "");
  while (!path.empty() && path.back() == '\\') path.pop_back();
  std::optional<RegistryKeyData> data;
  // The root itself opens as a key without values, and the source is not asked.
  if (path.empty())
    data = RegistryKeyData{};
  else
    data = SystemInfoSource().LocalMachineKey(path);
  if (!data) return ERROR_FILE_NOT_FOUND;
  *result = new RegistryKeyObject{std::move(*data)};
  return ERROR_SUCCESS;
}

// The type is reported as soon as the value is found, even if the buffer then proves too small. A
// string counts its NUL, so "abc" needs 4 bytes; a REG_DWORD is copied in the processor's own byte
// order.
LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  if (!key || IsRoot(key)) return ERROR_INVALID_HANDLE;
  auto it = key->values.find(AsciiLower(valueName ? valueName : ""));
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  const RegistryValue& value = it->second;
  if (type) *type = value.type;
  std::string bytes;
  if (value.type == REG_DWORD)
    bytes.assign(reinterpret_cast<const char*>(&value.dword), sizeof(value.dword));
  else if (value.type == REG_SZ)
    bytes = value.text + '\0';
  else
    bytes = value.text;
  DWORD needed = static_cast<DWORD>(bytes.size());
  if (!data) {
    if (size) *size = needed;
    return ERROR_SUCCESS;
  }
  // With a buffer, the size is also its capacity, so it cannot be left out.
  if (!size) return ERROR_INVALID_HANDLE;
  if (*size < needed) {
    *size = needed;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, bytes.data(), needed);
  *size = needed;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (!key || IsRoot(key)) return ERROR_INVALID_HANDLE;
  // Frees the copied values; the handle must not be used or closed again.
  delete key;
  return ERROR_SUCCESS;
}

// --- processor

bool CpuidSupported() { return SystemInfoSource().HasCpuid(); }

bool Cpuid(uint32_t leaf, CpuidRegisters& out) {
  out = CpuidRegisters{};
  if (!SystemInfoSource().HasCpuid()) return false;
  if (!SystemInfoSource().Cpuid(leaf, out)) {
    // Clears whatever the source may have written before it failed, so callers see zeros on every
    // failure.
    out = CpuidRegisters{};
    return false;
  }
  return true;
}

// --- diagnostic provider

namespace dxdiag {

HRESULT DiagContainer::GetNumberOfChildContainers(DWORD* count) const {
  if (!count) return E_POINTER;
  *count = static_cast<DWORD>(children.size());
  return S_OK;
}

HRESULT DiagContainer::EnumChildContainerNames(DWORD index, char* name, DWORD capacity) const {
  if (!name) return E_POINTER;
  if (index >= children.size()) return E_INVALIDARG;
  const std::string& childName = children[index].first;
  // The NUL needs room too: the name "0" takes a capacity of 2. Nothing is written when it does
  // not fit.
  if (childName.size() + 1 > capacity) return E_INVALIDARG;
  std::memcpy(name, childName.c_str(), childName.size() + 1);
  return S_OK;
}

// Names match exactly, case included, and the first match wins. The result points into this
// container's children, so it lasts only while they stay unchanged.
HRESULT DiagContainer::GetChildContainer(const char* name, const DiagContainer** child) const {
  if (!name || !child) return E_POINTER;
  *child = nullptr;
  for (const auto& [childName, container] : children)
    if (childName == name) {
      *child = &container;
      return S_OK;
    }
  return E_INVALIDARG;
}

// Hands out a copy of the value; an unknown name leaves the caller's record untouched.
HRESULT DiagContainer::GetProp(const char* name, VARIANT* value) const {
  if (!name || !value) return E_POINTER;
  for (const auto& [propName, prop] : properties)
    if (propName == name) {
      *value = prop;
      return S_OK;
    }
  return E_INVALIDARG;
}

HRESULT DxDiagProvider::Initialize(const DXDIAG_INIT_PARAMS* params) {
  if (!params) return E_POINTER;
  // The expected size is four 32-bit fields, 16 bytes, not sizeof(DXDIAG_INIT_PARAMS), which is
  // larger where pointers take 8 bytes.
  if (params->dwSize != sizeof(DWORD) * 4 || params->dwDxDiagHeaderVersion != DXDIAG_DX9_SDK_VERSION)
    return E_INVALIDARG;
  // Replaces any earlier snapshot, even when the source returns nothing, so root pointers handed
  // out before must not be used afterwards. A rejected parameter leaves the old snapshot in place.
  root_ = SystemInfoSource().Diagnostics();
  return root_ ? S_OK : E_FAIL;
}

HRESULT DxDiagProvider::GetRootContainer(const DiagContainer** root) const {
  if (!root) return E_POINTER;
  *root = root_ ? &*root_ : nullptr;
  return root_ ? S_OK : E_FAIL;
}

}  // namespace dxdiag

// --- display adapters

void SetDisplayAdapters(std::vector<DisplayAdapterInfo> adapters) {
  // The whole list is replaced; an empty one sends the machine's source back to the OpenGL probe.
  std::lock_guard<std::mutex> lock(g_adaptersLock);
  g_adapters = std::move(adapters);
}

std::vector<DisplayAdapterInfo> DisplayAdapters() {
  std::lock_guard<std::mutex> lock(g_adaptersLock);
  // Returns a copy made under the lock, so the caller can walk it while another thread sets a new
  // list.
  return g_adapters;
}

// --- plain-data source

void SystemInfoData::SetValue(const std::string& keyPath, const std::string& name, RegistryValue value) {
  localMachine[AsciiLower(keyPath)][AsciiLower(name)] = std::move(value);
}

// The lookup is exact; it finds what SetValue stored because both sides use lower-case paths.
std::optional<RegistryKeyData> SystemInfoData::LocalMachineKey(const std::string& lowerPath) {
  auto it = localMachine.find(lowerPath);
  if (it == localMachine.end()) return std::nullopt;
  return it->second;
}

bool SystemInfoData::Cpuid(uint32_t leaf, CpuidRegisters& out) {
  auto it = cpuid.find(leaf);
  if (it == cpuid.end()) return false;
  out = it->second;
  return true;
}

}  // namespace plat
