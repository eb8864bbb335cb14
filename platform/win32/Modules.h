#pragma once
// Run-time loading of modules by name (LoadLibraryA / GetProcAddress / FreeLibrary). The platform's
// own modules ("D3D9.dll", "dsound.dll", ...) are ours: they resolve by name, case-insensitively, to the
// built-in modules listed in BuiltinModules.cpp; any other name goes to dlopen.
#include "platform/win32/Types.h"

namespace plat {

struct BuiltinModule {
  const char* name;                       // e.g. "d3d9.dll", compared case-insensitively
  bool (*canStart)();                     // false when the platform cannot run it (no display, no GL):
                                          // the load then fails as a missing DLL would; null = always
  void* (*lookup)(const char* procName);  // exported function by name, null when not exported
};

// The table of built-in modules, terminated by an entry with a null name.
const BuiltinModule* BuiltinModules();

HMODULE LoadLibraryA(const char* name);
void* GetProcAddress(HMODULE module, const char* procName);
BOOL FreeLibrary(HMODULE module);

}  // namespace plat
