/*
 * Checks what sets the two edition profiles apart, such as title, pack files and mutex name. Each
 * ScopedEdition sits in its own block, so one selection has ended before the next begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "Auxiliary/ZelEdition.h"

using namespace ZelSDK;

TEST(Edition, ProfilesDiffer) {
  {
    ScopedEdition second(EditionId::Second);
    EXPECT_EQ(std::string(Edition().windowTitle), "Vornake\x91\xCC\x8C\xB1\x94\xC5\x82\x51");
    EXPECT_EQ(Edition().packCount, 8);
    EXPECT_STREQ(Edition().packNames[4], "sec.dat");
  }
  {
    ScopedEdition first(EditionId::First);
    EXPECT_EQ(std::string(Edition().windowTitle), "Vornake\x91\xCC\x8C\xB1\x94\xC5");
    EXPECT_EQ(Edition().packCount, 7);
    for (int i = 0; i < Edition().packCount; ++i) EXPECT_STRNE(Edition().packNames[i], "sec.dat");
    EXPECT_STREQ(Edition().zlibVersion, "1.1.4");
    // EditionProfileOf reads the other profile without selecting it.
    EXPECT_STRNE(Edition().mutexName, EditionProfileOf(EditionId::Second).mutexName);
  }
}
