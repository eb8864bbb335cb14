// The platform's built-in modules. Each module of ours adds one entry here.
#include "platform/win32/Modules.h"

namespace plat {
namespace d3d9 { bool CanStart(); void* Lookup(const char* procName); }

bool DsoundCanStart();                      // platform/dsound
void* DsoundLookup(const char* procName);

const BuiltinModule* BuiltinModules() {
  static const BuiltinModule table[] = {
      {"d3d9.dll", &d3d9::CanStart, &d3d9::Lookup},
      {"dsound.dll", DsoundCanStart, DsoundLookup},
      {nullptr, nullptr, nullptr},
  };
  return table;
}

}  // namespace plat
