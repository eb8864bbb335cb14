#pragma once
// Test access to the module loader: an extra table of built-in modules searched before the platform's
// own, and the number of modules loaded now.
#include "platform/win32/Modules.h"

namespace plat::detail {

// Null removes it. Not owned; must outlive its use.
void SetExtraBuiltinModules(const BuiltinModule* table);
int LoadedModuleCount();

}  // namespace plat::detail
