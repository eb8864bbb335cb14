// The script reader's tokens, the split of command tokens, the message-text expansion and the list files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelAdvMessageText.h"
#include "scene/adv/ZelScriptReader.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

std::vector<std::string> Tokens(const std::string& text) {
  CScriptReader reader;
  reader.SetText(text);
  std::vector<std::string> out;
  for (int guard = 0; guard < 100; ++guard) {
    const std::string token = reader.NextToken();
    if (token.empty()) break;
    out.push_back(token);
  }
  EXPECT_TRUE(reader.IsEnd());
  EXPECT_EQ(reader.NextToken(), "");
  return out;
}

using V = std::vector<std::string>;

TEST(ScriptReader, CutsTheTextIntoCommandAndMessageTokens) {
  struct Case {
    const char* name;
    std::string text;
    V tokens;
  };
  const Case cases[] = {
      {"empty script", "", {}},
      {"blanks only", " \t\r\n\n ", {}},
      {"a comment right after a command", "<LW>;comment <NW>\r\n<PW>", {"<LW>", "<PW>"}},
      {"a comment line and a ';' inside text", "; all of it <LW>\nText; not a comment<PW>",
       {"Text; not a comment", "<PW>"}},
      {"a message over two lines keeps its break and leading blanks", "  First\r\n  second<PW>",
       {"First\r\n  second", "<PW>"}},
      {"a command over two lines", "<Name\n\"A B\">x", {"<Name\n\"A B\">", "x"}},
      {"an unterminated command ends at the end", "Hi<Calc 1", {"Hi", "<Calc 1"}},
      {"a '>' in text is text", "a>b<LW>", {"a>b", "<LW>"}},
      // Lead bytes whose second byte has the code of "<", ">" or ";" never end or begin a token.
      {"second bytes 0x3C and 0x3E", "\x81\x3C\x83\x3E<LW>", {"\x81\x3C\x83\x3E", "<LW>"}},
      {"second byte 0x3E inside a command", "<Name \x81\x3E>x", {"<Name \x81\x3E>", "x"}},
      {"a comment skips a lead byte with its second byte", ";\x81\x0A still comment\nT", {"T"}},
      // ー ソ ボ マ: second bytes 0x5B 0x5C 0x7B 0x7D.
      {"the four second bytes of the demo", "ーソボマ<LW>", {"ーソボマ", "<LW>"}},
      // A lead byte as the last byte is taken alone, not with the terminating NUL.
      {"a lead byte at the end of text", "ab\x81", {"ab\x81"}},
      {"a lead byte at the end of a command", "<LW\x81", {"<LW\x81"}},
      {"a lead byte at the end of a comment", ";\x81", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text), c.tokens) << c.name;
}

TEST(ScriptReader, LoadsAScriptAndCountsItsLines) {
  zeltest::TempDir dir;
  dir.Write("script/script007.txt", "<LW>\r\nA\r\nB<PW>;x\r\n");
  EXPECT_EQ(ScriptFileName(7), "script/script007.txt");
  EXPECT_EQ(ScriptFileName(1234), "script/script1234.txt");
  CScriptReader reader;
  EXPECT_TRUE(reader.IsEnd());  // nothing loaded
  EXPECT_EQ(reader.NextToken(), "");
  ASSERT_EQ(reader.Load(ScriptFileName(7)), 0);
  EXPECT_EQ(reader.GetName(), "script/script007.txt");
  EXPECT_EQ(reader.NextToken(), "<LW>");
  EXPECT_EQ(reader.NextToken(), "A\r\nB");
  const int position = reader.GetPosition();
  EXPECT_EQ(reader.NextToken(), "<PW>");
  reader.SetPosition(position);
  EXPECT_EQ(reader.NextToken(), "<PW>");
  EXPECT_EQ(reader.NextToken(), "");
  EXPECT_EQ(reader.GetLine(), 3);
  reader.Rewind();
  EXPECT_EQ(reader.NextToken(), "<LW>");
  // A missing script changes nothing.
  EXPECT_EQ(reader.Load(ScriptFileName(8)), 1);
  EXPECT_EQ(reader.GetName(), "script/script007.txt");
  EXPECT_EQ(reader.NextToken(), "A\r\nB");
  // Positions outside the text go to its end.
  reader.SetPosition(1 << 30);
  EXPECT_TRUE(reader.IsEnd());
  reader.SetPosition(-5);
  EXPECT_EQ(reader.GetPosition(), 0);
}

TEST(ScriptReader, SplitsCommandsIntoTagAndArguments) {
  struct Case {
    std::string token;
    V parts;
  };
  const Case cases[] = {
      {"<NW>", {"<NW>"}},
      {"<LoadBG 1,2>", {"<LoadBG>", "1", "2"}},
      {"<LoadBG\t3 , 4 >", {"<LoadBG>", "3", "4"}},
      // A quoted argument keeps its quotes, blanks, commas and "<".
      {"<Name \"A B, <C>\">", {"<Name>", "\"A B, <C>\""}},
      {"<Text \"x\"\"y\" z>", {"<Text>", "\"x\"", "\"y\"", "z"}},
      {"<Name \"unclosed>", {"<Name>", "\"unclosed>"}},
      // The tag ends at the first blank or tab (a line feed goes into it); the arguments start after the
      // first blank, tab or line feed.
      {"<Calc\n1 2>", {"<Calc\n1>", "1", "2"}},
      // A lead byte takes the byte after it, even a ">".
      {"<Name ソ\x81>", {"<Name>", "ソ\x81>"}},
      {"<Calc [1] [2]+1> trailing", {"<Calc>", "[1]", "[2]+1"}},
      {"<Calc 1 2", {"<Calc>", "1", "2"}},
      {"<Name マボ>", {"<Name>", "マボ"}},
  };
  for (const Case& c : cases) {
    V parts;
    SplitCommandLine(c.token, parts);
    EXPECT_EQ(parts, c.parts) << c.token;
  }
  EXPECT_EQ(GetCommandTag("<LoadBG 1 2>"), "<LoadBG>");
  EXPECT_EQ(GetCommandTag("<NW>"), "<NW>");
  EXPECT_EQ(GetCommandTag("<Name\t\"x\">"), "<Name>");
  EXPECT_EQ(GetCommandTag("<\x81 x>"), "<\x81 x>");  // the blank is the lead byte's second byte
}

TEST(MessageText, ExpandsFlagsAndEscapes) {
  CAdvFlagTable flags;
  flags.SetNumber(3, 12);
  flags.Set(4, ZelSDK::CDataValue(std::string("name")));
  flags.SetNumber(7, -5);
  struct Case {
    std::string text, second, first;
  };
  const Case cases[] = {
      {"a[3]b", "a12b", "a12b"},
      {"[4]!", "name!", "name!"},
      {"[5]", "", ""},                 // never set: an empty string
      {"[7]", "-5", "-5"},
      {"[3", "[3", "[3"},              // no "]": as it stands
      {"[x]", "[x]", "[x]"},
      {"[]", "[]", "[]"},
      {"a\\nb", "a\nb", "a\\nb"},       // the first edition copies backslashes
      {"\\x\\\\", "x\\", "\\x\\\\"},
      {"end\\", "end", "end\\"},
      {"ソ[3]", "ソ12", "ソ12"},        // the second byte of ソ is a backslash
      {"ー[3]", "ー12", "ー12"},        // the second byte of ー is "["
  };
  for (const Case& c : cases) {
    {
      ScopedEdition second(EditionId::Second);
      EXPECT_EQ(FormatMessageText(c.text, flags), c.second) << c.text;
    }
    {
      ScopedEdition first(EditionId::First);
      EXPECT_EQ(FormatMessageText(c.text, flags), c.first) << c.text;
    }
  }
  // A flag outside the table adds nothing and is logged.
  zeltest::CapturedLog log;
  EXPECT_EQ(FormatMessageText("<[500]>", flags), "<>");
  EXPECT_EQ(FormatMessageText("<[99999999999]>", flags), "<>");
  EXPECT_TRUE(log.HasPrefix("フラグ番号が範囲外です"));
}

TEST(ListFile, MapsNumbersToNames) {
  std::map<int, std::string> map;
  const std::string text =
      "1 a.png\r\n"
      // Only a blank ends the number: "2\tb.png\r\n3" is number 2, and its name is the next line's.
      "  2\tb.png\r\n"
      "3 c.png ; comment\r\n"
      "-4 d.png\r\n"
      "3 e.png\r\n"                 // a later line replaces an earlier one
      ";5 f.png\r\n"                // no comment lines: ";5" reads as 0
      "99999999999 big.png\r\n"     // saturates
      "6 ボ.png\r\n"
      "7 last.png";                 // the reader appends a line end
  ParseListFile(std::vector<unsigned char>(text.begin(), text.end()), map);
  EXPECT_EQ(map[1], "a.png");
  EXPECT_EQ(map[2], "c.png");
  EXPECT_EQ(map[3], "e.png");
  EXPECT_EQ(map[-4], "d.png");
  EXPECT_EQ(map[0], "f.png");
  EXPECT_EQ(map[2147483647], "big.png");
  EXPECT_EQ(map[6], "ボ.png");
  EXPECT_EQ(map[7], "last.png");

  // A missing file leaves the map as it was.
  zeltest::TempDir dir;
  const size_t before = map.size();
  LoadListFile("system\\imagelist.txt", map);
  EXPECT_EQ(map.size(), before);
  dir.Write("system/imagelist.txt", "10 x.png\r\n");
  std::map<int, std::string> loaded;
  LoadListFile("system\\imagelist.txt", loaded);
  EXPECT_EQ(loaded, (std::map<int, std::string>{{10, "x.png"}}));
  // A lead byte at the very end pairs with the appended line end and reads nothing past the text.
  std::map<int, std::string> tail;
  const std::string cut = "8 \x81";
  ParseListFile(std::vector<unsigned char>(cut.begin(), cut.end()), tail);
  EXPECT_EQ(tail[8], "\x81\r");
  tail.clear();
  const std::string lead = "9 x\x81";
  ParseListFile(std::vector<unsigned char>(lead.begin(), lead.end()), tail);
  EXPECT_EQ(tail[9], "x\x81\r");
}

}  // namespace
