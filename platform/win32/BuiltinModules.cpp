// The platform's built-in modules. Each module of ours adds one entry here.
#include "platform/win32/Modules.h"

namespace plat {

const BuiltinModule* BuiltinModules() {
  static const BuiltinModule table[] = {
      {nullptr, nullptr, nullptr},
  };
  return table;
}

}  // namespace plat
