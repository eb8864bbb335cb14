/*
 * Loads a module through CDllWrapper from a table built into the test, so no library file is
 * needed. The count of loaded modules shows when copies share one module and when the last holder
 * lets it go.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Auxiliary/Windows/ZelDLLWrapper.h"
#include "platform/win32/ModulesTesting.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

int g_value = 7;
// Knows a single name and answers with the address of g_value, which the tests can compare
// directly.
void* Lookup(const char* name) { return std::strcmp(name, "Value") == 0 ? &g_value : nullptr; }
const plat::BuiltinModule kTable[] = {{"Wrapped.dll", nullptr, &Lookup}, {nullptr, nullptr, nullptr}};

}  // namespace

TEST(DllWrapper, CopiesKeepTheModuleUntilTheLastGoes) {
  plat::detail::SetExtraBuiltinModules(kTable);
  // Counts are compared with this starting value, so modules loaded earlier do not matter.
  const int before = plat::detail::LoadedModuleCount();
  {
    auto first = std::make_unique<CDllWrapper>();
    // The table spells it Wrapped.dll, so the name is matched without regard to case.
    ASSERT_EQ(first->Load("wrapped.DLL"), 0);
    EXPECT_EQ(first->GetProcAddress("Value"), &g_value);
    auto second = std::make_unique<CDllWrapper>(*first);
    CDllWrapper third = *second;
    first.reset();
    second.reset();
    EXPECT_EQ(plat::detail::LoadedModuleCount(), before + 1);
    EXPECT_EQ(third.GetProcAddress("Value"), &g_value);
    EXPECT_EQ(third.GetProcAddress("Nothing"), nullptr);
  }
  EXPECT_EQ(plat::detail::LoadedModuleCount(), before);

  CDllWrapper reloaded;  // loading again lets go of the module held before
  ASSERT_EQ(reloaded.Load("wrapped.dll"), 0);
  ASSERT_EQ(reloaded.Load("wrapped.dll"), 0);
  EXPECT_EQ(plat::detail::LoadedModuleCount(), before + 1);
  plat::detail::SetExtraBuiltinModules(nullptr);
}

TEST(DllWrapper, MissingModuleIsLoggedAndLeavesNothing) {
  zeltest::TempDir dir;
  CDllWrapper wrapper;
  EXPECT_EQ(wrapper.Load("nosuch.dll"), 1);
  EXPECT_FALSE(wrapper.IsLoaded());
  EXPECT_EQ(wrapper.GetProcAddress("Direct3DCreate9"), nullptr);
  EXPECT_EQ(dir.Read("warning_log.txt"),
            "Level 0 Message nosuch.dll が見つかりません .\\Auxiliary\\Windows\\ZelDLLWrapper 49\r\n");
}
