/*
 * Checks the parsers of Linux system text, the DxDiag-like tree built from such facts, and the
 * Win32 version and registry calls. The parser and tree tests work on literal input, so their
 * expected values do not depend on the machine. One registry test asks the running machine and
 * therefore tolerates a missing clock value. The other installs its own data through
 * SetSystemInfoSource and passes null at the end, so that the local data is out of use before it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/sysinfo/LinuxSystemInfo.h"

using namespace plat;

namespace {

TEST(LinuxSystemInfo, KernelRelease) {
  struct Case {
    const char* release;
    uint32_t major, minor, patch;
  };
  // Up to three numbers are read and the suffix is ignored; a missing part is 0, as in "7.3". A
  // number too large for 32 bits stops at 0xFFFFFFFF, and the parts after it are still read.
  const Case cases[] = {{"6.1.0-18-amd64", 6, 1, 0}, {"5.15.147", 5, 15, 147}, {"7.3", 7, 3, 0},
                        {"4.19.0+", 4, 19, 0},      {"weird", 0, 0, 0},        {"", 0, 0, 0},
                        {"99999999999.1.2", 0xFFFFFFFFu, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    KernelVersion v = ParseKernelRelease(c.release);
    EXPECT_EQ(v.major, c.major);
    EXPECT_EQ(v.minor, c.minor);
    EXPECT_EQ(v.patch, c.patch);
  }
}

TEST(LinuxSystemInfo, OsReleaseValues) {
  const std::string text =
      "NAME=\"Debian GNU/Linux\"\n"
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
      "ID=debian\n"
      "QUOTED='single'\n"
      "ESCAPED=\"say \\\"hi\\\"\"\n"
      "EMPTY=\n";
  // The "-" stands for a missing value, so a failed lookup cannot pass for a found string.
  EXPECT_EQ(ParseOsReleaseValue(text, "PRETTY_NAME").value_or("-"), "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(ParseOsReleaseValue(text, "ID").value_or("-"), "debian");
  EXPECT_EQ(ParseOsReleaseValue(text, "QUOTED").value_or("-"), "single");
  EXPECT_EQ(ParseOsReleaseValue(text, "ESCAPED").value_or("-"), "say \"hi\"");
  // A key with nothing after the equals sign is reported like an absent key.
  EXPECT_FALSE(ParseOsReleaseValue(text, "EMPTY"));
  EXPECT_FALSE(ParseOsReleaseValue(text, "VERSION"));
  // The whole key must match; a prefix of NAME finds nothing.
  EXPECT_FALSE(ParseOsReleaseValue(text, "NAM"));
}

TEST(LinuxSystemInfo, CpuInfoFirstProcessorOnly) {
  const std::string text =
      "processor\t: 0\n"
      "vendor_id\t: GenuineIntel\n"
      "cpu family\t: 6\n"
      "model\t\t: 158\n"
      "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\n"
      "stepping\t: 10\n"
      "cpu MHz\t\t: 3191.9995\n"
      "\n"
      "processor\t: 1\n"
      "vendor_id\t: Other\n"
      "model name\t: Second\n";
  // Reading ends with the first processor's block. Otherwise "Other" and "Second" would replace
  // the values expected below.
  CpuInfo info = ParseCpuInfo(text);
  EXPECT_EQ(info.vendor.value_or("-"), "GenuineIntel");
  EXPECT_EQ(info.modelName.value_or("-"), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
  EXPECT_EQ(info.family.value_or(-1), 6);
  EXPECT_EQ(info.model.value_or(-1), 158);
  EXPECT_EQ(info.stepping.value_or(-1), 10);
  // The clock is rounded, not cut off: 3191.9995 becomes 3192.
  EXPECT_EQ(info.mhz.value_or(0), 3192u);

  // A processor that tells none of these (an ARM board) and garbage values.
  CpuInfo arm = ParseCpuInfo("processor : 0\nBogoMIPS : 50.00\ncpu MHz : nan\nmodel : x\n");
  // Values that are no number, such as "nan" and "x", leave their field empty instead of 0, so a
  // report can leave them out.
  EXPECT_FALSE(arm.vendor);
  EXPECT_FALSE(arm.modelName);
  EXPECT_FALSE(arm.mhz);
  EXPECT_FALSE(arm.model);
}

TEST(LinuxSystemInfo, MemInfoAndProviderContainers) {
  MachineFacts facts;
  facts.memory = ParseMemInfo(
      "MemTotal:        2048000 kB\nMemFree: 1 kB\nSwapTotal:       1000 kB\nSwapFree:         400 kB\nBad: x\n");
  // The memory texts below are derived from this total, so the test stops here if it was not read.
  ASSERT_EQ(facts.memory.totalKb.value_or(0), 2048000u);
  facts.cpu.modelName = "Test CPU";
  facts.processorCount = 4;
  facts.systemVendor = "Vendor";
  facts.adapters = {{"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", "3.3 (Core Profile) Mesa 22.3.6", std::nullopt},
                    {"Second", "Maker", "4.6", 512u}};
  dxdiag::DiagContainer root = BuildDiagnostics(facts);

  const dxdiag::DiagContainer* system = nullptr;
  ASSERT_EQ(root.GetChildContainer("DxDiag_SystemInfo", &system), dxdiag::S_OK);
  auto text = [](const dxdiag::DiagContainer& c, const char* name) {
    dxdiag::VARIANT v;
    if (dxdiag::FAILED(c.GetProp(name, &v))) return std::string("<none>");
    return v.bstrVal;
  };
  // The kB figures become bytes: 2048000 * 1024 = 2097152000. Used page file is total minus free
  // swap, (1000 - 400) * 1024 = 614400.
  EXPECT_EQ(text(*system, "ullPhysicalMemory"), "2097152000");
  EXPECT_EQ(text(*system, "ullUsedPageFile"), "614400");
  EXPECT_EQ(text(*system, "ullAvailPageFile"), "409600");
  EXPECT_EQ(text(*system, "szProcessorEnglish"), "Test CPU (4 CPUs)");
  EXPECT_EQ(text(*system, "szSystemManufacturerEnglish"), "Vendor");
  // The facts hold no system model, so the property is left out.
  EXPECT_EQ(text(*system, "szSystemModelEnglish"), "<none>");
  // Whole megabytes: 2048000 / 1024 = 2000.
  EXPECT_EQ(text(*system, "szPhysicalMemoryEnglish"), "2000MB RAM");

  const dxdiag::DiagContainer* devices = nullptr;
  ASSERT_EQ(root.GetChildContainer("DxDiag_DisplayDevices", &devices), dxdiag::S_OK);
  DWORD count = 0;
  devices->GetNumberOfChildContainers(&count);
  ASSERT_EQ(count, 2u);
  char name[4];
  // Children are named by their index in decimal and counted from 0, so with two adapters index 2
  // is already past the end.
  EXPECT_EQ(devices->EnumChildContainerNames(1, name, sizeof name), dxdiag::S_OK);
  EXPECT_STREQ(name, "1");
  EXPECT_EQ(devices->EnumChildContainerNames(2, name, sizeof name), dxdiag::E_INVALIDARG);
  EXPECT_EQ(devices->EnumChildContainerNames(0, name, 1), dxdiag::E_INVALIDARG);  // no room for the NUL
  const dxdiag::DiagContainer* first = nullptr;
  ASSERT_EQ(devices->GetChildContainer("0", &first), dxdiag::S_OK);
  EXPECT_EQ(text(*first, "szDescription"), "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_EQ(text(*first, "szManufacturer"), "Mesa");
  EXPECT_EQ(text(*first, "szDriverVersion"), "3.3 (Core Profile) Mesa 22.3.6");
  // The first adapter has no memory size and so no such property; the second one's 512 is shown
  // with one decimal.
  EXPECT_EQ(text(*first, "szDisplayMemoryEnglish"), "<none>");
  const dxdiag::DiagContainer* second = nullptr;
  ASSERT_EQ(devices->GetChildContainer("1", &second), dxdiag::S_OK);
  EXPECT_EQ(text(*second, "szDisplayMemoryLocalized"), "512.0 MB");
}

TEST(LinuxSystemInfo, RegistryCallsOnTheMachineSource) {
  // The version record and the keys the report opens, as this machine answers them.
  OSVERSIONINFOA version{};
  EXPECT_FALSE(GetVersionExA(&version));  // size not set
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  EXPECT_EQ(version.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_GT(version.dwMajorVersion, 0u);

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", 0,
                          KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  // The clock may be unknown on this machine, so type and size are checked only when the value
  // exists. The null data pointer makes this a size query.
  if (RegQueryValueExA(key, "~MHz", nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
  }
  EXPECT_EQ(RegQueryValueExA(key, "NoSuchValue", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", 0, KEY_ALL_ACCESS, &key),
            ERROR_FILE_NOT_FOUND);
  // The failed open clears the handle, which still held the closed key's value.
  EXPECT_EQ(key, nullptr);
  // The predefined root was not opened by the caller and cannot be closed.
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_INVALID_HANDLE);
}

TEST(LinuxSystemInfo, StringValueSizesAndShortBuffers) {
  SystemInfoData data;
  data.SetValue("K", "S", RegistryValue::String("hello"));
  SetSystemInfoSource(&data);
  HKEY key = nullptr;
  // Key and value names are matched without case and a trailing backslash is ignored: "k\" finds
  // "K", and "s" below finds "S".
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "k\\", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  ASSERT_EQ(RegQueryValueExA(key, "s", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 6u);  // with the NUL
  char small[3];
  // The size goes in as the buffer's capacity and comes out as the bytes needed. Three bytes
  // cannot hold "hello" and its NUL, so the call fails and reports 6; the capacity must be set
  // again before the next call.
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key, "s", nullptr, &type, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  char big[8];
  size = sizeof big;
  ASSERT_EQ(RegQueryValueExA(key, "s", nullptr, &type, reinterpret_cast<BYTE*>(big), &size), ERROR_SUCCESS);
  EXPECT_STREQ(big, "hello");
  RegCloseKey(key);
  SetSystemInfoSource(nullptr);
}

}  // namespace
