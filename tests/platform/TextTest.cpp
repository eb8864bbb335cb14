#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace {

TEST(PlatformText, RoundTripsJapanese) {
  // Written as UTF-8 with the u8 prefix, so the literal stays UTF-8 under the Shift-JIS execution charset.
  const std::string utf8 = reinterpret_cast<const char*>(u8"Vornake体験版２\\表");
  const std::string sjis = "Vornake\x91\xCC\x8C\xB1\x94\xC5\x82\x51\\\x95\x5C";
  EXPECT_EQ(plat::Utf8ToSjis(utf8), sjis);
  EXPECT_EQ(plat::SjisToUtf8(sjis), utf8);
  // The narrow literal of the engine's sources is the same Shift-JIS.
  EXPECT_EQ(std::string("Vornake体験版２\\表"), sjis);
}

TEST(PlatformText, BadBytesAreReplaced) {
  EXPECT_EQ(plat::SjisToUtf8("a\x81"), "a\xEF\xBF\xBD");
  std::string out;
  EXPECT_FALSE(plat::Utf8ToSjis("a\xF0\x9F\x98\x80z", out));  // an emoji has no Shift-JIS form
  EXPECT_EQ(out, "a?z");
}

TEST(PlatformFiles, TranslateKeepsSecondByteBackslash) {
  std::string host;
  ASSERT_TRUE(plat::TranslatePath("dir\\\x95\x5C.txt", host));
  EXPECT_EQ(host, reinterpret_cast<const char*>(u8"dir/表.txt"));
}

}  // namespace
