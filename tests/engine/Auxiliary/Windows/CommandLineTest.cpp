#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelCommandLine.h"

using namespace ZelSDK;

namespace {

std::vector<std::string> Split(const char* text) {
  char** args = nullptr;
  const int n = SplitArguments(text, &args);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.emplace_back(args[i]);
  FreeArguments(n, args);
  return out;
}

}  // namespace

TEST(CommandLine, SplitsLikeTheWindowsProgram) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"prog a  b", {"prog", "a", "b"}},                  // runs of blanks give no empty arguments
      {"prog \"a b\" c", {"prog", "a b", "c"}},           // a quoted run keeps its blank, loses its quotes
      {"prog \"\" x", {"prog", "", "x"}},                 // two quotes and a blank: one empty argument
      {"prog \"a\\\" b", {"prog", "a\"", "b"}},           // backslash-quote-blank ends in a quote, run closed
      {"prog a\"b c\"d", {"prog", "ab cd"}},              // the run stays open across the second quote
      {"prog a\tb", {"prog", "a\tb"}},                    // a tab does not separate
      {"prog \"open run", {"prog", "open run"}},          // an unterminated run is still an argument
      {"prog x \"\"", {"prog", "x", ""}},                 // an empty run at the very end
      {"  lead  ", {"lead"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.expected) << "[" << c.text << "]";
}

TEST(CommandLine, NoArgumentsGivesNullArrayAndLongTokensGrow) {
  char** args = reinterpret_cast<char**>(1);
  EXPECT_EQ(SplitArguments("   ", &args), 0);
  EXPECT_EQ(args, nullptr);

  // Tokens beyond the 64-byte step and more than 16 arguments grow their buffers.
  std::string longWord(300, 'w');
  std::string line = longWord;
  for (int i = 0; i < 40; ++i) line += " " + std::to_string(i);
  const std::vector<std::string> got = Split(line.c_str());
  ASSERT_EQ(got.size(), 41u);
  EXPECT_EQ(got[0], longWord);
  EXPECT_EQ(got[40], "39");
  EXPECT_EQ(SplitArguments("a b c", nullptr), 3);  // counting only
}
