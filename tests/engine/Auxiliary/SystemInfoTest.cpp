/*
 * Checks the plain-text system report, line by line, and the registry reader. A test fills a
 * FakeSource with a Windows version, registry values, diagnostics containers and CPUID leaves,
 * calls AppendWindowsCaps or AppendCpuCaps, and compares the text, split by Lines, with the full
 * list of expected lines. The source is installed globally, so only one FakeSource should be alive
 * at a time. The last test installs none and reports on the machine it runs on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Auxiliary/ZelSystemInfo.h"

using namespace ZelSDK;
using plat::RegistryValue;
namespace dx = plat::dxdiag;

namespace {

// Both headers end in 67 dashes after their title, so their lengths differ: 80 characters here and
// 76 for the CPU, or 82 and 78 with CR LF, as the tests check.
const char* const kWindowsHeader =
    "Windows  Caps-------------------------------------------------------------------";
const char* const kCpuHeader = "CPU  Caps-------------------------------------------------------------------";
const char* const kNtKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const char* const kCpuKey = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// Splits text into lines, insisting that every line ends with CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "unterminated line: " << text.substr(start);
    // EXPECT_NE does not stop the function, so the loop has to end here: npos + 2 wraps round to 1
    // and the search would start again near the beginning for ever.
    if (end == std::string::npos) break;
    std::string line = text.substr(start, end - start);
    // Splitting at CR LF leaves a lone LF inside a line, where it would be easy to miss in a
    // comparison.
    EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// Installs itself as the global source for its lifetime and uninstalls itself on destruction. The
// table tests create one inside the loop, so no value set for one case is still there in the next.
struct FakeSource : plat::SystemInfoData {
  FakeSource() { plat::SetSystemInfoSource(this); }
  ~FakeSource() override { plat::SetSystemInfoSource(nullptr); }

  // The platform decides which registry key the report reads the product name from; major, minor
  // and build go into the version line, so 5, 1 and 2600 give "Bulid 2600 Ver 5.1".
  void SetVersion(uint32_t platform, uint32_t major, uint32_t minor, uint32_t build) {
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.dwBuildNumber = build;
  }
};

// Mixes the variant types to show how each becomes text: strings are copied, -5 keeps its sign,
// and a Bool is written as "true". 4000000000 is above the signed 32-bit range, so formatting it
// as signed would print -294967296.
dx::DiagContainer SystemInfoContainer() {
  dx::DiagContainer system;
  system.properties = {
      {"ullPhysicalMemory", dx::VARIANT::Str("1073741824")},
      {"ullUsedPageFile", dx::VARIANT::Str("104857600")},
      {"ullAvailPageFile", dx::VARIANT::Int(-5)},
      {"szProcessorEnglish", dx::VARIANT::Str("Test CPU (2 CPUs)")},
      {"szSystemManufacturerEnglish", dx::VARIANT::UInt(4000000000u)},
      {"szSystemModelEnglish", dx::VARIANT::Bool(true)},
      // szBIOSEnglish is missing: its text is empty
      {"szPhysicalMemoryEnglish", dx::VARIANT::Str("1024MB RAM")},
  };
  return system;
}

// Only the description differs between devices, which shows their order in the report. The
// floating-point value has no text form in the report and szDisplayMemoryEnglish is absent; both
// still give a line, with the label and an empty value.
dx::DiagContainer Device(const std::string& description) {
  dx::DiagContainer device;
  device.properties = {
      {"szDescription", dx::VARIANT::Str(description)},
      {"szManufacturer", dx::VARIANT::Str("Maker")},
      {"szChipType", dx::VARIANT::Bool(false)},
      {"szDisplayMemoryLocalized", [] { dx::VARIANT v; v.vt = dx::VT_R8; v.dblVal = 1.5; return v; }()},
      {"szDriverVersion", dx::VARIANT::Str("4.5 Mesa")},
  };
  return device;
}

TEST(SystemInfoReport, WindowsSectionWithEveryPartLineByLine) {
  FakeSource source;
  source.SetVersion(plat::VER_PLATFORM_WIN32_NT, 5, 1, 2600);
  source.SetValue(kNtKey, "ProductName", RegistryValue::String("Microsoft Windows XP"));
  source.SetValue(kNtKey, "CSDVersion", RegistryValue::String("Service Pack 2"));
  source.SetValue("SOFTWARE\\Microsoft\\DirectX", "Version", RegistryValue::String("4.09.00.0904"));
  dx::DiagContainer devices;
  devices.children = {{"0", Device("First adapter")}, {"1", Device("Second adapter")}};
  // Assigning a container, even an empty one, makes the diagnostics provider present. Left unset,
  // it counts as having no provider, which the next test uses.
  source.diagnostics = dx::DiagContainer{};
  source.diagnostics->children = {{"DxDiag_SystemInfo", SystemInfoContainer()},
                                  {"DxDiag_DisplayDevices", devices}};

  std::string text;
  AppendWindowsCaps(text);
  // Labels are padded to one width per group: 15 characters for the memory sizes, 26 for the other
  // system texts and 23 for a device. An empty value therefore leaves trailing spaces, and these
  // are part of the expected line.
  std::vector<std::string> expected = {
      kWindowsHeader,
      "Microsoft Windows XP",
      "Service Pack 2",
      "Bulid 2600 Ver 5.1",
      "DirectX Ver 4.09.00.0904",
      "PhysicalMemory 1073741824",
      "UsedPageFile   104857600",
      "AvailPageFile  -5",
      "ProcessorEnglish          Test CPU (2 CPUs)",
      "SystemManufacturerEnglish 4000000000",
      "SystemModelEnglish        true",
      "BIOSEnglish               ",
      "PhysicalMemoryEnglish     1024MB RAM",
      "   device    ",
      "Description            First adapter",
      "Manufacturer           Maker",
      "ChipType               false",
      "DisplayMemoryLocalized ",
      "DisplayMemoryEnglish   ",
      "DriverVersion          4.5 Mesa",
      "   device    ",
      "Description            Second adapter",
      "Manufacturer           Maker",
      "ChipType               false",
      "DisplayMemoryLocalized ",
      "DisplayMemoryEnglish   ",
      "DriverVersion          4.5 Mesa",
  };
  EXPECT_EQ(Lines(text), expected);
  EXPECT_EQ(std::string(kWindowsHeader).size() + 2, 82u);
}

TEST(SystemInfoReport, WindowsSectionLeavesOutWhatCannotBeRead) {
  // The flags choose what the source is given. systemContainer has an effect only together with
  // provider, because the container is a child of the provider's root.
  struct Case {
    const char* name;
    uint32_t platform, build;
    bool productName, directX, provider, systemContainer;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // No provider: the section ends after the DirectX line.
      {"no provider", plat::VER_PLATFORM_WIN32_NT, 2600, true, true, false, false,
       {kWindowsHeader, "Name", "Bulid 2600 Ver 6.2", "DirectX Ver 9"}},
      // A build of 3000 or more is written as 0; no DirectX key gives no line; a provider without
      // containers adds nothing.
      {"big build, no DirectX", plat::VER_PLATFORM_WIN32_NT, 3000, true, false, true, false,
       {kWindowsHeader, "Name", "Bulid 0 Ver 6.2"}},
      // The 9x platform reads its own key; the value under the NT key is not seen.
      {"9x platform", plat::VER_PLATFORM_WIN32_WINDOWS, 2222, true, false, false, false,
       {kWindowsHeader, "Bulid 2222 Ver 6.2"}},
      // Any other platform opens no version key.
      {"other platform", 0, 1, true, false, false, false, {kWindowsHeader, "Bulid 1 Ver 6.2"}},
      // A missing ProductName leaves its line out; the system part with no device container.
      {"system only", plat::VER_PLATFORM_WIN32_NT, 10, false, false, true, true,
       {kWindowsHeader, "Bulid 10 Ver 6.2", "PhysicalMemory 1073741824", "UsedPageFile   104857600",
        "AvailPageFile  -5", "ProcessorEnglish          Test CPU (2 CPUs)",
        "SystemManufacturerEnglish 4000000000", "SystemModelEnglish        true", "BIOSEnglish               ",
        "PhysicalMemoryEnglish     1024MB RAM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSource source;
    source.SetVersion(c.platform, 6, 2, c.build);
    if (c.productName) source.SetValue(kNtKey, "ProductName", RegistryValue::String("Name"));
    // A value of the wrong type is no value.
    source.SetValue(kNtKey, "CSDVersion", RegistryValue::Dword(2));
    if (c.directX) source.SetValue("SOFTWARE\\Microsoft\\DirectX", "Version", RegistryValue::String("9"));
    if (c.provider) {
      source.diagnostics = dx::DiagContainer{};
      if (c.systemContainer) source.diagnostics->children = {{"DxDiag_SystemInfo", SystemInfoContainer()}};
    }
    std::string text;
    AppendWindowsCaps(text);
    EXPECT_EQ(Lines(text), c.expected);
  }
}

// A text of 300 characters is cut to 255. The model name is handed over as UTF-8 and must come out
// in the encoding of the program's own literals.
TEST(SystemInfoReport, LongAndJapaneseProviderTextsAreCutAndConverted) {
  FakeSource source;
  source.SetVersion(plat::VER_PLATFORM_WIN32_NT, 1, 0, 1);
  dx::DiagContainer system;
  system.properties = {{"szProcessorEnglish", dx::VARIANT::Str(std::string(300, 'x'))},
                       {"szSystemModelEnglish", dx::VARIANT::Str(reinterpret_cast<const char*>(u8"試験機"))}};
  source.diagnostics = dx::DiagContainer{};
  source.diagnostics->children = {{"DxDiag_SystemInfo", system}};
  std::string text;
  AppendWindowsCaps(text);
  std::vector<std::string> lines = Lines(text);
  // Stops the test before the indexing below if lines are missing. The ten are the header, the
  // version line, three memory lines and five system texts; they are written although only two
  // properties are set, so the processor is at index 5 and the model at 7.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5], "ProcessorEnglish          " + std::string(255, 'x'));
  EXPECT_EQ(lines[7], std::string("SystemModelEnglish        ") + "試験機");  // Shift-JIS in the program
}

TEST(SystemInfoReport, CpuSectionLineByLine) {
  // key stands above the other registry flags: when it is false, nameString, identifier and mhz
  // are ignored. extLeaf decides in the same way whether edxExt is used.
  struct Case {
    const char* name;
    bool key, nameString, identifier, mhz, cpuid;
    uint32_t edx1, edxExt;
    bool extLeaf;
    std::vector<std::string> expected;
  };
  // In leaf 1, EDX bit 23 is MMX, bit 25 SSE and bit 26 SSE2, so 0x06800000 sets all three. In the
  // extended leaf, bit 31 is 3DNow and bit 30 En3DNow, so 0x40000000 alone gives only "En3DNow ".
  // Each name is followed by a space, and without any flag the line is still written, empty. When
  // both name values exist, ProcessorNameString wins over Identifier.
  const std::vector<Case> cases = {
      {"everything", true, true, true, true, true, 0x06800000u, 0xC0000000u, true,
       {kCpuHeader, "VendorID AuthenticAMD", "CPUName AMD Test Processor", "CPUClock 2400 MHz",
        "MMX SSE SSE2 3DNow En3DNow "}},
      {"name from Identifier", true, false, true, true, true, 0x00800000u, 0x40000000u, true,
       {kCpuHeader, "VendorID AuthenticAMD", "CPUName x86 Family 6 Model 8 Stepping 1", "CPUClock 2400 MHz",
        "MMX En3DNow "}},
      {"no name at all, no extended leaf", true, false, false, false, true, 0x04000000u, 0xFFFFFFFFu, false,
       {kCpuHeader, "VendorID AuthenticAMD", "SSE2 "}},
      {"no key, no CPUID", false, true, true, true, false, 0xFFFFFFFFu, 0xFFFFFFFFu, true, {kCpuHeader, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSource source;
    if (c.key) {
      source.SetValue(kCpuKey, "VendorIdentifier", RegistryValue::String("AuthenticAMD"));
      if (c.nameString)
        source.SetValue(kCpuKey, "ProcessorNameString", RegistryValue::String("AMD Test Processor"));
      if (c.identifier)
        source.SetValue(kCpuKey, "Identifier", RegistryValue::String("x86 Family 6 Model 8 Stepping 1"));
      if (c.mhz) source.SetValue(kCpuKey, "~MHz", RegistryValue::Dword(2400));
      else source.SetValue(kCpuKey, "~MHz", RegistryValue::String("2400"));  // wrong type: no line
    }
    source.hasCpuid = c.cpuid;
    source.cpuid[1] = {0, 0, 0, c.edx1};
    // With the leaf left out, the full mask in the third case must not produce any 3DNow name.
    if (c.extLeaf) source.cpuid[0x80000001u] = {0, 0, 0, c.edxExt};
    std::string text;
    AppendCpuCaps(text);
    EXPECT_EQ(Lines(text), c.expected);
  }
  EXPECT_EQ(std::string(kCpuHeader).size() + 2, 78u);
}

// The codes are 0 for success, 1 when no key is open or the key or value is not found, and 2 when
// the value exists with another type.
TEST(SystemInfoReport, RegistryKeyCodes) {
  FakeSource source;
  source.SetValue("Software\\Test", "Text", RegistryValue::String("abc"));
  source.SetValue("Software\\Test", "Empty", RegistryValue::String(""));
  source.SetValue("Software\\Test", "Number", RegistryValue::Dword(7));
  CRegistryKey key;
  // The starting values differ from the stored ones, so a read that returned 0 without writing its
  // output would be noticed.
  std::string text = "old";
  unsigned int number = 99;
  EXPECT_EQ(key.ReadString("Text", text), 1);  // nothing open
  // The first argument selects the root. The same path opens only with 2; 4 and 1 fail although
  // the key exists under the local machine.
  EXPECT_EQ(key.Open(4, "Software\\Test"), 1);
  EXPECT_EQ(key.Open(1, "Software\\Test"), 1);  // only the local machine's hive holds keys
  EXPECT_EQ(key.Open(2, "software\\missing"), 1);
  ASSERT_EQ(key.Open(2, "SOFTWARE\\TEST"), 0);  // keys and names are case-insensitive
  EXPECT_EQ(key.ReadString("text", text), 0);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(key.ReadString("Empty", text), 0);
  // An empty string is a value like any other: the read succeeds and replaces the earlier "abc".
  EXPECT_EQ(text, "");
  EXPECT_EQ(key.ReadString("Number", text), 2);
  EXPECT_EQ(key.ReadString("Nothing", text), 1);
  EXPECT_EQ(key.ReadDword("Number", number), 0);
  EXPECT_EQ(number, 7u);
  EXPECT_EQ(key.ReadDword("Text", number), 2);
  EXPECT_EQ(key.ReadDword("Nothing", number), 1);
  // The two failed reads before this left the output untouched.
  EXPECT_EQ(number, 7u);
  key.Close();
  // The same read succeeded before Close, so the 1 comes from the key no longer being open.
  EXPECT_EQ(key.ReadDword("Number", number), 1);
}

// The machine's own report: every line is CR LF, the headers and the version line are there, and on
// x86 the flags line names at least what every x86-64 processor has.
TEST(SystemInfoReport, RealMachineSanity) {
  std::string windows, cpu;
  AppendWindowsCaps(windows);
  AppendCpuCaps(cpu);
  std::vector<std::string> w = Lines(windows), c = Lines(cpu);
  ASSERT_GE(w.size(), 2u);
  EXPECT_EQ(w[0], kWindowsHeader);
  bool versionLine = false, memoryLine = false;
  for (const std::string& line : w) {
    versionLine |= line.rfind("Bulid ", 0) == 0;
    // The label with its space is 15 characters, so a longer line has a value after it.
    memoryLine |= line.rfind("PhysicalMemory ", 0) == 0 && line.size() > 15;
  }
  EXPECT_TRUE(versionLine);
  EXPECT_TRUE(memoryLine);
  // With a display, the OpenGL implementation describes the adapter.
  if (std::getenv("DISPLAY")) {
    bool device = false;
    // Stops one line early because each device heading is checked together with the line after it,
    // which must hold a description beyond its 23-character label.
    for (size_t i = 0; i + 1 < w.size(); ++i)
      device |= w[i] == "   device    " && w[i + 1].rfind("Description            ", 0) == 0 && w[i + 1].size() > 23;
    EXPECT_TRUE(device);
  }
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], kCpuHeader);
#if defined(__x86_64__)
  // The flags are the last line of the CPU section, and their fixed order lets one search find all
  // three names.
  EXPECT_NE(c.back().find("MMX SSE SSE2 "), std::string::npos) << c.back();
#endif
  // Prints the report so that the values of this machine can be read in the test output.
  for (const std::string& line : w) std::printf("%s\n", line.c_str());
  for (const std::string& line : c) std::printf("%s\n", line.c_str());
}

}  // namespace
