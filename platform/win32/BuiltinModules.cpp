// The platform's built-in modules. Each module of ours adds one entry here.
#include "platform/win32/Modules.h"

namespace plat {

bool DsoundCanStart();                      // platform/dsound
void* DsoundLookup(const char* procName);

const BuiltinModule* BuiltinModules() {
  static const BuiltinModule table[] = {
      {"dsound.dll", DsoundCanStart, DsoundLookup},
      {nullptr, nullptr, nullptr},
  };
  return table;
}

}  // namespace plat
