// The text window's page: ruby segments and runs, the layout, the reveal, the summary, the
// multi-speaker page and the "textwindow" save section; the frame mesh and the path spline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelFrameMesh.h"
#include "scene/adv/ZelPathSpline.h"
#include "scene/adv/ZelTextWindow.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

// A window without a device: fonts of the default sizes, centre (320, 430).
CTextWindow Window(int speed) {
  CTextWindow w;
  w.SetCenter(320, 430);
  w.SetSpeed(speed);
  return w;
}

TEST(TextWindow, SplitsRubyGroupsOutOfTheText) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> segments;  // base, ruby
  };
  const Case cases[] = {
      {"{よみか 漢字}x", {{"漢字", "よみか"}, {"x", ""}}},
      {"{abc", {{"abc", ""}}},
      {"a{r b}c{s d}", {{"a", ""}, {"b", "r"}, {"c", ""}, {"d", "s"}}},
      {"{r {b}}", {{"{b", "r"}, {"}", ""}}},
      {"{ab cd", {{"abcd", ""}}},
      // The second bytes of ボ and マ are "{" and "}": no markup.
      {"ボマ{ボ マ}", {{"ボマ", ""}, {"マ", "ボ"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const RubySegment& s : SplitRuby(c.text)) got.emplace_back(s.base, s.ruby);
    EXPECT_EQ(got, c.segments) << c.text;
  }
}

TEST(TextWindow, RunsLineBreaksRubyOffsetsAndThePageLayout) {
  CTextWindow w = Window(3);
  const std::string text = "{よみか 漢字}x\r\nline two\n\nend";
  w.MeasurePage(text, "");
  // Widest line "line two" (8 bytes); three line breaks; the first line has ruby.
  EXPECT_TRUE(w.LineHasRuby(0));
  EXPECT_FALSE(w.LineHasRuby(1));
  EXPECT_EQ(w.GetOriginX(), 320 - 8 * 12 / 2);
  EXPECT_EQ(w.GetOriginY(), 430 - (4 * 24 + 10) / 2);
  w.AddText(text);
  const auto& runs = w.GetRuns();
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0].text, "漢字");
  EXPECT_EQ(runs[0].ruby, "よみか");
  EXPECT_EQ(runs[0].rubyOffset, 4 * 12 / 2 - 6 * 5 / 2);  // the reading centred over its base
  EXPECT_EQ(runs[1].text, "x");
  EXPECT_EQ(runs[1].ruby, "");
  EXPECT_EQ(runs[2].text, "");  // line break
  EXPECT_EQ(runs[3].text, "line two");
  EXPECT_EQ(runs[4].text, "");
  EXPECT_EQ(runs[5].text, "");  // an empty line: one break only
  EXPECT_EQ(runs[6].text, "end");
  EXPECT_EQ(w.GetWaitFrames(), 3);
  EXPECT_EQ(w.GetBacklogTexts(), (std::vector<std::string>{"漢字x\nline two\n\nend"}));
  // A name widens the block; ruby on a later line lowers only its own line.
  CTextWindow named = Window(0);
  named.MeasurePage("ab\n{r c}", "ソ");
  EXPECT_FALSE(named.LineHasRuby(0));
  EXPECT_TRUE(named.LineHasRuby(1));
  EXPECT_EQ(named.GetOriginX(), 320 - (2 + 2) * 12 / 2);
  EXPECT_EQ(named.GetOriginY(), 430 - (2 * 24 + 10) / 2);
  // Ruby beyond the third line reserves nothing.
  CTextWindow deep = Window(0);
  deep.MeasurePage("a\nb\nc\n{r d}", "");
  EXPECT_EQ(deep.GetOriginY(), 430 - 4 * 24 / 2);
}

TEST(TextWindow, RevealsACharacterEverySpeedFramesOrARunPerFrameAtSpeedZero) {
  CTextWindow w = Window(3);
  w.AddText("abcd");
  std::vector<int> shown;
  int frames = 0;
  while (!w.IsDone() && frames < 100) {
    w.Update();
    ++frames;
    shown.push_back(w.GetCurrentRun() == 0 ? w.GetShownChars() : 4);
  }
  // The first character after the text's wait, then one every 3 frames; done when the wait after the
  // last character has run down.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4}));
  EXPECT_EQ(frames, 18);

  CTextWindow fast = Window(0);
  fast.AddText("ab\ncd\nef");
  EXPECT_EQ(fast.GetRuns().size(), 5u);
  fast.Update();
  EXPECT_EQ(fast.GetCurrentRun(), 2);  // the first run whole, the line break takes no time
  EXPECT_FALSE(fast.IsDone());
  fast.Update();
  EXPECT_EQ(fast.GetCurrentRun(), 4);
  fast.Update();
  EXPECT_TRUE(fast.IsDone());

  // FinishReveal shows everything at once; text added afterwards is revealed from its first run.
  CTextWindow at = Window(5);
  at.AddText("long text");
  at.FinishReveal();
  EXPECT_TRUE(at.IsDone());
  at.AddText("more");
  EXPECT_FALSE(at.IsDone());
  at.Clear();
  EXPECT_TRUE(at.IsEmpty());
  EXPECT_TRUE(at.IsDone());  // an empty window counts as a finished page
}

TEST(TextWindow, TheSummaryIsCutAfterTheCharacterThatReachesByte46) {
  CTextWindow w = Window(0);
  w.SetName("ab");
  w.AddText(std::string(50, 'x'));
  EXPECT_EQ(w.GetSummary(), "ab" + std::string(44, 'x'));
  w.Clear();
  // A double-byte character beginning at byte 45 is kept whole: 47 bytes.
  w.AddText(std::string(43, 'x') + "ソソ");
  EXPECT_EQ(w.GetSummary().size(), 47u);
  w.Clear();
  w.AddText(std::string(42, 'x') + "ソソ");
  EXPECT_EQ(w.GetSummary().size(), 46u);
  w.Clear();
  w.AddText("\n");
  EXPECT_EQ(w.GetSummary(), "");  // nothing but the name
  w.Clear();
  w.AddText("short");
  EXPECT_EQ(w.GetSummary(), "abshort");
  w.SetMultiText({{"N", ""}, {"M", "t"}});
  EXPECT_EQ(w.GetSummary(), "");
  w.SetMultiText({{"N", "said"}});
  EXPECT_EQ(w.GetSummary(), "Nsaid");

  // The first edition's summary is never empty: the name alone, or the first speaker's name.
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  w.SetMultiText({{"N", ""}, {"M", "t"}});
  EXPECT_EQ(w.GetSummary(), "N");
  w.Clear();
  w.SetName("ab");
  w.AddText("\n");
  EXPECT_EQ(w.GetSummary(), "ab");
  w.AddText(std::string(50, 'x'));
  EXPECT_EQ(w.GetSummary(), "ab" + std::string(44, 'x'));
}

TEST(TextWindow, TheMultiSpeakerPageRevealsBytesOnEveryLineTogether) {
  CTextWindow w = Window(2);
  w.SetMultiText({{"ソソ", "ソソソソソソソソソソ"}, {"x", "abc"}});
  EXPECT_TRUE(w.IsMultiMode());
  EXPECT_FALSE(w.IsEmpty());
  EXPECT_EQ(w.GetOriginX(), 320 - (20 + 4) * 12 / 2);
  EXPECT_EQ(w.GetOriginY(), 430 - 2 * 24 / 2);
  EXPECT_EQ(w.GetMultiReveal().end, 20);
  EXPECT_EQ(w.GetMultiReveal().duration, 40);
  for (int i = 0; i < 20; ++i) w.Update();
  EXPECT_EQ(w.GetMultiReveal().GetValue(), 10);  // ten double-byte characters: the whole longest line
  EXPECT_FALSE(w.IsDone());
  for (int i = 0; i < 20; ++i) w.Update();
  EXPECT_TRUE(w.IsDone());
  EXPECT_EQ(w.GetBacklogNames(), (std::vector<std::string>{"ソソ", "x"}));
  EXPECT_EQ(w.GetBacklogTexts(), (std::vector<std::string>{"ソソソソソソソソソソ", "abc"}));
  w.SetMultiText({{"a", "b"}});
  w.FinishReveal();
  EXPECT_TRUE(w.IsDone());
  // Speeds from a damaged settings record or a script: a negative one is 0, a very slow one keeps the
  // reveal's length in the int range.
  w.SetSpeed(-7);
  EXPECT_EQ(w.GetSpeed(), 0);
  w.SetSpeed(2147483647);
  w.SetMultiText({{"a", "bcd"}});
  EXPECT_EQ(w.GetMultiReveal().duration, 2147483647);
}

TEST(TextWindow, TheSaveSectionRoundTripsInBothEditions) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    CTextWindow w = Window(4);
    w.SetName("ソ");
    w.MeasurePage("{r ab}c\nd", "ソ");
    w.AddText("{r ab}c\nd");
    w.Update();
    w.SetFrameType(0);
    w.SetFontSize(10, 20);
    ZelSDK::CDataTag tag;
    tag.SetName("textwindow");
    tag.AddNumber(99);  // values before the section's own
    w.Save(tag);
    // Through the text form and back.
    ZelSDK::CDataFileParser writer;
    auto shared = std::make_shared<ZelSDK::CDataTag>(tag);
    writer.AddTag(shared);
    std::vector<unsigned char> bytes;
    writer.WriteToBuffer(bytes, false);
    ZelSDK::CDataFileParser reader;
    ASSERT_EQ(reader.Parse(bytes), 0);
    auto read = reader.GetNextTag();
    ASSERT_NE(read, nullptr);
    CTextWindow back = Window(7);
    back.Load(*read, 1);
    EXPECT_EQ(back.GetOriginX(), w.GetOriginX());
    EXPECT_EQ(back.GetOriginY(), w.GetOriginY());
    ASSERT_EQ(back.GetRuns().size(), w.GetRuns().size());
    for (size_t i = 0; i < w.GetRuns().size(); ++i) {
      EXPECT_EQ(back.GetRuns()[i].text, w.GetRuns()[i].text);
      EXPECT_EQ(back.GetRuns()[i].ruby, w.GetRuns()[i].ruby);
      EXPECT_EQ(back.GetRuns()[i].rubyOffset, w.GetRuns()[i].rubyOffset);
    }
    EXPECT_EQ(back.GetName(), "ソ");
    EXPECT_EQ(back.GetCurrentRun(), w.GetCurrentRun());
    EXPECT_EQ(back.GetShownChars(), w.GetShownChars());
    EXPECT_EQ(back.GetWaitFrames(), w.GetWaitFrames());
    EXPECT_EQ(back.GetFrameType(), 0);
    EXPECT_EQ(back.CharWidth(), 10);
    EXPECT_EQ(back.LineHeight(), 20);
    EXPECT_TRUE(back.LineHasRuby(0));
    EXPECT_FALSE(back.LineHasRuby(1));
    EXPECT_EQ(back.GetSpeed(), 7);  // not part of the section
  }
  // A damaged run count reads no further than the section holds.
  ZelSDK::CDataTag bad;
  bad.AddNumber(1);
  bad.AddNumber(2);
  bad.AddNumber(1000000);
  bad.AddString("t");
  CTextWindow w = Window(0);
  w.Load(bad, 0);
  EXPECT_TRUE(w.GetRuns().empty());
  // A reveal position outside the page and font sizes beyond the limits: the position is taken into the
  // page (so the next steps and draws index only its runs; past the last run, where the page is shown
  // whole, the count is kept as saved, so that a resumed scene saves the same section again), the sizes
  // stay as they were.
  struct Position {
    int currentRun, shownChars, wantRun, wantShown;
  };
  for (const Position& p : {Position{-5, 3, 0, 2}, Position{7, 2, 1, 2}, Position{0, 2147483647, 0, 2},
                            Position{0, -9, 0, 0}}) {
    ZelSDK::CDataTag t;
    for (int v : {0, 0, 1}) t.AddNumber(v);
    t.AddString("ab");
    t.AddString("rr");
    t.AddNumber(0);
    for (int v : {320, 430}) t.AddNumber(v);
    t.AddString("");
    for (int v : {p.currentRun, p.shownChars, 0, 0}) t.AddNumber(v);
    t.AddString("face");
    for (int v : {0, 100000, 0, 0, 0}) t.AddNumber(v);
    CTextWindow loaded = Window(1);
    loaded.Load(t, 0);
    EXPECT_EQ(loaded.GetCurrentRun(), p.wantRun) << p.currentRun;
    EXPECT_EQ(loaded.GetShownChars(), p.wantShown) << p.shownChars;
    EXPECT_EQ(loaded.CharWidth(), 12);
    EXPECT_EQ(loaded.LineHeight(), 24);
    for (int i = 0; i < 4; ++i) loaded.Update();
    EXPECT_TRUE(loaded.IsDone());
  }
}

TEST(FrameMesh, BuildsTheBackgroundAndBorderGrids) {
  FrameVertex v[kFrameVertexCount];
  uint16_t idx[kFrameIndexCount];
  BuildFrameMesh(v, idx, ZelSDK::Rect{7, 386, 633, 475}, 128, ZelSDK::Point{256, 128});
  EXPECT_FLOAT_EQ(v[0].x, 7.5f);
  EXPECT_FLOAT_EQ(v[0].y, 386.5f);
  EXPECT_FLOAT_EQ(v[15].x, 631.5f);
  EXPECT_FLOAT_EQ(v[15].y, 473.5f);
  EXPECT_FLOAT_EQ(v[5].x, 36.5f);
  EXPECT_FLOAT_EQ(v[6].x, 602.5f);
  EXPECT_EQ(v[0].color, 0x80FFFFFFu);
  EXPECT_FLOAT_EQ(v[16].x, 7.0f);
  EXPECT_FLOAT_EQ(v[16].y, 386.0f);
  EXPECT_FLOAT_EQ(v[31].x, 633.0f);
  EXPECT_FLOAT_EQ(v[31].y, 475.0f);
  EXPECT_EQ(v[31].color, 0xFFFFFFFFu);
  for (int i = 0; i < 32; ++i) {
    EXPECT_FLOAT_EQ(v[i].z, 0.0f);
    EXPECT_FLOAT_EQ(v[i].rhw, 1.0f);
  }
  // Texture coordinates: the background slice from 0, the border slice from 120, 30-pixel cells.
  EXPECT_FLOAT_EQ(v[3].u, 90.0f / 256);
  EXPECT_FLOAT_EQ(v[12].v, 90.0f / 128);
  EXPECT_FLOAT_EQ(v[16].u, 120.0f / 256);
  EXPECT_FLOAT_EQ(v[19].u, 210.0f / 256);
  EXPECT_FLOAT_EQ(v[21].v, 30.0f / 128);
  // Nine background cells and the eight border cells around the centre, two triangles each.
  const uint16_t first[6] = {0, 4, 1, 4, 1, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[i], first[i]);
  const uint16_t border[6] = {16, 20, 17, 20, 17, 21};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(idx[54 + i], border[i]);
  bool usesCentre = false;
  for (int t = 54; t < kFrameIndexCount; t += 6) usesCentre |= idx[t] == 21;
  EXPECT_FALSE(usesCentre);
  EXPECT_EQ(idx[kFrameIndexCount - 6], 26);
}

TEST(PathSpline, PassesThroughItsKeysAndHoldsTheLastPoint) {
  const PathKey keys[5] = {{0, 0, 0, 0}, {10, 5, -1, 10}, {20, -5, 2, 20}, {15, 0, 3, 30}, {40, 8, 0, 40}};
  for (const PathKey& k : keys) {
    PathPoint p;
    EvalCatmullRomPath(p, static_cast<float>(k.time), keys, 5);
    EXPECT_NEAR(p.x, k.x, 1e-4) << k.time;
    EXPECT_NEAR(p.y, k.y, 1e-4) << k.time;
    EXPECT_NEAR(p.z, k.z, 1e-4) << k.time;
  }
  PathPoint p;
  // t = 15: the middle formula on keys 0 to 3 at s = 0.5.
  EvalCatmullRomPath(p, 15.0f, keys, 5);
  EXPECT_FLOAT_EQ(p.x, CatmullRomMiddle(0.5f, 0, 10, 20, 15));
  EXPECT_FLOAT_EQ(p.y, CatmullRomMiddle(0.5f, 0, 5, -5, 0));
  // t = 35: the end formula on keys 2 to 4; t = 5: the start formula on keys 0 to 2.
  EvalCatmullRomPath(p, 35.0f, keys, 5);
  EXPECT_FLOAT_EQ(p.x, CatmullRomEnd(0.5f, 20, 15, 40));
  EvalCatmullRomPath(p, 5.0f, keys, 5);
  EXPECT_FLOAT_EQ(p.x, CatmullRomStart(0.5f, 0, 10, 20));
  // At and after the last key: its point.
  EvalCatmullRomPath(p, 99.0f, keys, 5);
  EXPECT_FLOAT_EQ(p.x, 40.0f);
  EXPECT_FLOAT_EQ(p.y, 8.0f);
  // The formulas at their ends.
  EXPECT_FLOAT_EQ(CatmullRomStart(0, 1, 2, 3), 1);
  EXPECT_FLOAT_EQ(CatmullRomStart(1, 1, 2, 4), 2);
  EXPECT_FLOAT_EQ(CatmullRomMiddle(0, 1, 2, 4, 8), 2);
  EXPECT_FLOAT_EQ(CatmullRomMiddle(1, 1, 2, 4, 8), 4);
  EXPECT_FLOAT_EQ(CatmullRomEnd(0, 1, 2, 4), 2);
  EXPECT_FLOAT_EQ(CatmullRomEnd(1, 1, 2, 4), 4);
  // Fewer than three keys: the last one.
  EvalCatmullRomPath(p, 1.0f, keys, 2);
  EXPECT_FLOAT_EQ(p.x, 10.0f);
}

}  // namespace
