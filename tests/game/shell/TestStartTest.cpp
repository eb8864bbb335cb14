#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelTestStart.h"

using namespace ZelGame;
using ZelSDK::EditionId;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_had)
      setenv(m_name, m_old.c_str(), 1);
    else
      unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

}  // namespace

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
    TestStart read;
    EXPECT_EQ(ReadTestStart(read), c.taken);
    EXPECT_EQ(read.sceneId, c.id);
    EXPECT_EQ(read.number, c.number);
  }
}
