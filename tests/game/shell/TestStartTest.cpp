/*
 * Checks how a start request is read from two environment variables, one for the mode and one for
 * the text, under a chosen edition. Each table row sets up all three through scoped objects, reads
 * the request and compares the outcome, and the scopes end before the next row begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelTestStart.h"
#include "support/ScopedEnv.h"

using namespace ZelGame;
using ZelSDK::EditionId;

using zeltest::ScopedEnv;

TEST(TestStart, TheStartTakesASceneIdOfTheEditionAndAnOptionalNumber) {
  struct Case {
    EditionId edition;
    const char* mode;
    const char* text;
    bool taken;
    int id, number;
  };
  const Case cases[] = {
      {EditionId::Second, "1", "1:201", true, 1, 201},
      {EditionId::Second, "1", "9", true, 9, 0},
      {EditionId::Second, "1", "17", true, 17, 0},
      {EditionId::Second, "1", "18", false, 0, 0},  // past the second edition's ids
      {EditionId::First, "1", "20", true, 20, 0},
      {EditionId::First, "1", "21", false, 0, 0},
      {EditionId::Second, "1", "0", false, 0, 0},
      {EditionId::Second, "1", "-3", false, 0, 0},
      {EditionId::Second, "1", "9:", false, 0, 0},
      {EditionId::Second, "1", "x", false, 0, 0},
      {EditionId::Second, "1", "99999999999", false, 0, 0},
      {EditionId::Second, "1", "", false, 0, 0},
      {EditionId::Second, "0", "9", false, 0, 0},  // only in test mode
      {EditionId::Second, nullptr, "9", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " mode " + (c.mode ? c.mode : "unset"));
    ZelSDK::ScopedEdition edition(c.edition);
    ScopedEnv mode("ZEL_TEST_MODE", c.mode);
    ScopedEnv start("ZEL_START", c.text);
    // A fresh object per row means that the zeros expected for refused texts cannot be left over
    // from an earlier row.
    TestStart read;
    EXPECT_EQ(ReadTestStart(read), c.taken);
    // Refused rows are compared as well: "9:" must not leave the 9 behind, although it parses up
    // to the colon.
    EXPECT_EQ(read.sceneId, c.id);
    EXPECT_EQ(read.number, c.number);
  }
}
