/*
 * Drives CDataFileParser in both directions: bytes enter through Parse or Load and leave as
 * records from GetNextTag, and records added with AddTag leave through WriteToBuffer or Save. Most
 * checks flatten a parser into one string with Describe, so the expected records can be spelled
 * out as text. Log entries carry a line number that depends on the edition, so tests that check
 * them either select one with ScopedEdition or ask Edition() for the number.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelZlib.h"
#include "support/CapturedLog.h"
#include "support/PeakAllocation.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

const char* const kSource = ".\\Auxiliary\\ZelDataFileParser";

std::vector<unsigned char> Bytes(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }
std::string AsString(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// A record as "name: v1|v2" with numbers as N(text) and strings as S(text).
std::string Describe(CDataFileParser& parser) {
  // Starts at the parser's cursor and runs it to the end, so a parser filled by AddTag has to be
  // written and parsed back before it can be described.
  std::string out;
  while (auto tag = parser.GetNextTag()) {
    out += tag->GetName() + ":";
    for (int i = 0; i < tag->GetValueCount(); ++i) {
      const CDataValue& v = tag->GetValue(i);
      out += std::string(i ? "|" : "") + (v.GetKind() == CDataValue::kNumber ? "N(" : "S(") + v.GetText() + ")";
    }
    out += "\n";
  }
  return out;
}

struct TextCase {
  const char* what;
  std::string text;
  int result;
  std::string records;
};

// A token starting with a digit or a minus is a number and keeps its text, so 99999999999 survives
// although no int holds it. A semicolon starts a comment only where a token could start:
// 12;comment gives the number 12; and the string comment. A quote left open at the end costs the
// last byte, so abc comes back as ab. In Shift-JIS the second byte of ア is 0x41, an ASCII A, and
// lowering it would change the character.
TEST(DataFileParser, TextFormTokensCommentsAndQuotes) {
  const TextCase cases[] = {
      {"quoted string then a comment", "#Name 1,2 , \"a b\";x\n", 0, "name:N(1)|N(2)|S(a b)\n"},
      {"semicolon inside a token", "#n 12;comment\n", 0, "n:N(12;)|S(comment)\n"},
      {"comment line", "#a ;comment 5\n#b 6", 0, "a:\nb:N(6)\n"},
      {"numbers by atoi", "#n - 3D 12.5 -7 99999999999\r\n", 0, "n:N(-)|N(3D)|N(12.5)|N(-7)|N(99999999999)\n"},
      {"quoted line break", "#t \"one\r\ntwo\",x\t y", 0, "t:S(one\r\ntwo)|S(x)|S(y)\n"},
      {"unclosed quote at the end", "#t \"abc", 0, "t:S(ab)\n"},
      {"lone quote at the end", "#t \"", 0, "t:S()\n"},
      {"double-byte value and name", "#名前 値 \"表\" ア", 0, "名前:S(値)|S(表)|S(ア)\n"},
      {"lone lead byte at the end", "#t ab\x81", 0, "t:S(ab\x81)\n"},
      {"lone lead byte alone", "#t \x81", 0, "t:S(\x81)\n"},
      {"comment stepping over double bytes", "#t ;表\n5", 0, "t:N(5)\n"},
      {"upper-case ASCII names are lowered, second bytes kept", "#ABCア x", 0, "abcア:S(x)\n"},
      {"empty", "", 0, ""},
      {"only separators", " ,\r\n\t", 0, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    CDataFileParser parser;
    EXPECT_EQ(parser.Parse(Bytes(c.text)), c.result);
    EXPECT_EQ(Describe(parser), c.records);
  }
}

// A value needs a record to belong to. A stray number, quoted string or ASCII word gives 3; a
// stray word that begins with a double-byte character gives 2.
TEST(DataFileParser, ValuesBeforeAnyRecordFail) {
  CDataFileParser parser;
  EXPECT_EQ(parser.Parse(Bytes("5 #a 1")), 3);
  EXPECT_EQ(parser.GetNextTag(), nullptr);
  EXPECT_EQ(parser.Parse(Bytes("表 #a 1")), 2);
  EXPECT_EQ(parser.Parse(Bytes("#a 1\n#b 2")), 0);
  // The parse before this one left two records, so the null below also shows that a failed Parse
  // drops the earlier ones.
  EXPECT_EQ(parser.Parse(Bytes("\"x\" #a")), 3);
  EXPECT_EQ(parser.GetNextTag(), nullptr);

  zeltest::TempDir dir;
  dir.Write("bad.txt", "7 #a");
  EXPECT_EQ(parser.Load("bad.txt"), 3);
}

TEST(DataFileParser, ValueAccessWithDefaultsAndLogLinesPerEdition) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    const int stringAsNumber = id == EditionId::Second ? 87 : 80;
    const int numberAsString = id == EditionId::Second ? 66 : 64;
    const int openFailure = id == EditionId::Second ? 442 : 435;
    CDataFileParser parser;
    ASSERT_EQ(parser.Parse(Bytes("#r \"text\" 4")), 0);
    auto tag = parser.GetNextTag();
    ASSERT_TRUE(tag);
    zeltest::CapturedLog log;
    // An index outside the values, negative ones included, quietly gives the default. The log has
    // to be checked before the wrong-kind reads below add their lines.
    EXPECT_EQ(tag->GetNumber(5, 7), 7);
    EXPECT_EQ(tag->GetNumber(-1, 7), 7);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(tag->GetNumber(1, 7), 4);
    // Value 0 is a string: reading it as the wrong kind gives the default too, but is logged
    // together with the value's text.
    EXPECT_EQ(tag->GetNumber(0, 7), 7);
    EXPECT_TRUE(log.Has(kSource, stringAsNumber, "文字列を数値で取り出そうとしています text"));
    std::string out;
    tag->GetString(out, 1, "def");
    EXPECT_EQ(out, "def");
    EXPECT_TRUE(log.Has(kSource, numberAsString, "数値を文字列で取り出そうとしています 4"));
    tag->GetString(out, 0, "def");
    EXPECT_EQ(out, "text");
    tag->GetString(out, 9, "def");
    EXPECT_EQ(out, "def");
    EXPECT_EQ(tag->GetValue(9).GetText(), "");

    zeltest::TempDir dir;
    EXPECT_EQ(parser.Load("system\\BGMDATA.txt"), 1);
    EXPECT_TRUE(log.Has(kSource, openFailure, "system\\BGMDATA.txt ファイルのオープンに失敗"));
  }
}

CDataFileParser& Fill(CDataFileParser& parser) {
  auto a = std::make_shared<CDataTag>();
  a->SetName("SaveDataIndex");
  a->AddNumber(3);
  a->AddString("x");
  a->AddString("表示 \"quoted\" ;semi,comma");
  a->AddNumber(-12);
  parser.AddTag(a);
  auto b = std::make_shared<CDataTag>();
  b->SetName("empty");
  parser.AddTag(b);
  return parser;
}

TEST(DataFileParser, WritesTheTextFormAndReadsItBack) {
  CDataFileParser parser;
  Fill(parser);
  EXPECT_EQ(parser.GetNextTag(), nullptr);  // AddTag does not move the cursor
  std::vector<unsigned char> out;
  EXPECT_EQ(parser.WriteToBuffer(out, false), 0);
  // A double quote inside a string is written as the full-width quote so the record stays whole.
  EXPECT_EQ(AsString(out), "#savedataindex 3,\"x\",\"表示 ”quoted” ;semi,comma\",-12\n#empty \n");

  CDataFileParser back;
  ASSERT_EQ(back.Parse(out), 0);
  EXPECT_EQ(Describe(back), "savedataindex:N(3)|S(x)|S(表示 ”quoted” ;semi,comma)|N(-12)\nempty:\n");
}

TEST(DataFileParser, PackedFormRoundTripsAndIsCheckedInBothEditions) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    CDataFileParser parser;
    Fill(parser);
    // Repeated rows make the text compress well. Without them the packed form would not be smaller
    // and WriteToBuffer would fall back to text.
    for (int i = 0; i < 20; ++i) {
      auto t = std::make_shared<CDataTag>();
      t->SetName("row");
      t->AddNumber(i);
      t->AddString("the same text again");
      parser.AddTag(t);
    }
    std::vector<unsigned char> plain, packed;
    parser.WriteToBuffer(plain, false);
    parser.WriteToBuffer(packed, true);
    ASSERT_GT(packed.size(), 128u);
    EXPECT_LT(packed.size(), plain.size());
    // Header layout: 8 bytes of magic with its closing zero, the unpacked length as a 4-byte int,
    // then 116 zero bytes up to offset 128, where the zlib stream starts.
    EXPECT_EQ(std::memcmp(packed.data(), "ZFPFile\0", 8), 0);
    int length = 0;
    std::memcpy(&length, &packed[8], 4);
    EXPECT_EQ(length, static_cast<int>(plain.size()));
    EXPECT_EQ(std::vector<unsigned char>(packed.begin() + 12, packed.begin() + 128), std::vector<unsigned char>(116, 0));
    std::vector<unsigned char> inflated(plain.size());
    int got = 0;
    ASSERT_EQ(InflateBuffer(packed.data() + 128, static_cast<int>(packed.size() - 128), inflated.data(),
                            static_cast<int>(inflated.size()), got), 0);
    EXPECT_EQ(inflated, plain);

    CDataFileParser fromPacked, fromPlain;
    ASSERT_EQ(fromPacked.Parse(packed), 0);
    ASSERT_EQ(fromPlain.Parse(plain), 0);
    EXPECT_EQ(Describe(fromPacked), Describe(fromPlain));

    const int inflateLine = id == EditionId::Second ? 473 : 466;
    const int sizeLine = id == EditionId::Second ? 474 : 467;
    // How the length field is judged: 10 too many inflates fully and then fails the size
    // comparison (2), 1 too few leaves no room for the last byte (1), and a negative length or one
    // far beyond what so short a stream can expand to also gives 1.
    struct LengthCase {
      int length;
      int result;
    } lengths[] = {{length + 10, 2}, {length - 1, 1}, {-1, 1}, {0x7FFFFFFF, 1}};
    for (const LengthCase& c : lengths) {
      SCOPED_TRACE(c.length);
      std::vector<unsigned char> bad = packed;
      std::memcpy(&bad[8], &c.length, 4);
      zeltest::CapturedLog log;
      CDataFileParser p;
      EXPECT_EQ(p.Parse(bad), c.result);
      EXPECT_EQ(p.GetNextTag(), nullptr);
      if (c.result == 2)
        EXPECT_TRUE(log.Has(kSource, sizeLine, "展開後のサイズが合いません " + std::to_string(length) + " " +
                                                   std::to_string(c.length)));
      else
        EXPECT_TRUE(log.Has(kSource, inflateLine, "展開に失敗しました"));
    }
    std::vector<unsigned char> damaged = packed;
    // Both bytes lie past the 128-byte header, so magic and length stay valid and the damage can
    // only show up while inflating.
    damaged[140] ^= 0x55;
    damaged[141] ^= 0x55;
    zeltest::CapturedLog log;
    CDataFileParser p;
    EXPECT_EQ(p.Parse(damaged), 1);
    EXPECT_TRUE(log.Has(kSource, inflateLine, "展開に失敗しました"));
  }
}

// Data counts as packed when it starts with all 8 magic bytes, closing zero included, and is
// longer than the 128-byte header. Anything else is parsed as text.
TEST(DataFileParser, MagicOnlyCountsBeyondTheHeader) {
  // 100 bytes starting with the packed magic are read as text (and fail: a value before any record).
  std::string hundred = std::string("ZFPFile", 8) + std::string(92, ' ');
  CDataFileParser parser;
  EXPECT_EQ(parser.Parse(Bytes(hundred)), 3);
  // Four bytes of the magic and then something else: text.
  std::string text = "ZFPF #a 1" + std::string(200, ' ');
  EXPECT_EQ(parser.Parse(Bytes(text)), 3);
  // Exactly 128 bytes are text; one byte more after the header is packed data (which does not inflate).
  std::string header = std::string("ZFPFile", 8) + std::string(120, '\0');
  EXPECT_EQ(parser.Parse(Bytes(header)), 3);
  {
    zeltest::CapturedLog log;
    EXPECT_EQ(parser.Parse(Bytes(header + "x")), 1);
    EXPECT_TRUE(log.Has(kSource, Edition().dataLineInflateFailure, "展開に失敗しました"));
  }
  std::string asText = "#a ZFPFile" + std::string(200, ' ');
  EXPECT_EQ(parser.Parse(Bytes(asText)), 0);
  EXPECT_EQ(Describe(parser), "a:S(ZFPFile)\n");
}

TEST(DataFileParser, SaveWritesFilesAndAnEmptyParserWritesNothing) {
  zeltest::TempDir dir;
  dir.Write("data/comm.dat", "keep");
  CDataFileParser empty;
  // Saving an empty parser reports success without writing, so an existing file keeps its contents
  // instead of being truncated.
  EXPECT_EQ(empty.Save("data\\comm.dat", true), 0);
  EXPECT_EQ(dir.Read("data/comm.dat"), "keep");
  std::vector<unsigned char> untouched{1, 2, 3};
  empty.WriteToBuffer(untouched, false);
  EXPECT_EQ(untouched, (std::vector<unsigned char>{1, 2, 3}));

  // Packed data that would not be smaller than the text falls back to the text form.
  CDataFileParser tiny;
  auto a = std::make_shared<CDataTag>();
  a->SetName("a");
  a->AddNumber(1);
  tiny.AddTag(a);
  std::vector<unsigned char> out;
  tiny.WriteToBuffer(out, true);
  EXPECT_EQ(AsString(out), "#a 1\n");

  CDataFileParser parser;
  Fill(parser);
  // Packed is asked for, but these records make only some 60 bytes of text, less than the header's
  // 128, so the file holds the text form. Load tells the two forms apart by itself.
  EXPECT_EQ(parser.Save("data\\comm.dat", true), 0);
  CDataFileParser back;
  ASSERT_EQ(back.Load("data\\comm.dat"), 0);
  EXPECT_EQ(Describe(back), "savedataindex:N(3)|S(x)|S(表示 ”quoted” ;semi,comma)|N(-12)\nempty:\n");
  EXPECT_EQ(parser.Save("missing\\comm.dat", false), 1);
}

}  // namespace

// A packed file whose length field claims far more than its stream holds: the inflated text grows with
// what the stream gives, so memory follows the real content (here 1.9 MB claiming 1.95 GB).
TEST(DataFileParser, LyingLengthCostsOnlyTheRealContent) {
  if (!zeltest::PeakAllocation::Available()) GTEST_SKIP() << "no allocator hooks in this build";
  std::string text = "#a \"";
  uint32_t seed = 12345;
  while (text.size() < 2'400'000) {  // printable noise that hardly packs: about 1.9 MB packed
    seed = seed * 1103515245u + 12345u;
    // Uses the generator's higher bits, since its low bits repeat in short cycles. The result runs
    // from ! to ~ (33 + 93 = 126), so no lead byte occurs, and a quote becomes # because it would
    // end the value early.
    const char c = static_cast<char>('!' + (seed >> 16) % 94);
    text += c == '"' ? '#' : c;
  }
  text += "\"\n";
  // The stream is written straight in behind the zeroed header space; the resize below cuts off
  // the room it did not use.
  std::vector<unsigned char> file(128 + text.size());
  int packed = 0;
  ASSERT_EQ(DeflateBuffer(text.data(), static_cast<int>(text.size()), file.data() + 128,
                          static_cast<int>(text.size()), packed), 0);
  file.resize(128 + static_cast<size_t>(packed));
  std::memcpy(file.data(), "ZFPFile", 8);
  const int claimed = 1'950'000'000;
  // A claim above this bound could be turned down before inflating, and memory use would go
  // untested. 1.95 billion needs at least 1,889,534 packed bytes; the product is taken in long
  // long because it could exceed an int.
  ASSERT_LE(claimed, static_cast<long long>(packed) * 1032 + 1024);  // within what zlib could expand to
  std::memcpy(&file[8], &claimed, 4);

  zeltest::CapturedLog log;
  CDataFileParser parser;
  zeltest::PeakAllocation peak;
  EXPECT_EQ(parser.Parse(file), CDataFileParser::kSizeMismatch);
  // 16 MiB leaves room for buffers growing around the 2.4 MB text, but not for reserving the
  // claimed size.
  EXPECT_LT(peak.Peak(), 16u << 20);

  // The true length still reads the whole text.
  const int real = static_cast<int>(text.size());
  std::memcpy(&file[8], &real, 4);
  ASSERT_EQ(parser.Parse(file), 0);
  auto tag = parser.GetNextTag();
  ASSERT_NE(tag, nullptr);
  // The 6 other bytes are #a, a space and the opening quote in front, and the closing quote and
  // line break behind.
  EXPECT_EQ(tag->GetValue(0).GetText().size(), text.size() - 6);
}

// A name or number that ends in a lead byte without its second byte is written without that byte, so
// that every file the writer writes reads back as written.
TEST(DataFileParser, LoneLeadByteAtTheEndRoundTrips) {
  const std::string inputs[] = {"#a 1\n#\xF7", "#a 5\xF7", "#\x82", "#b\x82\xA0\x82", "#a \"x\",-\x81"};
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    CDataFileParser first;
    ASSERT_EQ(first.Parse(Bytes(input)), 0);
    std::vector<unsigned char> written;
    ASSERT_EQ(first.WriteToBuffer(written, false), 0);
    CDataFileParser second;
    ASSERT_EQ(second.Parse(written), 0);
    std::vector<unsigned char> again;
    ASSERT_EQ(second.WriteToBuffer(again, false), 0);
    // The first parse may still hold the lone byte that writing drops, so its records are not
    // compared. From the first written form on, text and records must no longer change.
    EXPECT_EQ(AsString(again), AsString(written));
    CDataFileParser third;
    ASSERT_EQ(third.Parse(again), 0);
    EXPECT_EQ(Describe(second), Describe(third));
  }
  CDataFileParser parser;
  ASSERT_EQ(parser.Parse(Bytes("#a 1\n#\xF7")), 0);
  std::vector<unsigned char> written;
  parser.WriteToBuffer(written, false);
  EXPECT_EQ(AsString(written), "#a 1\n# \n");
}
