// The line runner: read marks, the skip flag, the page look-ahead, the auto timer, the commands of the
// control flow, and the stop of a script that never waits.
#include <gtest/gtest.h>

#include "AdvSceneFixture.h"
#include "Auxiliary/ZelEdition.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using zeltest::AdvSceneTest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

using Runner = AdvSceneTest;

TEST_F(Runner, MarksEveryTokenItTakesAsRead) {
  Start("A<LW>B<PW>C");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_EQ(scene->m_tokenCounter, 1);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeLineWait));
  EXPECT_TRUE(Data().IsLineRead(kScript, 0));
  EXPECT_TRUE(Data().IsLineRead(kScript, 1));
  EXPECT_FALSE(Data().IsLineRead(kScript, 2));
  EXPECT_EQ(PageText(), "A");
  Click();  // the page is kept after a line wait
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_EQ(PageText(), "AB");
  EXPECT_TRUE(Data().IsLineRead(kScript, 2));
}

TEST_F(Runner, TheSkipFlagFollowsTheOptionsControlSkipModeAndTheNextTokensReadMark) {
  struct Case {
    const char* name;
    bool skipUnread, skipReadText, control, skipMode, nextRead;
    int skip, skipModeAfter;
  };
  const Case cases[] = {
      {"skip-unread with Ctrl", true, false, true, false, false, 1, 0},
      {"skip-unread in skip mode", true, false, false, true, false, 1, 1},
      {"skip-unread alone ends skip mode", true, false, false, false, true, 0, 0},
      {"read-text skip on a read token", false, true, false, false, true, 1, 0},
      {"read-text skip on an unread token", false, true, false, false, false, 0, 0},
      {"Ctrl on a read token", false, false, true, false, true, 1, 0},
      {"Ctrl on an unread token", false, false, true, false, false, 0, 0},
      {"skip mode stops before an unread token", false, false, false, true, false, 0, 1},
      {"skip mode goes on over a read token", false, false, false, true, true, 1, 1},
      {"nothing", false, false, false, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().SetDefaults();
    Data().SetSkipUnread(c.skipUnread);
    Data().SetSkipReadText(c.skipReadText);
    // The message token is token 1; the flag is decided by token 2's mark.
    if (c.nextRead) Data().SetLineRead(kScript, 2);
    Hold(kControl, c.control);
    Frame(false);
    Start("<Calc 1 1>Text<PW>", kScript, 0, c.skipMode);
    EXPECT_EQ(scene->m_skip, c.skip);
    EXPECT_EQ(scene->m_skipMode, c.skipModeAfter);
    Hold(kControl, false);
  }
}

TEST_F(Runner, APageIsMeasuredOnceFromAllItsMessageTokens) {
  Start("<Name ソ>Hello<Calc 1 1>World<Name x><PW>Next<PW>");
  // The last name of the look-ahead ("x", 1 byte) and both texts (10 bytes): 11 x 12 pixels about x = 320.
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 11 * 12 / 2);
  EXPECT_EQ(scene->TextWindow().GetOriginY(), 430 - 24 / 2);
  EXPECT_EQ(PageText(), "Hello");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  EXPECT_EQ(PageText(), "HelloWorld");
  // Appending did not measure again.
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 11 * 12 / 2);
  EXPECT_EQ(scene->TextWindow().GetName(), "x");
  Click();
  EXPECT_EQ(PageText(), "Next");
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 5 * 12 / 2);  // the name "x" stays
}

TEST_F(Runner, TheLookAheadEndsAtNWOnlyInTheSecondEdition) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    Start("AB<NW>CDEF<PW>");
    const int bytes = id == EditionId::Second ? 2 : 6;
    EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - bytes * 12 / 2);
  }
}

TEST_F(Runner, TheAutoTimerCountsTheCharactersOfTheToken) {
  Data().SetTextSpeed(4);
  Data().SetAutoSpeed(20);
  Start("ソソab<PW>", kScript, 1);
  EXPECT_EQ(scene->m_autoTimer, 4 * 4 + 20 + 30);
  Start("ソソab<PW>", kScript, 0);
  EXPECT_EQ(scene->m_autoTimer, -1);
  // "<Text>": a multi-speaker page from its whole groups, the timer from its longest text.
  Start("<Text A ソソソ 0 v BB xy 0 v C>", kScript, 1);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_TRUE(scene->TextWindow().IsMultiMode());
  EXPECT_EQ(scene->TextWindow().GetBacklogNames(), (std::vector<std::string>{"A", "BB"}));
  EXPECT_EQ(scene->m_autoTimer, 3 * 4 + 20 + 30);
  EXPECT_EQ(scene->TextWindow().GetMultiReveal().end, 6);
  EXPECT_EQ(scene->TextWindow().GetMultiReveal().duration, 6 * 4);
}

TEST_F(Runner, AScriptOfCommandsThatDoNotStopEndsOnItsFirstFrame) {
  Start("<Calc 1 2><Name x><NW><VoiceLoad><VoicePlay><EndIf><Label a><Unknown 1><Calc>");
  EXPECT_FALSE(Finished());
  EXPECT_EQ(scene->Flags().GetNumber(1), 2);
  Frame();
  EXPECT_TRUE(Finished());
  // A missing script counts as ended.
  Start("", kScript);
  dir.Write("script/script202.txt", "");
  std::filesystem::remove(dir.path() / "script/script202.txt");
  Start("A", 203);
  std::filesystem::remove(dir.path() / "script/script203.txt");
  owner = std::make_unique<ZelSDK::IScene>();
  scene = std::make_unique<CSceneAdvImpl>();
  zeltest::CapturedLog log;
  scene->Init(app.get(), owner.get(), std::make_shared<CSceneAdvInput>(203));
  EXPECT_TRUE(log.HasPrefix("スクリプトが開けません"));
  Frame();
  EXPECT_TRUE(Finished());
}

TEST_F(Runner, AScriptThatLoopsWithoutWaitingStopsEveryHundredThousandTokens) {
  zeltest::CapturedLog log;
  Start("<Label a><Calc 1 [1]+1><Jump a>");
  static_assert(CSceneAdvImpl::kTokensPerCall == 100000);
  // Three tokens a round: the "<Calc>", the "<Jump>" and the "<Label>" its search reads again. The first
  // call also took the label at the start: (100000 - 1) / 3 rounds; the next call 100000 / 3 rounded up.
  const int first = scene->Flags().GetNumber(1);
  EXPECT_EQ(first, 33333);
  EXPECT_TRUE(scene->m_runnerPaused);
  Frame();  // goes on in place of the mode's step
  EXPECT_EQ(scene->Flags().GetNumber(1), first + 33334);
  EXPECT_FALSE(Finished());
  int stops = 0;
  for (const auto& line : log.lines) stops += line.message.find("トークンを実行しました") != std::string::npos;
  EXPECT_EQ(stops, 1);
  // The window stays responsive: Space still hides it.
  Press(kSpace);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeHidden);
  // The tokens a search reads count: a jump back over a thousand tokens ends the call after about a
  // hundred rounds, not after fifty thousand searches of the whole script.
  std::string script = "<Label a><Calc 1 [1]+1><Jump a>";
  for (int i = 0; i < 1000; ++i) script += "<Calc 2 0>";
  Start(script, 202);
  EXPECT_TRUE(scene->m_runnerPaused);
  EXPECT_GE(scene->Flags().GetNumber(1), 99);
  EXPECT_LE(scene->Flags().GetNumber(1), 100);
}

TEST_F(Runner, IfSkipsItsBlockWithTheBlocksInsideItWithoutReadMarks) {
  Start("<Calc 5 0><If [5]>A<if 1>B<ENDIF>C<EndIf>D<PW>");
  EXPECT_EQ(PageText(), "D");
  EXPECT_EQ(scene->m_tokenCounter, 9);
  EXPECT_TRUE(Data().IsLineRead(kScript, 1));
  for (int token = 2; token <= 7; ++token) EXPECT_FALSE(Data().IsLineRead(kScript, token)) << token;
  EXPECT_TRUE(Data().IsLineRead(kScript, 8));
  Start("<If 2>A<EndIf>B<PW>", 202);
  EXPECT_EQ(PageText(), "A");
  // A block that reaches the end of the script: reading stops, the next call finds the end.
  Start("<If 0>A<If 1>", 203);
  EXPECT_FALSE(Finished());
  Frame();
  EXPECT_TRUE(Finished());
}

TEST_F(Runner, JumpSearchesOnThenFromTheStartWithTheTokenCounterRestarting) {
  Start("<Calc 1 0><Label top><Calc 1 [1]+1><If [1]<2><Jump top><EndIf>End<PW>");
  EXPECT_EQ(scene->Flags().GetNumber(1), 2);
  EXPECT_EQ(PageText(), "End");
  EXPECT_EQ(scene->m_tokenCounter, 7);  // "End" is token 6 again
  EXPECT_TRUE(Data().IsLineRead(kScript, 6));
  // Forwards: the first matching label after the jump; labels match exactly.
  Start("<Jump b>A<Label B>B<PW><Label b>C<PW>", 202);
  EXPECT_EQ(PageText(), "C");
  EXPECT_EQ(scene->m_tokenCounter, 7);
}

TEST_F(Runner, AMissingLabelIsLoggedAndReadingGoesOnAfterTheJump) {
  zeltest::CapturedLog log;
  Start("<Jump nowhere>A<PW>");
  EXPECT_TRUE(log.HasPrefix("ラベルが見つかりません nowhere"));
  EXPECT_EQ(PageText(), "A");
  EXPECT_EQ(scene->m_tokenCounter, 2);
  zeltest::CapturedLog none;
  Start("<Jump DEBUG_end>B<PW><Label DEBUG_end>C", 202);
  EXPECT_EQ(PageText(), "B");
  EXPECT_FALSE(none.HasPrefix("ラベルが見つかりません"));
}

TEST_F(Runner, WaitWaitsItsFramesUnlessItIsZeroOrEffectsAreSkipped) {
  Start("<Wait 0>A<PW>");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  Start("<Wait 3>A<PW>", 202);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  Frames(2);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  Click();  // a click does not end the wait
  EXPECT_EQ(PageText(), "A");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  // A click in a wait turns auto mode off and the wait goes on; holding Ctrl over read lines ends it in
  // the next frame.
  Start("<Wait 30>C<PW>", 204, 1);
  Click();
  EXPECT_EQ(scene->m_auto, 0);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  Data().SetLineRead(204, 1);
  Hold(kControl, true);
  Frame();
  Hold(kControl, false);
  EXPECT_EQ(PageText(), "C");
  Data().SetEffectsEnabled(false);
  Start("<Wait 30>B<PW>", 203);
  EXPECT_EQ(PageText(), "B");
}

TEST_F(Runner, ExitMemoryFlagAndEndingMode) {
  zeltest::CapturedLog log;
  Start("<MemoryFlag 3><MemoryFlag 32><EndingMode ON>A<PW><EndingMode off><Exit>B");
  EXPECT_TRUE(Data().IsMemoryUnlocked(3));
  EXPECT_TRUE(log.HasPrefix("回想番号が範囲外です 32"));
  EXPECT_EQ(scene->m_endingMode, 1);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  Click();
  EXPECT_EQ(scene->m_endingMode, 0);
  EXPECT_TRUE(Finished());
  EXPECT_TRUE(scene->TextWindow().IsEmpty());
}

TEST_F(Runner, TheWindowFrameIsOneTheEditionHasOrNone) {
  struct Case {
    EditionId edition;
    const char* script;
    int type;
  };
  const Case cases[] = {
      {EditionId::Second, "<TEXTWINDOW 2>A<PW>", 2},  {EditionId::Second, "<TEXTWINDOW 0>A<PW>", 0},
      {EditionId::Second, "<TEXTWINDOW 3>A<PW>", 1},  {EditionId::First, "<TEXTWINDOW 2>A<PW>", 1},
      {EditionId::First, "<TEXTWINDOW 0>A<PW>", 0},   {EditionId::First, "<TEXTWINDOW -1>A<PW>", 1},
  };
  for (const Case& c : cases) {
    ScopedEdition edition(c.edition);
    Start(c.script);
    EXPECT_EQ(scene->TextWindow().GetFrameType(), c.type) << c.script;
  }
}

TEST_F(Runner, CommandsWithTooFewArgumentsDoNothing) {
  Start("<Calc 1><Calc 2 7><TEXTWINDOW><TEXTWINDOW 5><TEXTSPEED -1><Font 8 16>A<PW>");
  EXPECT_EQ(scene->Flags().Get(1).GetKind(), ZelSDK::CDataValue::kString);
  EXPECT_EQ(scene->Flags().GetNumber(2), 7);
  EXPECT_EQ(scene->TextWindow().GetFrameType(), 1);
  EXPECT_EQ(scene->TextWindow().GetSpeed(), Data().GetTextSpeed());
  EXPECT_EQ(scene->TextWindow().CharWidth(), 8);
  // Font sizes beyond the limits are logged and the size stays.
  {
    zeltest::CapturedLog sizes;
    Start("<Font 8 16><Font 0 16><Font 8 100000><Font -3 -3>A<PW>", 203);
    EXPECT_EQ(scene->TextWindow().CharWidth(), 8);
    EXPECT_EQ(scene->TextWindow().LineHeight(), 16);
    EXPECT_TRUE(sizes.HasPrefix("フォントの大きさが範囲外です 0 16"));
  }
  // A flag outside the table is logged and left alone.
  zeltest::CapturedLog log;
  Start("<Calc 500 1><Calc -1 1>A", 202);
  EXPECT_TRUE(log.HasPrefix("フラグ番号が範囲外です 500"));
}

}  // namespace

namespace {

TEST_F(Runner, ArgumentsAreExpressionsPictureNumbersDurationsAndWords) {
  Start("A<PW>");
  scene->Flags().SetNumber(1, 6);
  const CommandArgs args = {"<X>", "[1]*2", "bg1000-1", "none", "ソ-5", "ON", "30"};
  EXPECT_EQ(scene->Number(args, 1), 12);
  EXPECT_EQ(scene->Number(args, 9), 0);  // a missing argument
  // A picture or sound number: the text from its first digit or "-"; without either 90100101.
  struct Picture {
    const char* text;
    int number;
  };
  for (const Picture& p : {Picture{"bg1000-1", 999}, Picture{"none", 90100101}, Picture{"ソ-5", -5},
                           Picture{"file12.png", 12}, Picture{"", 90100101}})
    EXPECT_EQ(CSceneAdvImpl::ParseNumberArgument(p.text, scene->Flags()), p.number) << p.text;
  EXPECT_EQ(scene->PictureNumber(args, 2), 999);
  EXPECT_EQ(scene->PictureNumber(args, 9), 90100101);
  // Words are compared lower-cased.
  EXPECT_EQ(CSceneAdvImpl::Word(args, 5), "on");
  EXPECT_EQ(CSceneAdvImpl::Word(args, 9), "");
  // Durations are 0 while effects are skipped: the option off, or the line being skipped.
  EXPECT_EQ(scene->Duration(args, 6), 30);
  scene->m_skip = 1;
  EXPECT_EQ(scene->Duration(args, 6), 0);
  scene->m_skip = 0;
  Data().SetEffectsEnabled(false);
  EXPECT_EQ(scene->Duration(args, 6), 0);
}

}  // namespace
