/*
 * Resolves library names to counted module handles, backed either by a table of built-in functions
 * or by the system's dynamic loader. LoadLibraryA tries the tables first, and a built-in that
 * cannot start fails the load without falling back to dlopen. GetProcAddress then looks names up
 * through whichever backing the handle has, until FreeLibrary drops the last reference.
 */
#include "platform/win32/Modules.h"

#include "platform/win32/ModulesTesting.h"

#include <dlfcn.h>

#include <cctype>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

// Exactly one of builtin and library is set, and that pair identifies the module. The count equals
// the loads not yet freed.
struct ModuleObject {
  const BuiltinModule* builtin = nullptr;
  void* library = nullptr;
  int references = 0;
};

namespace {

std::mutex g_lock;
// Searched before the built-in table, so an entry here takes precedence over a built-in of the
// same name.
const BuiltinModule* g_extra = nullptr;
std::vector<ModuleObject*>& Loaded() {
  static std::vector<ModuleObject*> loaded;
  return loaded;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

const BuiltinModule* FindBuiltin(const char* name) {
  std::string wanted = Lower(name);
  // As on Windows, a name without an extension means a DLL.
  const size_t slash = wanted.find_last_of("/\\");
  // Only the last path component is checked for a dot: "D3D9" becomes "d3d9.dll", and "../foo"
  // becomes "../foo.dll".
  if (wanted.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) wanted += ".dll";
  for (const BuiltinModule* table : {g_extra, BuiltinModules()})
    for (const BuiltinModule* m = table; m && m->name; ++m)
      if (Lower(m->name) == wanted) return m;
  return nullptr;
}

ModuleObject* Find(const BuiltinModule* builtin, void* library) {
  for (ModuleObject* m : Loaded())
    if (m->builtin == builtin && m->library == library) return m;
  return nullptr;
}

}  // namespace

HMODULE LoadLibraryA(const char* name) {
  if (!name || !*name) return nullptr;
  const BuiltinModule* builtin = FindBuiltin(name);
  void* library = nullptr;
  if (builtin) {
    if (builtin->canStart && !builtin->canStart()) return nullptr;  // as a missing DLL would
  } else {
    library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
  }
  // Taken only after canStart and dlopen, so that a library whose initialiser loads modules does
  // not block on this lock.
  std::lock_guard<std::mutex> lock(g_lock);
  ModuleObject* m = Find(builtin, library);
  if (m) {
    // Each dlopen adds a loader reference; dropping the extra one lets the single dlclose in
    // FreeLibrary balance the first.
    if (library) dlclose(library);  // the module keeps the reference it took first
  } else {
    m = new ModuleObject;
    m->builtin = builtin;
    m->library = library;
    Loaded().push_back(m);
  }
  ++m->references;
  return m;
}

void* GetProcAddress(HMODULE module, const char* procName) {
  if (!module || !procName) return nullptr;
  std::lock_guard<std::mutex> lock(g_lock);
  if (!Find(module->builtin, module->library)) return nullptr;
  if (module->builtin) return module->builtin->lookup ? module->builtin->lookup(procName) : nullptr;
  return dlsym(module->library, procName);
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return 0;
  std::lock_guard<std::mutex> lock(g_lock);
  auto& loaded = Loaded();
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (*it != module) continue;
    if (--module->references == 0) {
      if (module->library) dlclose(module->library);
      delete module;
      loaded.erase(it);
    }
    return 1;
  }
  return 0;
}

namespace detail {

void SetExtraBuiltinModules(const BuiltinModule* table) { g_extra = table; }

int LoadedModuleCount() {
  std::lock_guard<std::mutex> lock(g_lock);
  return static_cast<int>(Loaded().size());
}

}  // namespace detail
}  // namespace plat
