/*
 * Checks loading, symbol lookup and release for two kinds of module: an entry of a table
 * registered for the test, and shared libraries of the host. The table's callbacks answer from
 * file-level globals, so a test can switch off the module's ability to start. A scope object
 * registers the table and, at the end, takes out both the table and that switch's change.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/ModulesTesting.h"

using namespace plat;

namespace {

int g_answer = 42;
bool g_canStart = true;
void* Lookup(const char* name) { return std::strcmp(name, "Answer") == 0 ? &g_answer : nullptr; }
bool CanStart() { return g_canStart; }
// The row of nulls ends the table, since the table is handed over without a length.
const BuiltinModule kTable[] = {{"Test9.dll", &CanStart, &Lookup}, {nullptr, nullptr, nullptr}};

struct TableScope {
  TableScope() { detail::SetExtraBuiltinModules(kTable); }
  ~TableScope() {
    detail::SetExtraBuiltinModules(nullptr);
    g_canStart = true;
  }
};

}  // namespace

TEST(Modules, BuiltinsMatchCaseInsensitivelyAndCountReferences) {
  TableScope scope;
  // Later counts are relative to this one, so modules loaded elsewhere do not matter.
  const int before = detail::LoadedModuleCount();
  HMODULE a = LoadLibraryA("TEST9.DLL");
  HMODULE b = LoadLibraryA("test9");  // no extension means a DLL
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(GetProcAddress(a, "Answer"), &g_answer);
  EXPECT_EQ(GetProcAddress(a, "Missing"), nullptr);
  EXPECT_EQ(detail::LoadedModuleCount(), before + 1);
  EXPECT_TRUE(FreeLibrary(a));
  // Two loads make one module with two references, so the first release leaves it loaded.
  EXPECT_EQ(detail::LoadedModuleCount(), before + 1);
  EXPECT_TRUE(FreeLibrary(b));
  EXPECT_EQ(detail::LoadedModuleCount(), before);
  EXPECT_FALSE(FreeLibrary(b));  // no longer loaded

  g_canStart = false;  // the platform cannot run it: fails as a missing DLL would
  EXPECT_EQ(LoadLibraryA("test9.dll"), nullptr);
}

TEST(Modules, OtherNamesAreSharedLibraries) {
  HMODULE z = LoadLibraryA("libz.so.1");
  ASSERT_NE(z, nullptr);
  EXPECT_NE(GetProcAddress(z, "zlibVersion"), nullptr);
  EXPECT_TRUE(FreeLibrary(z));
  EXPECT_EQ(LoadLibraryA("no-such-library.dll"), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
}
