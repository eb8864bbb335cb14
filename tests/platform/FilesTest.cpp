#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/Files.h"
#include "support/TempDir.h"

namespace {

const char* U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(PlatformFiles, StatusOfPaths) {
  zeltest::TempDir dir;
  dir.Write("Inside/File.TXT", "x");
  const std::string cwd = dir.path().string();
  struct Case {
    std::string path;
    plat::PathStatus status;
    std::string host;  // expected host path when Ok
  } cases[] = {
      {"inside\\file.txt", plat::PathStatus::Ok, "Inside/File.TXT"},
      {"INSIDE/new.txt", plat::PathStatus::Ok, "Inside/new.txt"},  // the missing name keeps its spelling
      {"new\\Deeper\\x", plat::PathStatus::Ok, "new/Deeper/x"},
      {".\\inside\\.\\\\file.txt", plat::PathStatus::Ok, "Inside/File.TXT"},
      {"\x95\x5C\\\x83\x5C", plat::PathStatus::Ok, U8(u8"表/ソ")},
      {cwd + "/inside/file.txt", plat::PathStatus::Ok, cwd + "/Inside/File.TXT"},
      {cwd, plat::PathStatus::Ok, cwd},
      {"..\\x", plat::PathStatus::Refused, ""},
      {"inside\\..\\x", plat::PathStatus::Refused, ""},
      {"\\etc\\passwd", plat::PathStatus::Refused, ""},
      {"/etc/passwd", plat::PathStatus::Refused, ""},
      {cwd + "/../x", plat::PathStatus::Refused, ""},
      {cwd + "x/y", plat::PathStatus::Refused, ""},  // a sibling folder whose name starts like ours
      {"D:\\game\\x", plat::PathStatus::Refused, ""},
      {"", plat::PathStatus::Invalid, ""},
      {std::string("a\0b", 3), plat::PathStatus::Invalid, ""},
      {"bad\x81", plat::PathStatus::Invalid, ""},  // a lone lead byte
      {"\x85\x40", plat::PathStatus::Invalid, ""},  // no character in code page 932
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string host;
    EXPECT_EQ(plat::ResolvePath(c.path, host), c.status);
    if (c.status == plat::PathStatus::Ok) {
      EXPECT_EQ(host, c.host);
    }
  }
}

TEST(PlatformFiles, CaseVariantsAndNewFiles) {
  zeltest::TempDir dir;
  dir.Write("b.txt", "lower");
  dir.Write("B.txt", "upper");
  std::string host;
  ASSERT_TRUE(plat::TranslatePath("B.txt", host));
  EXPECT_EQ(host, "B.txt");  // an exact match wins
  ASSERT_TRUE(plat::TranslatePath("b.TXT", host));
  EXPECT_EQ(host, "B.txt");  // else the byte-wise smallest variant

  // A file created through the translator is matched at once.
  ASSERT_TRUE(plat::TranslatePath("c.txt", host));
  FILE* f = plat::OpenFile("Made.Txt", "wb");
  ASSERT_TRUE(f);
  std::fclose(f);
  ASSERT_TRUE(plat::TranslatePath("made.txt", host));
  EXPECT_EQ(host, "Made.Txt");
  EXPECT_EQ(plat::OpenFile("..\\x.txt", "wb"), nullptr);
}

}  // namespace
